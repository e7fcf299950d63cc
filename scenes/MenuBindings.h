#pragma once
// What each button, input and cue of scene "Menu" calls. A binding's name and argument are what the
// state dump and the tests see, so they stay as they are; the call behind a name is a component's
// operation.

#include "scenes/MenuPanels.h"
#include "scenes/MenuSettings.h"
#include "scenes/MenuShop.h"
#include "scenes/MenuWheel.h"

namespace swapline {

class ChanceCircle;
class MenuSceneManager;

namespace menuscene {

// Everything of the menu that is bound.
struct MenuParts {
    MenuSceneManager* menuSceneManager = nullptr;
    ChanceCircle* chanceCircle = nullptr;
    MenuPanel Menu;
    CornerButtons Corners;
    PlayPanels Play;
    SettingPanel Settings;
    HelpPages Help;
    ContactPanel Contact;
    ShopPanel Shop;
    ChancePanel Chance;
    MenuIntro Intro;
};

void BindMenu(const MenuParts& parts);

}  // namespace menuscene
}  // namespace swapline
