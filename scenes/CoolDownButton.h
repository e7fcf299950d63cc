#pragma once
// On an attack's button in the versus run: placing the attack makes the button deaf to presses, and
// it hears them again once its cool-down indicator is full, as the indicator shows the player.

#include "platform/Component.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace swapline {

class CoolDownButton : public eng::Component {
    ENG_COMPONENT(CoolDownButton)
public:
    eng::Image* Indicator = nullptr;

    void Awake() override;
    void Update() override;

private:
    eng::Button* button_ = nullptr;
};

}  // namespace swapline
