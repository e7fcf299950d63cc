#pragma once
// Trigger handler of a slot's blue runner model: the mirror of RedPlayerCollisions. Its tests run
// "Red Line", "Blue Line", "Blue Cube", "Red Cube", each reading the tag afresh.

#include "platform/Component.h"

namespace eng {
class Collider;
}

namespace swapline {

class PlayerCollisions;

class BluePlayerCollisions : public eng::Component {
    ENG_COMPONENT(BluePlayerCollisions)
public:
    PlayerCollisions* playerCollisions = nullptr;       // the own slot
    PlayerCollisions* OtherPlayerCollisions = nullptr;  // the other slot

    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace swapline
