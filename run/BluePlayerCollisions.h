#pragma once
// Trigger handler of a slot's blue runner model: the mirror of RedPlayerCollisions. Its tests run
// "Red Line", "Blue Line", "Blue Cube", "Red Cube", each reading the tag afresh; on a versus track
// a lane marker and stones come first (TrackMarkContact.h).
// BluePlayerCollisionsOf<Side> is the handler of every side; BluePlayerCollisions is the single run's.

#include <string_view>

#include "platform/Collider.h"
#include "platform/Component.h"
#include "run/PlainRunnerContact.h"
#include "run/Side.h"
#include "run/TrackMarkContact.h"

namespace swapline {

template <class Side>
class BluePlayerCollisionsOf : public eng::Component, public StonesContactOf<Side> {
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

template <class Side>
void BluePlayerCollisionsOf<Side>::OnTriggerEnter(eng::Collider& other) {
    TrackMarkContact<Side>(*this, playerCollisions, other.Owner(), true);
    if (playerCollisions)
        PlainRunnerContact<Side>(*playerCollisions, OtherPlayerCollisions, other.Owner(), false);
}

template <class Side>
void BluePlayerCollisionsOf<Side>::OnTriggerExit(eng::Collider& other) {
    TrackMarkContactEnds<Side>(*this, other.Owner());
}

extern template class BluePlayerCollisionsOf<SingleRunSide>;

// The single run's blue runners (scene "Level 1").
class BluePlayerCollisions final : public BluePlayerCollisionsOf<SingleRunSide> {
    ENG_COMPONENT(BluePlayerCollisions)
};

}  // namespace swapline
