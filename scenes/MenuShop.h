#pragma once
// The menu's shop: nine rows, one per upgrade, each with its icon, title, level pips, price and buy
// button, and the gift-code entry. The rows are the ShopItems that ControllVariables reads, in its
// order. Nothing here is bound; MenuBindings does that.

#include <array>

namespace eng {
class Button;
class InputField;
class Object;
class World;
}  // namespace eng

namespace swapline {

class ShopItem;
class ShopPanelController;

namespace menuscene {

inline constexpr int ShopRows = 9;

struct ShopPanel {
    eng::Object* Panel = nullptr;
    ShopPanelController* shopPanelController = nullptr;
    // ExtraHeart, Shild, ExtraChance, SpeedUp, Electricity, Bomb, ColorInverter, Bump, Autorun; each row's
    // object is named after the ControllVariables field it binds to, and its buy button is its AddBtn.
    std::array<ShopItem*, ShopRows> Rows{};
    eng::Button* Back = nullptr;
    eng::Button* Plus = nullptr;  // opens the gift-code entry
    eng::Object* CodePanel = nullptr;
    eng::InputField* Input = nullptr;
    eng::Button* Ok = nullptr;
    eng::Button* CodeClose = nullptr;
};
ShopPanel BuildShop(eng::World& world, eng::Object& canvas);

}  // namespace menuscene
}  // namespace swapline
