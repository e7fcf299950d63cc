#pragma once
// An extra cube on a versus track. It fits the track it is laid on: when it starts, it takes the
// colour of the runner that will reach its lane, for a pair that obeys the lane markers (the
// computer's, the player's during the auto-run, and a player who swaps for the group's own cubes).
// The adder draws the cube at random and lays it inside a group, between the group's rows; without
// this, half of the extra cubes would meet the runner of the other colour.
//
// It plays the track forward from the pair to itself: each line ahead recolours the runner of its
// lane, each marker ahead swaps the pair when the pair's order does not fit it (as the runners'
// contacts do), in the order in which a runner's contact meets them. Contacts that begin in one fixed
// step come in no promised order, so first it settles off them: when its own contact would begin
// within Clearance of a line's or a marker's, it moves along the track to the nearest place that is
// clear by that much (at most SettleReach away), where the order is the same at every plain speed.
//
// It belongs to no group, so nothing that clears the groups behind the pair takes it: once the pair
// is LeftBehind past it, it removes itself.

#include <string>

#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {
class Object;
}

namespace swapline {

class ExtraCube final : public eng::Component {
    ENG_COMPONENT(ExtraCube)
public:
    // How far from the track's middle its lines and markers stand (a track is 7 wide).
    static constexpr float TrackReach = 3.5f;
    static constexpr float ContactDepth = 0.1f;
    // Two fixed steps of a runner at the fast speed (0.16 each): contacts this far apart begin in
    // different steps, in the order they stand.
    static constexpr float Clearance = 0.35f;
    static constexpr float SettleReach = 2;
    static constexpr float SettleStep = 0.05f;
    // At most this many lines and markers are looked at; the cube stands some 40 ahead.
    static constexpr int MaxMarks = 64;
    // How far behind the pair a cube that was not taken goes.
    static constexpr float LeftBehind = 30;

    // Set by the cube's template: the carrier of the track's groups, the pair's slots with their red
    // runners, how a slot's colour is read, the side's order of the pair (PlayerMovement.State), the
    // x of the track's middle and the colours' looks.
    eng::Object* Track = nullptr;
    eng::Object* LeftSlot = nullptr;
    eng::Object* RightSlot = nullptr;
    eng::Object* LeftRed = nullptr;
    eng::Object* RightRed = nullptr;
    // The side's slot rules (PlayerCollisionsOf::SlotIsRed): while a special runner is shown, the
    // colour the slot returns to, which is the one that meets the cube once the special runner has
    // ended. Without it, a slot is red while its red runner is shown.
    bool (*SlotIsRed)(const eng::Object& slot) = nullptr;
    const eng::ClassField<std::string>* State = nullptr;
    float TrackX = 0;
    eng::Color RedTint;
    eng::Color BlueTint;

    void Start() override;
    void Update() override;
};

}  // namespace swapline
