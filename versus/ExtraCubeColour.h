#pragma once
// An extra cube fits the track it is laid on: when it starts, it takes the colour of the runner that
// will reach its lane, for a pair that obeys the lane markers (the computer's, the player's during
// the auto-run, and a player who swaps for the group's own cubes). The adder draws the cube at
// random and lays it inside a group, between the group's rows; without this, half of the extra cubes
// would meet the runner of the other colour.
//
// It plays the track forward from the pair to itself: each line ahead recolours the runner of its
// lane, each marker ahead swaps the pair when the pair's order does not fit it (as the runners'
// contacts do). A marker less than MarkerLead before the cube counts as met after it: a runner
// touches a cube's near face some 0.35 before the cube's middle, and the contacts of one fixed step
// (a few tenths of a unit at the race's speeds) come in no promised order.

#include <string>

#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {
class Object;
}

namespace swapline {

class ExtraCubeColour final : public eng::Component {
    ENG_COMPONENT(ExtraCubeColour)
public:
    // How far from the track's middle its lines and markers stand (a track is 7 wide).
    static constexpr float TrackReach = 3.5f;
    static constexpr float MarkerLead = 0.7f;
    // At most this many lines and markers are played forward; the cube stands some 40 ahead.
    static constexpr int MaxMarks = 48;

    // Set by the cube's template: the pair's slots with their red runners, the side's order of the
    // pair (PlayerMovement.State), the x of the track's middle and the colours' looks.
    eng::Object* LeftSlot = nullptr;
    eng::Object* RightSlot = nullptr;
    eng::Object* LeftRed = nullptr;
    eng::Object* RightRed = nullptr;
    const eng::ClassField<std::string>* State = nullptr;
    float TrackX = 0;
    eng::Color RedTint;
    eng::Color BlueTint;

    void Start() override;
};

}  // namespace swapline
