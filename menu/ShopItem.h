#pragma once
// One row of the shop: an upgrade's level as pips, a line about the next level, the price of the next
// step, and the add button that buys it.
//
// What it must guarantee:
// - Levels and price steps are stored value / Ratio, truncated; the price of a step is CoinNums[step],
//   and every step beyond the list costs its last element.
// - A purchase adds 1 to the stored value (a row with Ratio 5 sells five purchases to a level), and
//   the information line shows the value that the next purchase gives; it is hidden once the value
//   is at or above MaxValue, when nothing more is sold.
// - The add button is interactable exactly when the stored value is below MaxValue and the balance
//   covers the price shown. The purchase checks the same, so a call that bypasses the button sells
//   nothing past the bound or the balance either.
// - The pips are made once, when the row first refreshes, and afterwards only recoloured: the first
//   (level - lowest level) of them green, never more than the row has, the rest white.
//
// The row reads its key through CurrentVariableName, which ControllVariables binds when the menu
// starts; a row that was never bound shows nothing and sells nothing.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Template.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng

namespace swapline {

class ShopPanelController;

class ShopItem : public eng::Component {
    ENG_COMPONENT(ShopItem)
public:
    // Set in the scene.
    eng::Object* Slider = nullptr;  // holds the pips
    eng::Template Seed;             // one pip: a UI element with an image
    eng::Button* AddBtn = nullptr;
    eng::Text* CoinText = nullptr;  // the price of the next step
    eng::Text* Info = nullptr;      // InfoPart1, the next level's number, InfoPart2
    ShopPanelController* shopPanelController = nullptr;
    std::string InfoPart1;
    std::string InfoPart2;
    int Ratio = 1;              // stored values per level
    std::vector<int> CoinNums;  // price by step; the last one serves every later step

    // Bound by ControllVariables.
    std::string CurrentVariableName;
    int MinValue = 0;
    int MaxValue = 0;

    // Made by code, once.
    std::vector<eng::Object*> seeds;

    void Start() override;

    // Refreshes the row from the store.
    void AtStart();
    // The add button's handler.
    void OnClick_BuyAnItem();

    // Derived values, as the row shows them now.
    int Level() const;
    int LowestLevel() const;
    int HighestLevel() const;
    int Price() const;  // of the next step
    // The stored value is below MaxValue and the balance covers the price shown.
    bool CanBuy() const;

private:
    void CreateSeeds();
    void RefreshInfo();
    void RefreshPrice();
    void RefreshAddButton();
    void RefreshSeeds();
    int SafeRatio() const { return Ratio >= 1 ? Ratio : 1; }
    bool IsBound() const { return !CurrentVariableName.empty(); }
};

}  // namespace swapline
