#pragma once
// The menu's own panels on the canvas, each built in its place in the canvas's order (see
// MenuScene.cpp): the menu panel with Play, Settings, Help and Exit, the corner buttons, the dimming
// backdrop with the play and rival panels, the help pages, the contact panel, the balance and the
// intro card. Nothing here is bound; MenuBindings does that.

#include <string>
#include <vector>

namespace eng {
class Button;
class Object;
class World;
}  // namespace eng

namespace swapline {

class ActivationBtnsInAnim;
class AnimationCues;
class CoinManager;
class MenuActivations;

namespace menuscene {

// The menu panel grows in when the reveal shows it; its buttons appear when it has arrived (the cue
// object under the controller shows them).
struct MenuPanel {
    eng::Object* Panel = nullptr;
    eng::Button* Play = nullptr;
    eng::Button* Settings = nullptr;
    eng::Button* Help = nullptr;
    eng::Button* Exit = nullptr;
    ActivationBtnsInAnim* menuButtons = nullptr;
    AnimationCues* Cues = nullptr;  // on the panel's entry animation
};
MenuPanel BuildMenuPanel(eng::World& world, eng::Object& canvas, eng::Object& controller);

// Shop and wheel at the bottom corners, invite and chat at the top right; hidden until the reveal.
struct CornerButtons {
    eng::Button* Shop = nullptr;
    eng::Button* Chance = nullptr;
    eng::Button* Friend = nullptr;
    eng::Button* Chat = nullptr;
};
CornerButtons BuildCornerButtons(eng::World& world, eng::Object& canvas);

// A rival's level button and the level it starts the versus run with.
struct LevelButton {
    std::string Mode;
    eng::Button* Button = nullptr;
};

// The backdrop behind every panel; the choice of run, and of the versus run's rival.
struct PlayPanels {
    eng::Object* BG2 = nullptr;
    eng::Object* ChoosePanel = nullptr;
    eng::Button* SingleGame = nullptr;
    eng::Button* MultipleGame = nullptr;
    eng::Button* ChooseClose = nullptr;
    eng::Object* HardshipLevelPanel = nullptr;
    std::vector<LevelButton> Levels;
    eng::Button* HardshipClose = nullptr;
};
PlayPanels BuildPlayPanels(eng::World& world, eng::Object& canvas);

// Help pages: next and back move one page; back on the first page and close on the last leave.
struct HelpPages {
    std::vector<eng::Object*> Pages;
    std::vector<eng::Button*> Back;  // by page
    std::vector<eng::Button*> Next;  // by page, but the last
    eng::Button* Close = nullptr;    // on the last page
};
HelpPages BuildHelpPages(eng::World& world, eng::Object& canvas);

struct ContactPanel {
    eng::Object* Panel = nullptr;
    eng::Button* Rate = nullptr;
    eng::Button* Close = nullptr;
};
ContactPanel BuildContactPanel(eng::World& world, eng::Object& canvas);

// The diamonds, above every panel.
CoinManager& BuildBalance(eng::World& world, eng::Object& canvas);

// The title card, on top of everything until its cue reveals the menu.
struct MenuIntro {
    eng::Object* Intro = nullptr;
    MenuActivations* Reveal = nullptr;
    AnimationCues* Cues = nullptr;  // on the intro's animation
};
MenuIntro BuildIntro(eng::World& world, eng::Object& canvas);

}  // namespace menuscene
}  // namespace swapline
