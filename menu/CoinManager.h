#pragma once
// Shows the coin balance ("TotalCoins"), which the player sees as diamonds.

#include "platform/Component.h"

namespace eng {
class Text;
}

namespace swapline {

class CoinManager : public eng::Component {
    ENG_COMPONENT(CoinManager)
public:
    eng::Text* CoinText = nullptr;

    void Start() override;
    void AtStart();
    // Writes the balance into CoinText as a decimal number.
    void ResetCoinNum();
};

}  // namespace swapline
