#pragma once
// The single run's interface on the canvas "Canvas": the score texts the pair writes to, the
// hearts, extra hearts and shields at the top left, the score colour bar at the top right, the pause
// button, the countdown's text, the speed button with its gauge and the tutorial's hand, and the
// orange fight's fire buttons, energy bars and reward icons.
//
// Built in two calls, as the pair stands in the hierarchy between the score texts and the rest:
// BuildHudTexts makes the canvas with the score texts, BuildHud the rest on it. Nothing here is bound
// or connected; Level1Bindings and Level1Scene do that.

#include <array>
#include <vector>

#include "run/OrangeFight.h"

namespace eng {
class Button;
class Image;
class Object;
class World;
}  // namespace eng

namespace swapline::level1 {

struct HudTexts {
    eng::Object* Canvas = nullptr;
    eng::Object* ScoreText = nullptr;
    eng::Object* BigScoreText = nullptr;
    eng::Object* PlusTextLeft = nullptr;
    eng::Object* PlusTextRight = nullptr;
};
HudTexts BuildHudTexts(eng::World& world);

// The colour bar's segments, purple to orange.
inline constexpr int ColorBarSegments = 4;

// A fire button of the orange fight and the end it fires from (OrangeFight::FarEnd or NearEnd).
struct FireButton {
    eng::Button* Button = nullptr;
    int End = 0;
};

struct Hud {
    std::array<eng::Object*, 3> Hearts{};
    eng::Object* HeartGp = nullptr;
    eng::Object* ShieldGp = nullptr;
    eng::Object* ColorBar = nullptr;
    std::array<eng::Image*, ColorBarSegments> ColorBarImages{};
    std::array<eng::Object*, ColorBarSegments> ColorBarParticlePos{};  // where each segment's burst shows
    eng::Button* PauseButton = nullptr;
    eng::Object* StartText = nullptr;
    eng::Object* IncreaseRatioText = nullptr;
    eng::Object* ParticlePos = nullptr;
    eng::Object* SliderGroup = nullptr;
    eng::Object* Slider = nullptr;
    eng::Button* SpeedButton = nullptr;
    eng::Object* HandImage = nullptr;
    std::array<FireButton, 2> FireButtons{};
    std::vector<eng::Object*> FightButtons;  // the fire buttons' objects, far end first
    std::array<eng::Image*, 2> EnergyBars{};  // by end
    std::array<eng::Object*, OrangeFight::RewardKinds> RewardItems{};
};
Hud BuildHud(eng::World& world, eng::Object& canvas);

}  // namespace swapline::level1
