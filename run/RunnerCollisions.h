#pragma once
// Trigger handler of a slot's red or blue runner model, for every side: RunnerCollisionsOf<Side,
// true> is behind a side's RedPlayerCollisions, RunnerCollisionsOf<Side, false> behind its
// BluePlayerCollisions. The two mirror each other colour for colour (PlainRunnerContact); the marks
// of the side's track, where it has any, come first (Side::TrackMarks).

#include "platform/Collider.h"
#include "platform/Component.h"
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
