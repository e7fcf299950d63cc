#pragma once
// Trigger handler of a slot's red or blue runner model, for every side: RunnerCollisionsOf<Side,
// true> is behind a side's RedPlayerCollisions, RunnerCollisionsOf<Side, false> behind its
// BluePlayerCollisions. The two mirror each other colour for colour (PlainRunnerContact); on a
// versus track a lane marker and stones come first (TrackMarkContact).

#include <string_view>

#include "platform/Collider.h"
#include "platform/Component.h"
#include "run/PlainRunnerContact.h"
#include "run/Side.h"
#include "run/TrackMarkContact.h"

namespace swapline {

template <class Side, bool RunnerIsRed>
class RunnerCollisionsOf : public eng::Component, public StonesContactOf<Side> {
public:
    typename Side::PlayerCollisions* playerCollisions = nullptr;       // the own slot
    typename Side::PlayerCollisions* OtherPlayerCollisions = nullptr;  // the other slot

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    // Hands a lane marker's arrangement to the own slot, as a contact with the marker does.
    void PreCheckForChange(std::string_view state)
        requires Side::IsVersus
    {
        if constexpr (Side::IsVersus)
            if (playerCollisions) playerCollisions->CheckForChange(state);
    }
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side, bool RunnerIsRed>
void RunnerCollisionsOf<Side, RunnerIsRed>::OnTriggerEnter(eng::Collider& other) {
    TrackMarkContact<Side>(*this, playerCollisions, other.Owner());
    if (playerCollisions)
        PlainRunnerContact<Side>(*playerCollisions, OtherPlayerCollisions, other.Owner(), RunnerIsRed);
}

template <class Side, bool RunnerIsRed>
void RunnerCollisionsOf<Side, RunnerIsRed>::OnTriggerExit(eng::Collider& other) {
    TrackMarkContactEnds<Side>(*this, other.Owner());
}

}  // namespace swapline
