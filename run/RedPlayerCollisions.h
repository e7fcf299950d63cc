#pragma once
// Trigger handler of a slot's red runner model. It tests the touched object's tag against
// "Blue Line", "Red Line", "Red Cube", "Blue Cube" in this order, reading the tag afresh for each
// test, so a line it retags "Passed" meets no later test (and no later runner).

#include "platform/Component.h"

namespace eng {
class Collider;
}

namespace swapline {

class PlayerCollisions;

class RedPlayerCollisions : public eng::Component {
    ENG_COMPONENT(RedPlayerCollisions)
public:
    PlayerCollisions* playerCollisions = nullptr;       // the own slot
    PlayerCollisions* OtherPlayerCollisions = nullptr;  // the other slot

    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace swapline
