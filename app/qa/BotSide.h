#pragma once
// The side of a run that the computer player plays: the scene's objects it looks at and the
// bindings of the buttons it answers, by that side's names. Made from a side's traits, so that the
// same player can play the single run or a side of the versus run.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "run/Side.h"
#include "versus/PowerUpController.h"
#include "versus/Side.h"

namespace swapline::qa {

// The scene of the versus race, where a player plays the left side against the computer's pair.
inline constexpr std::string_view RaceScene = "Level 2";

struct BotSide {
    // The runner pair and its two slots, the object that carries the track, the speed-up gauge.
    std::string_view Pair = "Pair";
    std::array<std::string_view, 2> Slots{"LeftPlayer", "RightPlayer"};
    std::string_view Track = "EnvironmentParent";
    // The object that carries cubes laid outside the groups (the extra cubes of a race; none in the
    // single run).
    std::string_view LooseCubes;
    std::string_view Gauge = "SpeedSlider";
    // Pressing the speed button (it holds a finger there).
    std::string SpeedButton;
    // In the order it answers them when several are drawn: the no-video notice lies over the offer.
    std::vector<std::string> PanelButtons;
    // The x at which the side's two lanes part, and the x range of its track: what lies beyond is
    // another side's.
    float LaneSplitX = 0;
    float TrackMinX = -1e9f;
    float TrackMaxX = 1e9f;
    // How far from a lane's middle (LaneOffset either side of the split) a cube or line can still
    // touch its runner; 0: whatever lies on the track counts. A race's magnet leaves pulled cubes
    // swinging beside the lanes, out of any runner's way.
    float LaneOffset = 1.5f;
    float LaneReach = 0;
    // The power-ups it presses when they are ready, in the order it prefers them: the button's
    // binding, the cool-down bar it waits to see full (none: the button's own state says), and the
    // binding of the button that opens the panel holding it (none: it is always drawn).
    // An attack is laid on the rival's track, from ZoneStart beyond the own pair: it only meets a
    // rival pair that has not yet passed that place. The auto-run steers by the lane markers, which
    // tell a pair its order at a group's first gate (a line in each lane): started there, it
    // knows its order from the first row on.
    struct PowerUp {
        std::string Binding;
        std::string Indicator;
        std::string Panel;
        bool OnRival = false;
        bool AtGate = false;
    };
    std::vector<PowerUp> PowerUps;
    // Drawn while the pair steers itself: its taps would swap nothing.
    std::string AutoRunPanel;
    // The rival's pair, as seen on its track beside this one (none in the single run).
    std::string_view RivalPair;
    float ZoneStart = 0;

    template <class Side>
    static BotSide Of() {
        using Names = typename Side::Names;
        BotSide side;
        side.SpeedButton = std::string(Names::CameraController) + ".SpeedUp";
        const std::string flow(Names::SceneManager);
        side.PanelButtons.push_back(flow + ".Close");
        if constexpr (Side::HasOrangeFight) side.PanelButtons.push_back("OrangeFight.ClosePanel");
        for (const char* operation : {".Cancel", ".ForcedEnd", ".Next"}) side.PanelButtons.push_back(flow + operation);
        if constexpr (requires { Side::HasAutoRun; }) {
            if constexpr (Side::HasAutoRun) {
                // The player's side of a race: the left track, its lanes either side of its middle.
                side.LaneSplitX = Side::TrackX;
                side.TrackMaxX = (Side::TrackX + swapline::BotSide::TrackX) / 2;
                side.AutoRunPanel = "AutoRunPanel";
                side.RivalPair = "BotPair";
                side.LooseCubes = "CubeAdderController Cubes";
                // Half a runner's width and half a cube's.
                side.LaneReach = 0.85f;
                side.ZoneStart = swapline::PowerUpController::ZoneStart;
                const std::string fight = "PowerUpButtons.OnClick_Fight_Btn";
                const std::string colour = "PowerUpButtons.OnClick_Color_Btn";
                side.PowerUps = {
                    {"PowerUpController.OnClick_BlackPlayerBtn", "", ""},
                    {"PowerUpController.OnClick_PinkPlayerBtn", "", ""},
                    {"PowerUpController.OnClick_GrayPlayerBtn", "", ""},
                    {"PowerUpController.OnClick_StonsBtn", "BumpFillImage", fight, true},
                    {"PowerUpController.OnClick_ColorChangerBtn", "ColorChangerFillImage", colour, true},
                    {"PowerUpController.OnClick_BombBtn", "BombFillImage", fight, true},
                    {"PowerUpController.OnClick_AutoRun", "AutoRunFillImage", "", false, true},
                };
            }
        }
        return side;
    }

    // The side a player plays in that scene: the player's side of the race in RaceScene, the single
    // run's anywhere else.
    static BotSide ForScene(std::string_view scene) {
        return scene == RaceScene ? Of<PlayerSide>() : Of<SingleRunSide>();
    }
};

}  // namespace swapline::qa
