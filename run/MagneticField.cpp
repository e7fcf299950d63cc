#include "run/MagneticField.h"

#include "platform/Body.h"
#include "platform/Object.h"
#include "run/SceneManager.h"

namespace swapline {

namespace {
// The single run looks further ahead: its camera stands behind the pair.
float LookAhead(int gpNum) { return gpNum == 1 ? 10.0f : 0.0f; }
}  // namespace

void MagneticField::Awake() { Rig = GetComponent<eng::Body>(); }

void MagneticField::Start() {
    Once = true;
    StartMove = false;
}

bool MagneticField::MagnetIsOn() const {
    // The versus sides' magnet flags come with their scene; until then only the single run pulls.
    return GPNum == 1 && SceneManager::MagnetIsOn;
}

void MagneticField::Update() {
    if (!Once || !MagnetIsOn() || !FollowedGO) return;
    const eng::Vec3 own = Owner().Position();
    const eng::Vec3 followed = FollowedGO->Position();
    if (own.z - (followed.z + LookAhead(GPNum)) > Reach) return;
    Once = false;
    StartMove = true;
    // Red cubes go to the right of the followed object, blue ones to the left.
    const float side = Owner().CompareTag("Red Cube") ? 1.5f : -1.5f;
    MagnetPos = {followed.x + side, own.y, followed.z + 10};
}

void MagneticField::FixedUpdate() {
    if (!StartMove || !Rig) return;
    if (Rig->IsKinematic()) Rig->SetKinematic(false);
    Rig->AddForce((MagnetPos - Owner().Position()) * ForceFactor);
}

}  // namespace swapline
