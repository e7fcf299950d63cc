#include "versus/ColorChanger.h"

#include <algorithm>

#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/MagneticField.h"
#include "versus/CubeAdderController.h"
#include "versus/RobotController.h"

namespace swapline {

namespace {

// Where a replacement is made before it is moved into place: away from the track, so that it
// touches nothing on the way.
constexpr eng::Vec3 MadeAt{0, 20, 0};

// The lane markers in an object's hierarchy (itself included), depth first: the order in which the
// red and the blue line templates, which have the same hierarchy, list theirs.
void MarkersOf(eng::Object& object, std::vector<eng::Object*>& out) {
    if (object.CompareTag(RobotController::Tag)) out.push_back(&object);
    for (eng::Object* child : object.Children()) MarkersOf(*child, out);
}

std::string SwappedStete(const eng::Object& marker) {
    const RobotController* robot = marker.Get<RobotController>();
    return RobotController::SwappedColours(robot ? std::string_view(robot->Stete) : std::string_view("N N"));
}

void SetStete(eng::Object& marker, std::string stete) {
    RobotController* robot = marker.Get<RobotController>();
    if (!robot) robot = &marker.Add<RobotController>();
    robot->Stete = std::move(stete);
}

}  // namespace

void ColorChanger::OnTriggerEnter(eng::Collider& other) {
    eng::Object& object = other.Owner();
    if (object.IsRemoving()) return;
    if (object.CompareTag("Red Cube"))
        ChangeCube(object, BlueCube);
    else if (object.CompareTag("Blue Cube"))
        ChangeCube(object, RedCube);
    else if (object.CompareTag("Red Line"))
        ChangeLine(object, BlueLine);
    else if (object.CompareTag("Blue Line"))
        ChangeLine(object, RedLine);
}

eng::Object* ColorChanger::Replace(eng::Object& old, const eng::Template& replacement) {
    if (std::find(GameObjsNum.begin(), GameObjsNum.end(), old.Name()) != GameObjsNum.end()) return nullptr;
    if (!replacement) return nullptr;
    std::string name = std::to_string(GameObjsNum.size());
    GameObjsNum.push_back(name);
    eng::Object& made = eng::World::Current().Instantiate(replacement, MadeAt);
    made.SetName(name);
    made.SetPosition(old.Position());
    made.SetParent(old.Parent(), true);
    return &made;
}

void ColorChanger::ChangeCube(eng::Object& old, const eng::Template& replacement) {
    eng::Object* made = Replace(old, replacement);
    if (!made) return;
    const MagneticField* oldMagnet = old.Get<MagneticField>();
    if (MagneticField* magnet = made->Get<MagneticField>(); magnet && oldMagnet) {
        magnet->FollowedGO = oldMagnet->FollowedGO;
        magnet->GPNum = oldMagnet->GPNum;
    }
    std::vector<eng::Object*> markers;
    MarkersOf(old, markers);
    for (eng::Object* marker : markers) {
        if (marker == &old) continue;
        if (ChangeController) {
            eng::Object& copy = eng::World::Current().Instantiate(ChangeController, marker->Position(),
                                                                  eng::CopyRotation::None, made);
            SetStete(copy, SwappedStete(*marker));
        }
        eng::World::Remove(marker);
    }
    eng::World::Remove(&old);
}

void ColorChanger::ChangeLine(eng::Object& old, const eng::Template& replacement) {
    eng::Object* made = Replace(old, replacement);
    if (!made) return;
    std::vector<eng::Object*> oldMarkers, newMarkers;
    MarkersOf(old, oldMarkers);
    MarkersOf(*made, newMarkers);
    // Pairs by place in the hierarchy; a marker of the new line with no counterpart keeps its own.
    for (size_t i = 0; i < newMarkers.size() && i < oldMarkers.size(); ++i) {
        if (newMarkers[i] == made || oldMarkers[i] == &old) continue;
        newMarkers[i]->SetPosition(oldMarkers[i]->Position());
        SetStete(*newMarkers[i], SwappedStete(*oldMarkers[i]));
    }
    if (cubeAdderController) cubeAdderController->CheckChangedLine(&old, made);
    eng::World::Remove(&old);
}

}  // namespace swapline
