#pragma once
// On a collectable cube: while its side's magnet is on and the cube comes within reach, it is
// pulled, by a spring with no damping, toward a point fixed beside the runner lane of its colour.
// MagneticFieldOf<Side> is the rule of every side; MagneticField is the single run's.
//
// What it must guarantee:
// - A cube pulls only while the MagnetIsOn of the side numbered GPNum holds (GroupMagnets, in
//   SideFields.h): one kind of cube serves every track, and its group tells it whose it is. With a
//   number no side has it never moves.
// - The pull starts once, when the cube is Reach or less ahead of FollowedGO plus the side's
//   look-ahead; its target is fixed then. Once started the pull goes on when the magnet goes off;
//   a cube that has not started stays put.

#include "platform/Body.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "run/SideFields.h"

namespace swapline {

template <class Side>
class MagneticFieldOf : public eng::Component {
public:
    static constexpr float Reach = 32;  // ahead of FollowedGO (plus the look-ahead), the pull starts

    eng::Object* FollowedGO = nullptr;  // set by the cube's group
    int GPNum = Side::GroupNumber;      // whose magnet flag: 1 single run, 2 versus player, 3 bot
    eng::Body* Rig = nullptr;
    eng::Vec3 MagnetPos;
    float ForceFactor = 2;
    bool Once = true;
    bool StartMove = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool MagnetIsOn() const { return GroupMagnets::IsOn(GPNum); }
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void MagneticFieldOf<Side>::Awake() {
    Rig = GetComponent<eng::Body>();
}

template <class Side>
void MagneticFieldOf<Side>::Start() {
    Once = true;
    StartMove = false;
}

template <class Side>
void MagneticFieldOf<Side>::Update() {
    if (!Once || !MagnetIsOn() || !FollowedGO) return;
    const eng::Vec3 own = Owner().Position();
    const eng::Vec3 followed = FollowedGO->Position();
    const GroupMagnets::Entry* magnet = GroupMagnets::Find(GPNum);
    if (!magnet || own.z - (followed.z + magnet->LookAhead) > Reach) return;
    Once = false;
    StartMove = true;
    // Red cubes go to the right of the followed object, blue ones to the left.
    const float side = Owner().CompareTag("Red Cube") ? 1.5f : -1.5f;
    MagnetPos = {followed.x + side, own.y, followed.z + 10};
}

template <class Side>
void MagneticFieldOf<Side>::FixedUpdate() {
    if (!StartMove || !Rig) return;
    if (Rig->IsKinematic()) Rig->SetKinematic(false);
    Rig->AddForce((MagnetPos - Owner().Position()) * ForceFactor);
}

extern template class MagneticFieldOf<SingleRunSide>;

// The single run's cubes (scene "Level 1").
class MagneticField final : public MagneticFieldOf<SingleRunSide> {
    ENG_COMPONENT(MagneticField)
};

}  // namespace swapline
