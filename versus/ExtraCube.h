#pragma once
// An extra cube on a versus track. It fits the track it is laid on: when it starts, it takes the
// colour of the runner that will reach its lane, for a pair that obeys the lane markers (the computer's, the player's during
// the auto-run, and a player who swaps for the group's own cubes). The adder draws the cube at
// random and lays it inside a group, between the group's rows; without this, half of the extra cubes
// would meet the runner of the other colour.
//
// It plays the track forward from the pair to itself: each line ahead recolours the runner of its
// lane, each marker ahead swaps the pair when the pair's order does not fit it (as the runners'
// contacts do). The cube's contact is a thin slice at its middle (ContactDepth), as thin as a
// marker's, so a runner meets a marker before the cube whenever it stands before it; but the
// contacts that begin in one fixed step come in no promised order, so a marker less than MarkerLead
// (about a step of the race's usual speeds) before the cube counts as met after it.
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
    static constexpr float MarkerLead = 0.25f;
    static constexpr float ContactDepth = 0.1f;
    // A line's contact is deeper than the cube's: one standing up to this far beyond the cube
    // recolours the runner before the runner reaches the cube.
    static constexpr float LineReach = 0.175f;
    // At most this many lines and markers are played forward; the cube stands some 40 ahead.
    static constexpr int MaxMarks = 48;
    // How far behind the pair a cube that was not taken goes.
    static constexpr float LeftBehind = 30;

    // Set by the cube's template: the carrier of the track's groups, the pair's slots with their red
    // runners, the side's order of the pair (PlayerMovement.State), the x of the track's middle and
    // the colours' looks.
    eng::Object* Track = nullptr;
    eng::Object* LeftSlot = nullptr;
    eng::Object* RightSlot = nullptr;
    eng::Object* LeftRed = nullptr;
    eng::Object* RightRed = nullptr;
    const eng::ClassField<std::string>* State = nullptr;
    float TrackX = 0;
    eng::Color RedTint;
    eng::Color BlueTint;

    void Start() override;
    void Update() override;
};

}  // namespace swapline
