#pragma once
// Trigger handler of a slot's red runner model. It tests the touched object's tag against
// "Blue Line", "Red Line", "Red Cube", "Blue Cube" in this order, reading the tag afresh for each
// test, so a line it retags "Passed" meets no later test (and no later runner). On a versus track
// a lane marker and stones come first (TrackMarkContact.h).
// RedPlayerCollisionsOf<Side> is the handler of every side; RedPlayerCollisions is the single run's.

#include <string_view>

#include "platform/Collider.h"
#include "platform/Component.h"
#include "run/PlainRunnerContact.h"
#include "run/Side.h"
#include "run/TrackMarkContact.h"

namespace swapline {

template <class Side>
class RedPlayerCollisionsOf : public eng::Component, public StonesContactOf<Side> {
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
void RedPlayerCollisionsOf<Side>::OnTriggerEnter(eng::Collider& other) {
    TrackMarkContact<Side>(*this, playerCollisions, other.Owner(), true);
    if (playerCollisions)
        PlainRunnerContact<Side>(*playerCollisions, OtherPlayerCollisions, other.Owner(), true);
}

template <class Side>
void RedPlayerCollisionsOf<Side>::OnTriggerExit(eng::Collider& other) {
    TrackMarkContactEnds<Side>(*this, other.Owner());
}

extern template class RedPlayerCollisionsOf<SingleRunSide>;

// The single run's red runners (scene "Level 1").
class RedPlayerCollisions final : public RedPlayerCollisionsOf<SingleRunSide> {
    ENG_COMPONENT(RedPlayerCollisions)
};

}  // namespace swapline
