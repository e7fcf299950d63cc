/*
 * Places a random cube near the line last touched by the trigger. OnTriggerEnter remembers the
 * line and its z offset, and CreateCube uses them up; with no line it sets NeedCreate, and Update
 * tries again once one has come.
 */
#include "versus/CubeAdderController.h"

#include "platform/Collider.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/StateWriter.h"
#include "platform/World.h"

namespace swapline {

void CubeAdderController::Start() {
    LineToAddCube.Reset();
    NeedCreate = false;
}

void CubeAdderController::Update() {
    // A cube asked for before any line came waits for the next one.
    if (NeedCreate && LineToAddCube) CreateCube();
}

void CubeAdderController::OnTriggerEnter(eng::Collider& other) {
    eng::Object& touched = other.Owner();
    if (!touched.CompareTag("Red Line") && !touched.CompareTag("Blue Line")) return;
    // A newer line replaces one not yet used, together with its offset.
    LineToAddCube = &touched;
    const eng::Object* group = touched.Parent();
    ZOffset = group && group->CompareTag("6Line") ? DoubleGroupOffset : SingleGroupOffset;
}

void CubeAdderController::CreateCube() {
    eng::Object* line = LineToAddCube.Get();
    if (!line) {
        NeedCreate = true;
        return;
    }
    if (SoundAudio && ExtraCubeAudio) SoundAudio->PlayOneShot(ExtraCubeAudio);
    // Cleared before the list is looked at, so an empty list or template drops the request instead
    // of repeating it each frame.
    NeedCreate = false;
    if (!Cubes.empty()) {
        // Both ends are included, so three cubes give 0 to 2; the check above keeps the upper end
        // from being -1.
        const int index = eng::Random::RangeInclusive(0, static_cast<int>(Cubes.size()) - 1);
        const eng::Template& cube = Cubes[static_cast<size_t>(index)];
        if (cube) {
            // Templates are built at the origin, so the lane is XOffset itself.
            const eng::Vec3 place{XOffset, 0, line->Position().z + ZOffset};
            Owner().GetWorld().Instantiate(cube, place, eng::CopyRotation::None, EnvironmentGP);
        }
    }
    // Each touch serves one cube at most; the next request waits for another line.
    LineToAddCube.Reset();
}

// ZOffset stays as it was, so the new line is expected in the same place and kind of group.
void CubeAdderController::CheckChangedLine(eng::Object* old_line, eng::Object* new_line) {
    if (old_line && LineToAddCube.Get() == old_line) LineToAddCube = new_line;
}

void CubeAdderController::WriteState(eng::StateWriter& out) const {
    out.Field("LineToAddCube", LineToAddCube.Get() != nullptr);
    out.Field("ZOffset", ZOffset);
    out.Field("NeedCreate", NeedCreate);
}

}  // namespace swapline
