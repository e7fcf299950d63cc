// The menu's own panels; see MenuPanels.h.
#include "scenes/MenuPanels.h"

#include <array>
#include <string>
#include <utility>

#include "menu/ActivationBtnsInAnim.h"
#include "menu/AnimationCues.h"
#include "menu/CoinManager.h"
#include "menu/MenuActivations.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/HelpPages.h"
#include "scenes/MenuKit.h"

namespace swapline::menuscene {

using eng::Color;
using eng::Object;
using eng::World;

// Builds the panel's contents first, then its entry animation and the objects the cues act on. The
// returned pointers refer to things the world holds. The cue list comes back empty, for
// BindMenuPanel to fill.
MenuPanel BuildMenuPanel(World& world, Object& canvas, Object& controller) {
    MenuPanel menu;
    Object& menuPanel = FullScreen(world, canvas, "MenuPanel");
    menu.Panel = &menuPanel;
    // The panel covers the full screen, so if it took touches itself it could swallow presses
    // meant for things beneath it. Only its buttons should react.
    menuPanel.Get<eng::UiRect>()->RaycastTarget = false;
    Label(world, menuPanel, "MenuTitle", "Swapline", Top, {0, 330}, {900, 180}, 150, Gold, true);
    Label(world, menuPanel, "MenuSubtitle", "Swap the runners, take your colour", Top, {0, 450}, {900, 70},
          44, SoftInk);
    menu.Play = &MakeButton(world, menuPanel, "PlayBtn", "Play", "Start Button", ButtonColour, Top, {0, 1270},
                            {560, 170}, 80);
    // Settings and Help share a row: centred 300 apart and 270 wide, they leave a gap of 30.
    menu.Settings = &MakeButton(world, menuPanel, "SettingBtn", "Settings", "Round Button", QuietButton, Top,
                                {-150, 1480}, {270, 130}, 44);
    menu.Help = &MakeButton(world, menuPanel, "HelpBtn", "Help", "Round Button", QuietButton, Top, {150, 1480},
                            {270, 130}, 44);
    ButtonIcon(world, *menu.Play, "Play");
    // Exit sits at the top, under the balance, where no thumb reaching for the shop or the wheel
    // at the bottom lands on it.
    menu.Exit = &MakeButton(world, menuPanel, "ExitBtn", "Exit", "Round Button", {0.45f, 0.2f, 0.3f, 1},
                            TopLeft, {115, 215}, {150, 80}, 36);
    menuPanel.SetActive(false);

    auto& panelEntry = menuPanel.Add<eng::Animator>();
    // The last key lies on the clip's end, so the panel grows from 0.9 to exactly full size and
    // stays there, as the clip doesn't loop.
    panelEntry.AddState(
        "Menu Panel Animation",
        ScaleClip(PanelEntrySeconds, false, {{0, Uniform(0.9f)}, {PanelEntrySeconds, Uniform(1)}}));
    panelEntry.DefaultState = "Menu Panel Animation";
    // The cue object is a child of the controller rather than of the panel, so hiding the panel
    // doesn't deactivate it too.
    Object& buttonsCue = world.Create("Menu Buttons Cue", &controller);
    menu.menuButtons = &buttonsCue.Add<ActivationBtnsInAnim>();
    // The list takes the buttons' owner objects, not the Button components, because whole objects
    // are switched on and off.
    menu.menuButtons->Btns = {&menu.Play->Owner(), &menu.Settings->Owner(), &menu.Help->Owner()};
    // Where quitting isn't offered, Exit is hidden and kept out of the list, so the entry cues
    // have no hold on it. The button is still built and its pointer set, which lets BindMenuPanel
    // bind it without a null check.
    if (kit::Quitting::Offered)
        menu.menuButtons->Btns.push_back(&menu.Exit->Owner());
    else
        menu.Exit->Owner().SetActive(false);
    menu.Cues = &menuPanel.Add<AnimationCues>();
    return menu;
}

// These buttons are children of the canvas, not of the menu panel, so the panel's growing and
// hiding leave them alone.
CornerButtons BuildCornerButtons(World& world, Object& canvas) {
    CornerButtons corners;
    // Offsets count downwards from the anchor, so a button at a bottom anchor needs a negative y
    // to come onto the screen, and one at a right anchor a negative x.
    corners.Shop = &MakeButton(world, canvas, "ShopBtn", "Shop", "Round Button", QuietButton, BottomLeft,
                               {180, -170}, {260, 200}, 52);
    corners.Chance = &MakeButton(world, canvas, "ChanceBtn", "Wheel", "Round Button", ButtonColour, BottomRight,
                                 {-180, -170}, {260, 200}, 52);
    auto& chanceButtonAnimation = corners.Chance->Owner().Add<eng::Animator>();
    // The ready state pulses from 1 to 1.12 and back in 0.9 s. Its first and last keys are equal,
    // so the loop has no visible jump. The other state has a single key at 1, which puts the
    // button back to its normal size.
    chanceButtonAnimation
        .AddState("Chance Ready Animation",
                  ScaleClip(0.9f, true, {{0, Uniform(1)}, {0.45f, Uniform(1.12f)}, {0.9f, Uniform(1)}}))
        .AddState("Chance First State Animation", ScaleClip(0.1f, false, {{0, Uniform(1)}}));
    corners.Friend = &MakeButton(world, canvas, "FriendBtn", "Invite", "Round Button", QuietButton, TopRight,
                                 {-290, 90}, {170, 110}, 38);
    corners.Chat = &MakeButton(world, canvas, "ChatBtn", "Chat", "Round Button", QuietButton, TopRight,
                               {-100, 90}, {170, 110}, 38);
    ButtonIcon(world, *corners.Shop, "Diamond");
    ButtonIcon(world, *corners.Chance, "Star");
    for (eng::Button* corner : {corners.Shop, corners.Chance, corners.Friend, corners.Chat})
        corner->Owner().SetActive(false);
    return corners;
}

PlayPanels BuildPlayPanels(World& world, Object& canvas) {
    PlayPanels play;
    // The backdrop is made before the two panels because canvas order decides what lies on top;
    // built later, it would dim the panels as well.
    play.BG2 = &FullScreen(world, canvas, "BG2");
    Picture(*play.BG2, "Backdrop", Backdrop);
    play.BG2->SetActive(false);

    Object& choosePanel = Panel(world, canvas, "ChoosePanel", {860, 760}, "Play");
    play.ChoosePanel = &choosePanel;
    play.SingleGame = &MakeButton(world, choosePanel, "SingleGameBtn", "Single Run", "Start Button", ButtonColour,
                                  Top, {0, 290}, {600, 160}, 64);
    play.MultipleGame = &MakeButton(world, choosePanel, "MultipleGameBtn", "Versus Run", "Start Button", Blue, Top,
                                    {0, 490}, {600, 160}, 64);
    play.ChooseClose =
        &MakeButton(world, choosePanel, "ChooseCloseBtn", "", "Close", Ink, TopRight, {-70, 70}, {80, 80});

    Object& hardshipPanel = Panel(world, canvas, "HardshipLevelPanel", {860, 900}, "Your Rival");
    play.HardshipLevelPanel = &hardshipPanel;
    // Each word serves as the button's caption, as the start of its object name ("EasyBtn") and as
    // the mode passed to StartMultipleGame. Rewording a caption here therefore changes the
    // argument the game receives too.
    const std::array<std::pair<const char*, Color>, 3> levels{
        {{"Easy", Green}, {"Medium", ButtonColour}, {"Hard", Red}}};
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string mode = levels[i].first;
        // The rows are 190 apart, at y 280, 470 and 660. With a height of 150 that leaves 40
        // between buttons.
        eng::Button& level = MakeButton(world, hardshipPanel, mode + "Btn", mode, "Start Button", levels[i].second,
                                        Top, {0, 280 + 190 * static_cast<float>(i)}, {560, 150}, 64);
        play.Levels.push_back({mode, &level});
    }
    play.HardshipClose =
        &MakeButton(world, hardshipPanel, "HardshipCloseBtn", "", "Close", Ink, TopRight, {-70, 70}, {80, 80});
    return play;
}

// Fills lists that BindSmallPanels reads by page index, so the order of insertion matters. Three
// pages give three Back entries, two Next entries and one Close.
HelpPages BuildHelpPages(World& world, Object& canvas) {
    // The run's help pages, in the same words; the menu's last page adds what the menu offers.
    const auto& pages = kit::HelpPageWords;
    // Begins with a line break because it is appended straight to the last page's own text.
    const std::string menuExtra = "\nSpend diamonds in the shop and spin the wheel every day.";
    HelpPages help;
    for (size_t i = 0; i < pages.size(); ++i) {
        const int index = static_cast<int>(i);
        // Names and the printed number count from 1, while the picture and the bindings use the
        // index from 0: index 0 is "Help Page 1".
        const std::string name = "Help Page " + std::to_string(index + 1);
        Object& page = Panel(world, canvas, name, {900, 1100}, pages[i].Title);
        kit::HelpPicture(world, page, index, kit::At({0.5f, 0}, {0, 300}, {760, 220}));
        const std::string text = std::string(pages[i].Text) + (i + 1 == pages.size() ? menuExtra : "");
        Label(world, page, name + " Text", text, Top, {0, 640}, {780, 440}, 44, SoftInk);
        Label(world, page, name + " Number", std::to_string(index + 1) + " / " + std::to_string(pages.size()),
              Top, {0, 890}, {300, 60}, 40, SoftInk);
        help.Back.push_back(&MakeButton(world, page, name + " Back", "Back", "Round Button", QuietButton,
                                        BottomLeft, {200, -110}, {280, 120}, 48));
        // Next and Close can share one position and size, as a page gets either one or the other.
        // A single page would get Close and no Next.
        if (i + 1 < pages.size()) {
            help.Next.push_back(&MakeButton(world, page, name + " Next", "Next", "Round Button", ButtonColour,
                                            BottomRight, {-200, -110}, {280, 120}, 48));
        } else {
            help.Close = &MakeButton(world, page, name + " Close", "Got it", "Round Button", ButtonColour,
                                     BottomRight, {-200, -110}, {280, 120}, 48);
        }
        help.Pages.push_back(&page);
    }
    return help;
}

ContactPanel BuildContactPanel(World& world, Object& canvas) {
    ContactPanel contact;
    contact.Panel = &Panel(world, canvas, "ContactUsPanel", {860, 760}, "Talk to Us");
    Label(world, *contact.Panel, "ContactText",
          "Liked a run, found a bug, missing a feature?\nTell us on the game's store page.", Top, {0, 300},
          {740, 260}, 44, SoftInk);
    contact.Rate = &MakeButton(world, *contact.Panel, "RateBtn", "Store Page", "Start Button", ButtonColour, Top,
                               {0, 560}, {520, 150}, 60);
    // The caption is empty because the sprite alone marks a close button; it sits at the same
    // corner offset as in the other panels.
    contact.Close =
        &MakeButton(world, *contact.Panel, "ContactCloseBtn", "", "Close", Ink, TopRight, {-70, 70}, {80, 80});
    return contact;
}

CoinManager& BuildBalance(World& world, Object& canvas) {
    Object& balance = Element(world, canvas, "Balance", TopLeft, {190, 90}, {300, 110});
    // The balance lies above the panels, so it and its gem must let presses through to whatever
    // they cover.
    balance.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(balance, "Round", {0, 0, 0, 0.35f});
    Object& gem = Element(world, balance, "Balance Diamond", Left, {55, 0}, {60, 60});
    gem.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(gem, "Diamond", Diamond);
    // The text starts empty and is handed to the CoinManager below, which needs the label to exist
    // first.
    eng::Text& coinText = Label(world, balance, "CoinText", "", Left, {180, 0}, {190, 80}, 56, Ink, true);
    auto& coins = balance.Add<CoinManager>();
    coins.CoinText = &coinText;
    return coins;
}

MenuIntro BuildIntro(World& world, Object& canvas) {
    MenuIntro intro;
    Object& card = FullScreen(world, canvas, "Menu Intro");
    intro.Intro = &card;
    // Turned off for the card and again for each picture on it, since the flag is set per
    // rectangle.
    card.Get<eng::UiRect>()->RaycastTarget = false;
    Label(world, card, "IntroTitle", "Swapline", Centre, {0, -80}, {900, 200}, 170, Gold, true);
    Label(world, card, "IntroRunners", "tap to swap", Centre, {0, 90}, {900, 80}, 52, SoftInk);
    // The pair under the title, red and blue, with the swap between them.
    for (int side = 0; side < 2; ++side) {
        // Side 0 is red at x -170 and side 1 blue at 170, so the pair stands evenly about the
        // middle. Position, colour and name all test the same index and must be changed together.
        const float x = side == 0 ? -170.0f : 170.0f;
        const Color colour = side == 0 ? Red : Blue;
        const std::string who = side == 0 ? "Red" : "Blue";
        Object& head = Element(world, card, "Intro " + who + " Head", Centre, {x, 250}, {90, 90});
        head.Get<eng::UiRect>()->RaycastTarget = false;
        Picture(head, "dot", colour);
        Object& body = Element(world, card, "Intro " + who + " Body", Centre, {x, 390}, {120, 170});
        body.Get<eng::UiRect>()->RaycastTarget = false;
        Picture(body, "Round", colour);
    }
    for (int way = 0; way < 2; ++way) {
        Object& arrow = Element(world, card, way == 0 ? "Intro Swap Left" : "Intro Swap Right", Centre,
                                {0, way == 0 ? 300.0f : 360.0f}, {110, 60});
        arrow.Get<eng::UiRect>()->RaycastTarget = false;
        // Both arrows use the same sprite. Turning the second by 180 degrees makes it point the
        // opposite way, which shows the swap.
        if (way == 1) arrow.SetLocalEulerAngles({0, 0, 180});
        Picture(arrow, "Arrow", SoftInk);
    }
    auto& introAnimation = card.Add<eng::Animator>();
    // The card grows from 0.6 to 1.05, slightly too large, settles at 1 after 0.8 s and then
    // holds. The two equal last keys make that hold, giving the title 0.8 s at rest before the cue
    // fires at the clip's end.
    introAnimation.AddState(
        "Menu Intro Animation",
        ScaleClip(
            IntroSeconds, false,
            {{0, Uniform(0.6f)}, {0.6f, Uniform(1.05f)}, {0.8f, Uniform(1)}, {IntroSeconds, Uniform(1)}}));
    introAnimation.DefaultState = "Menu Intro Animation";
    // The reveal component and the cue list both sit on the card, and BindMenu joins them: the cue
    // calls RevealMenu on this same component.
    intro.Reveal = &card.Add<MenuActivations>();
    intro.Cues = &card.Add<AnimationCues>();
    return intro;
}

}  // namespace swapline::menuscene
