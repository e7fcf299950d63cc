// The versus run's end-of-run layer; see Level2Panels.h.
#include "scenes/Level2Panels.h"

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/Level1Look.h"
#include "scenes/SceneKit.h"
#include "versus/VersusFields.h"
#include "versus/SceneManager2.h"

namespace swapline::level2 {

namespace {

using kit::At;
using level1::GoldColor;
using level1::TextOf;

// Sorting order handed to the end layer's canvas; the header's promise that this layer covers the
// interface rests on it, so keep it above the order of the canvas "Canvas".
constexpr int EndLayerOrder = 10;
constexpr eng::Color WinCircleColor{1.0f, 0.82f, 0.25f, 0.35f};
constexpr eng::Color DiamondColor{0.45f, 0.9f, 1};

}  // namespace

// Builds the layer top down, each parent before its children, and fills every field of the result.
// The pointers only refer to objects made in the world, so they must not outlive those objects.
EndLayer BuildEndLayer(eng::World& world) {
    EndLayer end;
    end.Layer = &kit::Canvas(world, "GameoverCanvas", EndLayerOrder, false);
    end.Canvas = end.Layer->Get<eng::Canvas>();

    eng::Object& panel =
        kit::Panel(world, *end.Layer, "GameoverPanel", kit::PanelColor, At({0.5f, 0.5f}, {}, {900, 1300}));
    if (auto* rect = panel.Get<eng::UiRect>()) rect->Modal = true;
    end.GameoverPanel = &panel;
    // The circle glows behind the title of the side that won.
    end.WinCircle =
        &kit::Picture(world, panel, "WinCircle", "ring", WinCircleColor, At({0.5f, 0}, {0, 260}, {520, 520}));
    // Hidden on its own, because the panel is shared and a tie shows it without a winner's circle.
    end.WinCircle->SetActive(false);
    // Until a side writes its title the panel says the run ended in a tie.
    end.EndPanelTitle =
        TextOf(kit::Label(world, panel, "EndPanelTitle", VersusSceneManagerOf<PlayerSide>::TieTitle,
                          At({0.5f, 0}, {0, 260}, {840, 200}), 130, kit::White, true));

    // The diamond and the number are children of this group, so switching the group shows or hides
    // both at once.
    eng::Object& reward = kit::Group(world, panel, "RewardedCoinGp", At({0.5f, 0}, {0, 560}, {600, 140}));
    end.RewardedCoinGp = &reward;
    kit::Picture(world, reward, "RewardDiamond", "diamond", DiamondColor,
                 At({0.5f, 0.5f}, {-120, 0}, {120, 120}));
    end.RewardedCoinNumTxt = TextOf(kit::Label(world, reward, "RewardedCoinNumTxt", "",
                                               At({0.5f, 0.5f}, {90, 0}, {300, 130}), 90, GoldColor, true));
    reward.SetActive(false);
    // Where the reward would be, when the ending could not be saved.
    end.SaveFailedText = TextOf(kit::Label(world, panel, "SaveFailedText", "",
                                           At({0.5f, 0}, {0, 560}, {840, 140}), 50, kit::White, true));
    // The text is a component, so hiding goes through its owner. It shares the reward's centre
    // (560 down) and height (140); showing both at once would overlap them.
    end.SaveFailedText->Owner().SetActive(false);

    end.WinNum =
        TextOf(kit::Label(world, panel, "WinNum", "", At({0.5f, 0}, {0, 730}, {600, 110}), 70, kit::White));
    end.Restart =
        &kit::Button(world, panel, "RestartButton", "Single run", At({0.5f, 1}, {0, -330}, {600, 160}));
    // On the 1300-high panel Restart spans 890 to 1050 from the top and Menu 1080 to 1220, which
    // leaves a gap of 30.
    end.Menu = &kit::Button(world, panel, "MenuButton", "Menu", At({0.5f, 1}, {0, -150}, {600, 140}),
                            kit::SoftButtonColor);
    return end;
}

}  // namespace swapline::level2
