#pragma once
// Trigger handler of a slot's red or blue runner model, for every side: RunnerCollisionsOf<Side,
// true> is behind a side's RedPlayerCollisions, RunnerCollisionsOf<Side, false> behind its
// BluePlayerCollisions. The two mirror each other colour for colour (PlainRunnerContact); the marks
// of the side's track, where it has any, come first (Side::TrackMarks).

#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Wiring.h"
#include "run/PlainRunnerContact.h"
#include "run/Side.h"

namespace swapline {

template <class Side, bool RunnerIsRed>
class RunnerCollisionsOf : public eng::Component, public Side::TrackMarks::HandlerParts {
public:
    typename Side::PlayerCollisions* playerCollisions = nullptr;       // the own slot
    typename Side::PlayerCollisions* OtherPlayerCollisions = nullptr;  // the other slot

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    // Both slots, and what the side's track marks need.
    void RequireWiring(eng::WiringCheck& check) const override {
        check.Require("playerCollisions", playerCollisions);
        check.Require("OtherPlayerCollisions", OtherPlayerCollisions);
        Side::TrackMarks::RequireWiring(*this, check);
    }
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side, bool RunnerIsRed>
void RunnerCollisionsOf<Side, RunnerIsRed>::OnTriggerEnter(eng::Collider& other) {
    Side::TrackMarks::Contact(*this, playerCollisions, other.Owner());
    if (playerCollisions)
        PlainRunnerContact<Side>(*playerCollisions, OtherPlayerCollisions, other.Owner(), RunnerIsRed);
}

template <class Side, bool RunnerIsRed>
void RunnerCollisionsOf<Side, RunnerIsRed>::OnTriggerExit(eng::Collider& other) {
    Side::TrackMarks::ContactEnds(*this, other.Owner());
}

}  // namespace swapline
