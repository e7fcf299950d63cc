// The menu's shop; see MenuShop.h.
#include "scenes/MenuShop.h"

#include <string>
#include <vector>

#include "menu/ShopItem.h"
#include "menu/ShopPanelController.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/MenuKit.h"

namespace swapline::menuscene {

namespace {

using eng::Color;
using eng::Object;
using eng::World;

// What sets one row apart from the next. BuildRow turns the name, title, sprite and tint into
// objects and passes the rest on to the row's ShopItem.
struct RowLook {
    const char* Name;  // the ControllVariables field it binds to
    const char* Title;
    const char* Sprite;
    Color Tint;
    int Ratio;
    // One price per level step, rising from left to right; the table holds rows of three and of
    // four steps.
    std::vector<int> CoinNums;
    const char* InfoPart1;
    const char* InfoPart2;
};

// Returns a recipe, not an object: the lambda makes a fresh pip, without a parent, in whatever
// world it is given. It captures nothing, so it can be kept long after this call.
eng::Template PipTemplate() {
    return {"Pip", [](World& world) -> Object& {
                Object& pip = world.Create("Pip");
                pip.Add<eng::UiRect>().Place(Centre, {0, 0}, {34, 34});
                pip.Get<eng::UiRect>()->RaycastTarget = false;
                Picture(pip, "dot", {1, 1, 1, 1});
                return pip;
            }};
}

// Makes the row's parts as children whose names start with the row's own name, then adds a
// ShopItem to the row and points it at them. The info and price texts start empty, as their words
// depend on the level, which is not known here.
ShopItem& BuildRow(World& world, Object& shopPanel, const RowLook& look, int index,
                   ShopPanelController& panelController) {
    constexpr float RowHeight = 128;
    // Rows are 128 apart but 116 high, which leaves a gap of 12. Row 0 sits at y 250 and row 8 at
    // 1274, clear of the gift-code button at 1470.
    Object& row = Element(world, shopPanel, look.Name, Top, {0, 250 + RowHeight * static_cast<float>(index)},
                          {960, RowHeight - 12});
    Picture(row, "Panel", RowColour);
    const std::string name = look.Name;

    Object& icon = Element(world, row, name + " Icon", Left, {70, 0}, {80, 80});
    icon.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(icon, look.Sprite, look.Tint);
    Label(world, row, name + " Title", look.Title, Left, {290, -28}, {300, 50}, 40, Ink, true).Align =
        eng::TextAlign::Left;
    eng::Text& info = Label(world, row, name + " Info", "", Left, {290, 24}, {300, 44}, 32, SoftInk);
    info.Align = eng::TextAlign::Left;
    // A bare holder with no picture of its own; the ShopItem gets it as Slider, along with the pip
    // recipe as Seed.
    Object& slider = Element(world, row, name + " Slider", Centre, {60, 0}, {200, 50});
    slider.Get<eng::UiRect>()->RaycastTarget = false;

    Object& price = Element(world, row, name + " Price", Right, {-260, 0}, {40, 40});
    price.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(price, "Diamond", Diamond);
    eng::Text& coinText =
        Label(world, row, name + " CoinText", "", Right, {-175, 0}, {120, 60}, 44, Gold, true);
    eng::Button& add =
        MakeButton(world, row, name + " AddBtn", "+", "Round Button", Green, Right, {-60, 0}, {96, 96}, 64);

    auto& item = row.Add<ShopItem>();
    item.Slider = &slider;
    item.Seed = PipTemplate();
    item.AddBtn = &add;
    item.CoinText = &coinText;
    item.Info = &info;
    item.shopPanelController = &panelController;
    item.InfoPart1 = look.InfoPart1;
    item.InfoPart2 = look.InfoPart2;
    item.Ratio = look.Ratio;
    item.CoinNums = look.CoinNums;
    return item;
}

// Prices climb with the level: the first step of the cheap rows is within reach of the starting 200
// diamonds, and the last steps take a few good runs.
const std::vector<RowLook>& Rows() {
    // Built on the first call and kept, so the returned reference stays valid. The order is that
    // of ShopPanel::Rows, which is read by position, so moving a line here changes which upgrade a
    // slot stands for.
    static const std::vector<RowLook> rows{
        {"ExtraHeartItem", "Extra Heart", "Heart", Red, 1, {150, 300, 500}, "Extra hearts x", ""},
        {"ShildItem", "Shield", "Shield", Blue, 1, {120, 250, 400}, "Shields x", ""},
        {"ExtraChanceItem", "Wheel Spin", "Star", Gold, 1, {100, 200, 300, 400}, "Extra spins x", ""},
        {"SpeedUpItem", "Speed-Up", "Speed", Green, 1, {200, 400, 700, 1000}, "Top ratio x", ""},
        {"ElectricityItem", "Fight Energy", "Bolt", Gold, 1, {150, 300, 500, 800}, "Energy ", " (fires x2)"},
        {"BombItem", "Bomb", "Circle", Charcoal, 1, {250, 500, 800, 1200}, "Bomb level ", ""},
        {"ColorInverterItem", "Recolour", "Ring", Violet, 1, {250, 500, 800, 1200}, "Recolour level ", ""},
        {"BumpItem", "Stones", "Diamond", Stone, 1, {250, 500, 800, 1200}, "Stones level ", ""},
        // Auto-run is bought a second at a time; a level (a pip and a price step) is five seconds.
        {"AutorunItem", "Auto-Run", "Play", Cyan, 5, {40, 60, 80, 100}, "Auto-run ", " s"},
    };
    return rows;
}

// The gift-code entry: ten digits, checked on OK.
void BuildCodePanel(World& world, ShopPanel& shop) {
    // Reads shop.Panel and shop.shopPanelController, so BuildShop must have set both before it
    // calls this.
    Object& codePanel = Panel(world, *shop.Panel, "enterCodePanel", {900, 760}, "Gift Code");
    shop.CodePanel = &codePanel;
    Label(world, codePanel, "CodeHint", "Type the ten digits of your code.", Top, {0, 190}, {760, 60}, 40,
          SoftInk);
    Object& inputObject = Element(world, codePanel, "CodeInput", Top, {0, 320}, {700, 130});
    Picture(inputObject, "Round", {0.95f, 0.96f, 1, 1});
    shop.Input = &inputObject.Add<eng::InputField>();
    shop.Input->Placeholder = "0000000000";
    // The green and the red message share one spot, so only one of them should show at a time;
    // both start empty and hidden.
    eng::Text& greenText =
        Label(world, codePanel, "greenText", "", Top, {0, 450}, {800, 70}, 46, Green, true);
    eng::Text& redText = Label(world, codePanel, "redText", "", Top, {0, 450}, {800, 70}, 46, Red, true);
    greenText.Owner().SetActive(false);
    redText.Owner().SetActive(false);
    shop.Ok = &MakeButton(world, codePanel, "OkBtn", "OK", "Start Button", Green, Top, {0, 600}, {340, 130}, 64);
    // OK starts out unpressable and nothing in this function turns it on; the controller below
    // receives both the button and the input field.
    shop.Ok->Interactable = false;
    shop.CodeClose = &MakeButton(world, codePanel, "CodeCloseBtn", "", "Close", Ink, TopRight, {-70, 70}, {80, 80});

    ShopPanelController& controller = *shop.shopPanelController;
    controller.enterCodePanel = &codePanel;
    controller.greenText = &greenText;
    controller.redText = &redText;
    controller.OkBtn = shop.Ok;
    controller.input = shop.Input;
}

}  // namespace

// The controller is added before the rows because each ShopItem is given a pointer to it, and the
// code panel is built after it for the same reason. The result holds plain pointers to objects
// placed under the canvas.
ShopPanel BuildShop(World& world, Object& canvas) {
    ShopPanel shop;
    shop.Panel = &Panel(world, canvas, "ShopPanel", {1040, 1640}, "Shop");
    shop.shopPanelController = &shop.Panel->Add<ShopPanelController>();
    for (size_t i = 0; i < Rows().size(); ++i) {
        // The same index picks the look, the slot and the height of the row. The array has
        // ShopRows places, so Rows() and ShopRows must change together.
        shop.Rows[i] = &BuildRow(world, *shop.Panel, Rows()[i], static_cast<int>(i), *shop.shopPanelController);
        // The controller keeps the row objects rather than their ShopItems, in the same order as
        // the table.
        shop.shopPanelController->Items.push_back(&shop.Rows[i]->Owner());
    }
    shop.Back = &MakeButton(world, *shop.Panel, "ShopBackBtn", "", "Back", Ink, TopLeft, {80, 90}, {90, 80});
    shop.Plus = &MakeButton(world, *shop.Panel, "PlusBtn", "Gift Code", "Start Button", ButtonColour, Top,
                            {0, 1470}, {460, 130}, 56);
    // Said when a purchase could not be saved; the next refresh of the shop hides it.
    eng::Text& saveFailed =
        Label(world, *shop.Panel, "ShopSaveFailedText", "", Top, {0, 1580}, {900, 56}, 40, Red, true);
    saveFailed.Owner().SetActive(false);
    shop.shopPanelController->saveFailedText = &saveFailed;
    BuildCodePanel(world, shop);
    return shop;
}

}  // namespace swapline::menuscene
