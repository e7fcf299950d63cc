#pragma once
// The versus run's interface on the canvas "Canvas": each side's score texts (the ones its pair
// writes to), hearts, extra hearts and shields, the player's on the left half and the computer's
// on the right, under a name; the countdown's text; the player's speed button with its gauge and
// the eye button.
//
// Built in two calls, as the pairs stand in the hierarchy between their score texts and the rest:
// BuildHudTexts makes the canvas with both sides' score texts, BuildHud the rest on it. Nothing
// here is bound or connected; Level2Bindings and Level2Scene do that.

#include <array>

#include "scenes/Level2Side.h"

namespace eng {
class Button;
class Object;
class World;
}  // namespace eng

namespace swapline::level2 {

struct HudTexts {
    eng::Object* Canvas = nullptr;
    SideTexts Player;  // ScoreText, BigScoreText, PlusTextLeft, PlusTextRight
    SideTexts Bot;     // ScoreText2, BigScoreText2, PlusTextLeft2, PlusTextRight2
};
HudTexts BuildHudTexts(eng::World& world);

// One side's hearts, and the groups its extra hearts and shields are made in.
struct SideHearts {
    std::array<eng::Object*, 3> Hearts{};
    eng::Object* HeartGp = nullptr;
    eng::Object* ShieldGp = nullptr;
};

struct Hud {
    SideHearts Player;
    SideHearts Bot;
    eng::Object* StartText = nullptr;
    eng::Object* IncreaseRatioText = nullptr;
    eng::Object* BotIncreaseRatioText = nullptr;  // recoloured with the computer's labels, never shown
    eng::Object* ParticlePos = nullptr;
    eng::Object* SliderGroup = nullptr;
    eng::Object* Slider = nullptr;
    eng::Button* SpeedButton = nullptr;
    eng::Button* EyeButton = nullptr;
};
Hud BuildHud(eng::World& world, eng::Object& canvas);

}  // namespace swapline::level2
