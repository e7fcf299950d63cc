#pragma once
// Trigger handler of a special runner model (purple, green, black, orange). Every cube counts as
// right; a line only records the colour the slot returns to; a fire kills the runner. Tests run
// "Red Line", (on a track with them) "Stones" and the lane markers, "Blue Line", "Red Cube",
// "Blue Cube", "Fire".
//
// A line counts in the blinking phase, and all the time while the side's pair follows the lane
// markers (Side::TrackMarks), which the special runner then follows as well. Such a pair knows
// its order only by the markers' swaps, and a group's first marker and the lines behind it set its
// order and its colours together: read by the same runner, whichever model is shown, they keep the
// two in step, and the pair comes back in the order its State names. (Read apart, a marker that fell
// to the special model and lines that fell to a blinking red or blue one brought it back the other
// way round.)
// ColoredPlayerCollisionsOf<Side> is the handler of every side; ColoredPlayerCollisions is the
// single run's.

#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Wiring.h"
#include "platform/World.h"
#include "run/Side.h"

namespace swapline {

template <class Side>
class ColoredPlayerCollisionsOf : public eng::Component, public Side::TrackMarks::HandlerParts {
public:
    typename Side::PlayerCollisions* playerCollisions = nullptr;  // the own slot
    float ZOffset = 0;  // forward offset of the smoke when this runner dies by fire

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    // The own slot, and what the side's track marks need.
    void RequireWiring(eng::WiringCheck& check) const override {
        check.Require("playerCollisions", playerCollisions);
        Side::TrackMarks::RequireWiring(*this, check);
    }
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void ColoredPlayerCollisionsOf<Side>::OnTriggerEnter(eng::Collider& other) {
    if (!playerCollisions) return;
    eng::Object& touched = other.Owner();
    using Slot = typename Side::PlayerCollisions;

    // A line records the colour to return to while blinking, or always on a pair steered by markers.
    const bool linesCount = Slot::IsBlinking || Side::TrackMarks::FollowsLaneMarkers();
    if (touched.CompareTag("Red Line") && linesCount) playerCollisions->RedPlayerIsActive = true;
    // Stones and the lane markers, where the track has them.
    Side::TrackMarks::Contact(*this, playerCollisions, touched);
    if (touched.CompareTag("Blue Line") && linesCount) playerCollisions->RedPlayerIsActive = false;
    if (touched.CompareTag("Red Cube")) playerCollisions->TrueCollision(touched);
    if (touched.CompareTag("Blue Cube")) playerCollisions->TrueCollision(touched);
    if (touched.CompareTag("Fire")) {
        eng::World::Remove(&touched);
        playerCollisions->Did(Owner(), ZOffset);
        if (auto* animator = GetComponent<eng::Animator>()) animator->Play("Die 0");
    }
}

template <class Side>
void ColoredPlayerCollisionsOf<Side>::OnTriggerExit(eng::Collider& other) {
    Side::TrackMarks::ContactEnds(*this, other.Owner());
}

extern template class ColoredPlayerCollisionsOf<SingleRunSide>;

// The single run's special runners (scene "Level 1").
class ColoredPlayerCollisions final : public ColoredPlayerCollisionsOf<SingleRunSide> {
    ENG_COMPONENT(ColoredPlayerCollisions)
};

}  // namespace swapline
