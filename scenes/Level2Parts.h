#pragma once
// What scene "Level 2" is made of, once its builder has put the pieces together: both sides, the
// interface and the end layer. The builders of the scene's further parts (Level2Scoring,
// Level2PowerUps) receive it to add their objects and connect them.

#include <array>

#include "scenes/Level2Hud.h"
#include "scenes/Level2Panels.h"
#include "scenes/Level2Side.h"

namespace eng {
class Button;
class Light;
}  // namespace eng

namespace swapline {

class MultiPlayerController;
class PowerUpController;

namespace level2 {

struct Scene {
    PlayerBuilt Player;
    BotTrack Bot;
    HudTexts Texts;
    Hud Interface;
    EndLayer End;
    eng::Light* Light = nullptr;
    MultiPlayerController* multiPlayerController = nullptr;
    PowerUpController* powerUpController = nullptr;
    // The player's boost buttons, pink, gray, black (Level2Scoring), for the power-ups to bind.
    std::array<eng::Button*, 3> BoostButtons{};
};

}  // namespace level2
}  // namespace swapline
