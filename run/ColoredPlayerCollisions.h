#pragma once
// Trigger handler of a special runner model (purple, green, black, orange). Every cube counts as
// right; a line only records, during the blinking phase, the colour the slot returns to; a fire
// kills the runner. Tests run "Red Line", "Blue Line", "Red Cube", "Blue Cube", "Fire".

#include "platform/Component.h"

namespace eng {
class Collider;
}

namespace swapline {

class PlayerCollisions;

class ColoredPlayerCollisions : public eng::Component {
    ENG_COMPONENT(ColoredPlayerCollisions)
public:
    PlayerCollisions* playerCollisions = nullptr;  // the own slot
    float ZOffset = 0;  // forward offset of the smoke when this runner dies by fire

    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace swapline
