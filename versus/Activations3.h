#pragma once
// The computer's activations (scene "Level 2", the bot's track): its heart and shield icons, drawn
// from the same saved counts as the player's, its ratio labels, its fast run and magnet effect, and
// the hardship level chosen in the menu, which sets how far the computer's own gauge raises its
// ratio and what a win over it pays.
//
// What it must guarantee:
// - The hardship level is applied once, at start, from the level the menu handed over for this
//   race or else the saved "HardshipLevel" (HardshipChoice): "Easy" keeps the gauge idle (the ratio
//   stays 1) and pays 200; "Medium" lets it rise once, to 2, and pays 300; "Hard" lets it rise as far
//   as the player's own upgrade ("SpeedUpMaxNum"), at most four times, and pays 500. Any other text
//   leaves the class-wide settings as an earlier run left them.
// - The gauge runs from the end of the computer's countdown on (BotFillSpeedSlider), one tick of
//   FillStep2 every 0.1 s, with the player's gauge's rise rule; nothing is drawn. It stops for good
//   at its maximum, when the computer's run is lost or when the race has ended, and is never reset
//   during a run.

#include "run/Activations.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class ActivationsOf<BotSide>;

class Activations3 final : public ActivationsOf<BotSide> {
    ENG_COMPONENT(Activations3)
public:
    // Owned here (SideFields): points per right cube on the computer's track.
    static constexpr eng::ClassField<int>& ScoreRatio2 = ScoreRatio;

    // The copy of ScoreRatio_Max that the gauge obeys, taken at start.
    int ScoreRatio_Max2 = 0;
    // Fill per tick; never reset during a run.
    float FillStep2 = 0.005f;
    float BotSliderFillAmount = 0;

    void Awake() override;
    void Start() override;
    // The gauge's fill, step and ceilings, and which icons show.
    void WriteState(eng::StateWriter& out) const override;

    // The end of the computer's countdown starts its gauge.
    void BotFillSpeedSlider();

private:
    void SetHardshipLevel();
    eng::Sequence HidenBotFillSpeedSlider();
};

}  // namespace swapline
