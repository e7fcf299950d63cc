#pragma once
// The side of a run that the computer player plays: the scene's objects it looks at and the
// bindings of the buttons it answers, by that side's names. Made from a side's traits, so that the
// same player can play the single run or a side of the versus run.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "run/Side.h"

namespace swapline::qa {

struct BotSide {
    // The runner pair and its two slots, the object that carries the track, the speed-up gauge.
    std::string_view Pair = "Pair";
    std::array<std::string_view, 2> Slots{"LeftPlayer", "RightPlayer"};
    std::string_view Track = "EnvironmentParent";
    std::string_view Gauge = "SpeedSlider";
    // Pressing the speed button (it holds a finger there).
    std::string SpeedButton;
    // In the order it answers them when several are drawn: the no-video notice lies over the offer.
    std::vector<std::string> PanelButtons;

    template <class Side>
    static BotSide Of() {
        using Names = typename Side::Names;
        BotSide side;
        side.SpeedButton = std::string(Names::CameraController) + ".SpeedUp";
        const std::string flow(Names::SceneManager);
        side.PanelButtons.push_back(flow + ".Close");
        if constexpr (Side::HasOrangeFight) side.PanelButtons.push_back("OrangeFight.ClosePanel");
        for (const char* operation : {".Cancel", ".ForcedEnd", ".Next"}) side.PanelButtons.push_back(flow + operation);
        return side;
    }
};

}  // namespace swapline::qa
