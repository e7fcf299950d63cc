#pragma once
// What the computer's side of the versus run switches on and off (scene "Level 2"): the hardship
// level chosen in the menu ("HardshipLevel"), which decides whether the computer's gauge runs, how
// high its ratio may rise and what a win pays the player; the computer's gauge itself, which runs
// on its own and shows nothing; and the computer's hearts, shields, ratio labels, fast run and
// magnet effect.

#include "run/Activations.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class ActivationsOf<BotSide>;

class Activations3 final : public ActivationsOf<BotSide> {
    ENG_COMPONENT(Activations3)
public:
    // Owned here (SideFields): points per right cube on the computer's track.
    static constexpr auto& ScoreRatio2 = ScoreRatio;

    // The computer's gauge obeys the copy of ScoreRatio_Max taken at start.
    int ScoreRatio_Max2 = 0;
    float FillStep2 = 0.005f;
    float BotSliderFillAmount = 0;

    void Start() override;

    // At the end of the computer's countdown on "Medium" and "Hard": the computer speeds up and its
    // gauge starts.
    void BotFillSpeedSlider();

private:
    void SetHardshipLevel();
};

}  // namespace swapline
