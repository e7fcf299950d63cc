#pragma once
// Trigger handler of a slot's blue runner model: the mirror of RedPlayerCollisions. Its tests run
// "Red Line", "Blue Line", "Blue Cube", "Red Cube", each reading the tag afresh.
// BluePlayerCollisionsOf<Side> is the handler of every side; BluePlayerCollisions is the single run's.

#include "platform/Collider.h"
#include "platform/Component.h"
#include "run/PlainRunnerContact.h"
#include "run/Side.h"

namespace swapline {

template <class Side>
class BluePlayerCollisionsOf : public eng::Component {
public:
    typename Side::PlayerCollisions* playerCollisions = nullptr;       // the own slot
    typename Side::PlayerCollisions* OtherPlayerCollisions = nullptr;  // the other slot

    void OnTriggerEnter(eng::Collider& other) override;
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void BluePlayerCollisionsOf<Side>::OnTriggerEnter(eng::Collider& other) {
    if (playerCollisions)
        PlainRunnerContact<Side>(*playerCollisions, OtherPlayerCollisions, other.Owner(), false);
}

extern template class BluePlayerCollisionsOf<SingleRunSide>;

// The single run's blue runners (scene "Level 1").
class BluePlayerCollisions final : public BluePlayerCollisionsOf<SingleRunSide> {
    ENG_COMPONENT(BluePlayerCollisions)
};

}  // namespace swapline
