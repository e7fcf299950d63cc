#pragma once
// Brings up the menu's objects once the intro has played (an authored cue calls RevealMenu).

#include <vector>

#include "platform/Component.h"

namespace eng {
class Object;
}

namespace swapline {

class MenuActivations : public eng::Component {
    ENG_COMPONENT(MenuActivations)
public:
    // Set in the scene.
    eng::Object* Ground = nullptr;
    eng::Object* RedPlayer = nullptr;
    eng::Object* BluePlayer = nullptr;
    eng::Object* MenuPanel = nullptr;
    eng::Object* ChanceBtn = nullptr;  // with an Animator
    eng::Object* ShopBtn = nullptr;
    eng::Object* FriendBtn = nullptr;
    eng::Object* ChatBtn = nullptr;
    std::vector<eng::Object*> lights;  // 0 lights the intro, 1 and 2 the menu

    // The menu reveal: shows the menu, marks a ready free spin on the wheel button, switches from
    // the intro's light to the menu's, and hides this component's own object.
    void RevealMenu();
};

}  // namespace swapline
