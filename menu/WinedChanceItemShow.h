#pragma once
// Fills the wheel's prize panel from the last prize: its icon and its amount.

#include <array>

#include "platform/Component.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace swapline {

class WinedChanceItemShow : public eng::Component {
    ENG_COMPONENT(WinedChanceItemShow)
public:
    static constexpr int CoinIcon = 5;

    // Set in the scene.
    eng::Object* WinItemPanel = nullptr;
    std::array<eng::Object*, 6> Icons{};  // 0 to 4 the prize items, 5 coins
    eng::Text* InfoText = nullptr;

    // Shows the icon of ChanceCircle.WinedIconIndex and the amount ChanceCircle.IncreaseNum.
    void AtStart();
};

}  // namespace swapline
