// The menu's chance wheel; see MenuWheel.h.
#include "scenes/MenuWheel.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "menu/SetChanceItems.h"
#include "menu/WinedChanceItemShow.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/MenuKit.h"
#include "scenes/WheelLook.h"

namespace swapline::menuscene {

namespace {

using eng::Color;
using eng::Object;
using eng::Vec2;
using eng::World;

// The wheel's diameter in canvas units. The edge bars are this long, and the pointer's height is
// worked out from it.
constexpr float WheelSize = 760;
// How far the prize slots lie from the centre. The diamonds sit 60 farther out, at 310, and the
// coin numbers 40 nearer, at 210, all within the wheel's radius of 380.
constexpr float SectorRadius = 250;

// Where a point at `degrees` counter-clockwise from the top of the wheel lies, from its centre, in
// canvas units (y down).
Vec2 OnWheel(float degrees, float radius) {
    // At 0 degrees the result is (0, -radius), straight up because y grows downwards; at 90 it is
    // (-radius, 0), the left side. Hence the minus on both parts.
    const float radians = degrees * eng::DegToRad;
    return {-radius * std::sin(radians), -radius * std::cos(radians)};
}

// The middle of sector k: the pointer reads it when the wheel has turned by AnglePoints[k] - 22.5.
float SectorMiddle(int sector) { return 45.0f * static_cast<float>(sector) + 22.5f; }

// A recipe that makes a new coin, with its amount as a child text, each time it is run. The 400 is
// only what the text says at first.
eng::Template CoinTemplate() {
    return {"Coin Image", [](World& world) -> Object& {
                Object& coin = world.Create("Coin Image");
                coin.Add<eng::UiRect>().Place(Centre, {0, 0}, {220, 220});
                coin.Get<eng::UiRect>()->RaycastTarget = false;
                Picture(coin, "Diamond", Diamond);
                Label(world, coin, "Coin Image Amount", "400", Centre, {0, 0}, {220, 120}, 90, Ink, true);
                return coin;
            }};
}

// The wheel itself: its image with the sector edges, the diamonds and the prize slots.
void BuildCircle(World& world, Object& chancePanel, ChancePanel& wheel) {
    // Must already be set; BuildWheel adds the component before it calls this.
    SetChanceItems& setChanceItems = *wheel.setChanceItems;
    Object& circle = Element(world, chancePanel, "Circle", Top, {0, 780}, {WheelSize, WheelSize});
    wheel.Circle = &circle;
    circle.Get<eng::UiRect>()->RaycastTarget = false;
    // The edges, diamonds, numbers and prize slots all become children of this image, which itself
    // lies inside Circle, so they turn along with either of the two.
    Object& cicleImage = FullScreen(world, circle, "CicleImage");
    cicleImage.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(cicleImage, "Circle", {0.2f, 0.25f, 0.5f, 1});
    // The sector edges: four bars through the middle, at 0, 45, 90 and 135 degrees.
    for (int edge = 0; edge < 4; ++edge) {
        // A bar runs right across the wheel and so draws two edges at once: four bars, 45 degrees
        // apart, bound the eight sectors.
        Object& bar =
            Element(world, cicleImage, "Sector Edge " + std::to_string(edge), Centre, {0, 0}, {8, WheelSize});
        bar.Get<eng::UiRect>()->RaycastTarget = false;
        bar.SetLocalEulerAngles({0, 0, 45.0f * static_cast<float>(edge)});
        Picture(bar, "", {0.95f, 0.8f, 0.35f, 1});
    }
    // Even sectors pay coins, odd sectors hold the prize slots.
    std::array<Object*, SetChanceItems::NumOfSpecialIcons> anchors{};
    // Halving the sector number gives the index in both branches: sector 0 pays CoinsNum[0],
    // sector 1 holds slot 0, sector 6 pays CoinsNum[3] and sector 7 holds slot 3. Both arrays
    // therefore need four entries.
    for (int sector = 0; sector < 8; ++sector) {
        const float middle = SectorMiddle(sector);
        const std::string name = "Sector " + std::to_string(sector);
        if (sector % 2 == 0) {
            const int coins = SetChanceItems::CoinsNum[static_cast<size_t>(sector / 2)];
            Object& gem = Element(world, cicleImage, name + " Diamond", Centre,
                                  OnWheel(middle, SectorRadius + 60), {60, 60});
            gem.Get<eng::UiRect>()->RaycastTarget = false;
            // Turning it by the sector's own angle points its top at the rim, so it stands upright
            // once the wheel has brought this sector to the top. The number and the prize slot are
            // turned for the same reason.
            gem.SetLocalEulerAngles({0, 0, middle});
            Picture(gem, "Diamond", Diamond);
            Label(world, cicleImage, name + " Coins", std::to_string(coins), Centre,
                  OnWheel(middle, SectorRadius - 40), {160, 80}, 60, Gold, true)
                .Owner()
                .SetLocalEulerAngles({0, 0, middle});
        } else {
            // A slot has no picture; it only marks a place and an angle for a prize icon.
            Object& anchor = Element(world, cicleImage, "IconPos " + std::to_string(sector / 2), Centre,
                                     OnWheel(middle, SectorRadius), {140, 140});
            anchor.Get<eng::UiRect>()->RaycastTarget = false;
            anchor.SetLocalEulerAngles({0, 0, middle});
            anchors[static_cast<size_t>(sector / 2)] = &anchor;
        }
    }
    const std::array<std::pair<const char*, Color>, 5> prizeIcons{
        {{"Heart", Red}, {"Shield", Blue}, {"Star", Gold}, {"Speed", Green}, {"Bolt", Gold}}};
    const std::array<const char*, 5> prizeNames{"Extra Heart Icon", "Shield Icon", "Extra Chance Icon",
                                                "Speed Up Icon", "Electricity Icon"};
    // Prize icons are made once, hidden and in the middle of the wheel, and are not tied to a slot
    // here. There are five prizes for four slots, so they cannot all have one at the same time.
    // The index i is the prize's position in Icons, so the names and pictures above must keep the
    // same order.
    for (size_t i = 0; i < prizeIcons.size(); ++i) {
        Object& icon = Element(world, cicleImage, prizeNames[i], Centre, {0, 0}, {130, 130});
        icon.Get<eng::UiRect>()->RaycastTarget = false;
        Picture(icon, prizeIcons[i].first, prizeIcons[i].second);
        icon.SetActive(false);
        setChanceItems.Icons[i] = &icon;
    }
    setChanceItems.IconPoses = anchors;
    setChanceItems.CicleImage = &cicleImage;
    setChanceItems.Coin = CoinTemplate();
}

// The pointer, the countdown, and the spin, video and back buttons.
void BuildControls(World& world, Object& chancePanel, ChancePanel& wheel) {
    // The wheel's centre is at y 780 and its radius is 380, so its top edge lies at 400; the
    // pointer's centre goes 10 above that, at 390.
    Object& pointer = Element(world, chancePanel, "Pointer", Top, {0, 780 - WheelSize / 2 - 10}, {90, 90});
    pointer.Get<eng::UiRect>()->RaycastTarget = false;
    pointer.SetLocalEulerAngles({0, 0, 90});  // the arrow points down at the wheel
    Picture(pointer, "Arrow", Red);

    wheel.TimeText = &Label(world, chancePanel, "TimeText", "", Top, {0, 1230}, {900, 70}, 48, Ink, true);
    // Said when a spin's prize or a video's spin could not be saved.
    wheel.SaveFailedText =
        &Label(world, chancePanel, "WheelSaveFailedText", "", Top, {0, 1300}, {900, 56}, 40, Red, true);
    wheel.SaveFailedText->Owner().SetActive(false);
    wheel.Turn = &MakeButton(world, chancePanel, "TurnButton", "SPIN", "Start Button", ButtonColour, Top,
                             {0, 1390}, {460, 160}, 80);
    wheel.Watch = &MakeButton(world, chancePanel, "WatchAddsBtn", "Watch a Video: +1 Spin", "Video Button",
                              Green, Top, {0, 1580}, {720, 130}, 44);
    // A child of the video button, so it moves and hides along with it. It is left showing here.
    Object& redPoint = Element(world, wheel.Watch->Owner(), "RedPointReadyAdds", TopRight, {-10, 10}, {44, 44});
    redPoint.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(redPoint, "dot", Red);
    wheel.RedPoint = &redPoint;
    wheel.Back = &MakeButton(world, chancePanel, "BackBtn", "", "Back", Ink, TopLeft, {90, 200}, {100, 90});
}

// Over the wheel: the backdrop, the video panels and the prize panel.
void BuildWheelPanels(World& world, Object& chancePanel, ChancePanel& wheel) {
    wheel.BGPanel = &FullScreen(world, chancePanel, "BGPanel");
    Picture(*wheel.BGPanel, "Backdrop", Backdrop);
    wheel.BGPanel->SetActive(false);
    wheel.WaitPanel = &Panel(world, chancePanel, "WaitPanel", {800, 420}, "Video");
    Label(world, *wheel.WaitPanel, "WaitText", "Loading a video...", Top, {0, 250}, {700, 80}, 52, SoftInk);
    wheel.NoAdsPanel = &Panel(world, chancePanel, "NoAdsPanel", {800, 560}, "No Video");
    Label(world, *wheel.NoAdsPanel, "NoAdsText", "No video right now.\nTry again a little later.", Top, {0, 250},
          {700, 160}, 48, SoftInk);
    wheel.NoAdsCancel = &MakeButton(world, *wheel.NoAdsPanel, "CancelBtn", "OK", "Start Button", ButtonColour, Top,
                                    {0, 440}, {300, 120}, 60);

    // The component sits on the prize panel and is also given that panel as WinItemPanel, so it
    // can reach it without a search.
    Object& winPanel = Panel(world, chancePanel, "WinItemPanel", {820, 820}, "You Won!");
    wheel.WinPanel = &winPanel;
    auto& wined = winPanel.Add<WinedChanceItemShow>();
    wheel.winedChanceItemShow = &wined;
    wined.WinItemPanel = &winPanel;
    // The first five match prizeIcons in BuildCircle, in order and in look, so that one prize
    // index fits the wheel and this panel; index 5 is the diamonds. The two name tables below
    // follow the same order.
    const std::array<std::pair<const char*, Color>, 6> wonIcons{{{"Heart", Red},
                                                                 {"Shield", Blue},
                                                                 {"Star", Gold},
                                                                 {"Speed", Green},
                                                                 {"Bolt", Gold},
                                                                 {"Diamond", Diamond}}};
    const std::array<const char*, 6> wonNames{"Won Extra Heart", "Won Shield",      "Won Extra Chance",
                                              "Won Speed Up",    "Won Electricity", "Won Diamonds"};
    // Each prize says what it is under its icon, which shows it; the amount follows below.
    const std::array<const char*, 6> prizeWords{"Extra Heart", "Shield",    "Extra Chance",
                                                "Speed Up",    "Lightning", "Diamonds"};
    // The word is a child of its icon, so switching the icon on brings up both. All six lie at the
    // same place and start hidden, which means only one should be shown at a time.
    for (size_t i = 0; i < wonIcons.size(); ++i) {
        Object& icon = Element(world, winPanel, wonNames[i], Top, {0, 300}, {200, 200});
        icon.Get<eng::UiRect>()->RaycastTarget = false;
        Picture(icon, wonIcons[i].first, wonIcons[i].second);
        Label(world, icon, std::string(wonNames[i]) + " Name", prizeWords[i], Top, {0, 250}, {700, 80}, 60,
              Ink, true);
        icon.SetActive(false);
        wined.Icons[i] = &icon;
    }
    wined.InfoText = &Label(world, winPanel, "InfoText", "", Top, {0, 560}, {400, 100}, 80, Gold, true);
    wheel.WinClose = &MakeButton(world, winPanel, "WinCloseBtn", "Great!", "Start Button", ButtonColour, Top,
                                 {0, 690}, {360, 130}, 60);
}

}  // namespace

// Each step fills fields of the local result that later steps read, so the order matters: first
// the panel, then SetChanceItems, which BuildCircle fills, then the controls, then the panels that
// lie over them.
ChancePanel BuildWheel(World& world, Object& canvas) {
    ChancePanel wheel;
    Object& chancePanel = FullScreen(world, canvas, "ChancePanel");
    wheel.Panel = &chancePanel;
    Picture(chancePanel, "Background", {0.07f, 0.08f, 0.18f, 1});
    chancePanel.SetActive(false);
    Label(world, chancePanel, "ChanceTitle", "Wheel of Chance", Top, {40, 250}, {820, 100}, 72, Gold, true);
    wheel.setChanceItems = &chancePanel.Add<SetChanceItems>();
    BuildCircle(world, chancePanel, wheel);
    BuildControls(world, chancePanel, wheel);
    BuildWheelPanels(world, chancePanel, wheel);
    // The wheel turns in steps; it is drawn gliding between them.
    wheel.Circle->Get<eng::UiRect>()->SmoothTurnSeconds = 0.1f;
    // Added after the controls and panels are built, because the four pointers it copies from the
    // result are null until then.
    WheelLook& look = chancePanel.Add<WheelLook>();
    look.TimeText = wheel.TimeText;
    look.Turn = wheel.Turn;
    look.Watch = wheel.Watch;
    look.BGPanel = wheel.BGPanel;
    wheel.wheelLook = &look;
    return wheel;
}

}  // namespace swapline::menuscene
