// The speed-up gauge and the score ratio in scene "Level 1": the ticks of the 32-bit gauge and its
// rises, the limit of four rises and the stop at the saved maximum, the press and release during
// the countdown and after the loss, the ratio labels and their colours, and the fast run's speed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/Activations.h"
#include "run/CameraController.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

class SpeedGaugeTest : public Level1Fixture {
protected:
    // Past "GO" with that highest ratio. The track then stands still, so that no cube ends a run
    // that holds the speed button for minutes.
    void StartRunningWith(int speedUpMax) {
        StartRun();
        Store().SetInt(keys::SpeedUpMaxNum, speedUpMax);
        LoadScene("Level 1");
        ASSERT_TRUE(Run(CountdownSeconds + 0.1));
    }
    void HoldStill() {
        ASSERT_TRUE(Hold("SpeedButton"));
        ASSERT_TRUE(Frames(1));
        ASSERT_TRUE(SetField("CameraController.speed", "0"));
    }
    Activations& Gauge() { return Controller<Activations>(); }
    eng::Image& Fill() { return *Gauge().SpeedSlider; }

    // Plays frame by frame until the ratio has risen `rises` times or `maxFrames` ran; returns the
    // number of gauge ticks (frames in which the fill changed) that each fill took. The press's own
    // tick, in the frame that saw it, counts.
    std::vector<int> TicksPerRise(int rises, int maxFrames) {
        std::vector<int> ticks;
        int counted = Activations::SpeedSliderAmount > 0 ? 1 : 0;
        int ratio = Activations::ScoreRatio;
        float amount = Activations::SpeedSliderAmount;
        for (int frame = 0; frame < maxFrames && static_cast<int>(ticks.size()) < rises; ++frame) {
            if (!Frames(1)) break;
            if (Activations::ScoreRatio != ratio) {
                ticks.push_back(counted);
                counted = 0;
                ratio = Activations::ScoreRatio;
            }
            if (Activations::SpeedSliderAmount != amount) ++counted;
            amount = Activations::SpeedSliderAmount;
        }
        return ticks;
    }
};

// ---- rises and their limit ------------------------------------------------------------------------

TEST_F(SpeedGaugeTest, AHeldPressRisesFourTimesAtItsFourFillsAndThenFillsPastFull) {
    StartRunningWith(6);
    HoldStill();
    EXPECT_TRUE(Shown("SpeedUpSliderGP"));

    // 0.005 less 0.001 at each rise, in 32-bit floats: the fourth rise leaves the step just below
    // 0.001, which raises no more, although "SpeedUpMaxNum" would allow 6.
    EXPECT_EQ(TicksPerRise(4, 80000), (std::vector<int>{201, 250, 334, 501}));
    EXPECT_EQ(FieldInt("Activations.ScoreRatio"), 5);
    EXPECT_LT(Gauge().FillStep, 0.001f);
    EXPECT_GT(Gauge().FillStep, 0.0009f);
    EXPECT_EQ(Text("PlusTextLeft"), "+5");
    EXPECT_EQ(Text("PlusTextRight"), "+5");

    // Still below the maximum, the gauge ticks on and grows past full without a rise.
    ASSERT_TRUE(SetField("Activations.SpeedSliderAmount", "0.9995"));
    ASSERT_TRUE(Run(1));
    EXPECT_GT(FieldFloat("Activations.SpeedSliderAmount"), 1.005f);
    EXPECT_FLOAT_EQ(Fill().FillAmount(), 1);
    EXPECT_EQ(Dump()["state"]["Activations"]["SpeedSlider"], 1) << "the drawn fill stops at full";
    EXPECT_EQ(FieldInt("Activations.ScoreRatio"), 5);
}

TEST_F(SpeedGaugeTest, TheRiseToTheMaximumLeavesTheGaugeFullAndStopsIt) {
    struct Case {
        int SpeedUpMax;
        std::vector<int> Ticks;
    };
    for (const Case& c : {Case{2, {201}}, Case{3, {201, 250}}}) {
        StartRunningWith(c.SpeedUpMax);
        HoldStill();
        TakeAudio();
        EXPECT_EQ(TicksPerRise(static_cast<int>(c.Ticks.size()), 40000), c.Ticks) << c.SpeedUpMax;
        EXPECT_EQ(FieldInt("Activations.ScoreRatio"), c.SpeedUpMax);
        EXPECT_TRUE(Played("IncreaseScoreRatio"));
        // The rise shows the large label and three bursts (centre and both labels) for 2 s.
        EXPECT_EQ(Text("IncreasePlusRatioText"), "+" + std::to_string(c.SpeedUpMax));
        EXPECT_TRUE(Gauge().RatioUpParticle && Gauge().RatioUpParticle2 && Gauge().RatioUpParticle3);
        EXPECT_EQ(Gauge().RatioUpParticle2->Parent()->Name(), "PlusTextLeft");

        const float full = FieldFloat("Activations.SpeedSliderAmount");
        EXPECT_GE(full, 1.0f);
        ASSERT_TRUE(Run(2.1));
        EXPECT_EQ(FieldFloat("Activations.SpeedSliderAmount"), full) << "no tick after the maximum";
        EXPECT_FLOAT_EQ(Fill().FillAmount(), 1);
        EXPECT_EQ(Text("PlusTextLeft"), "+" + std::to_string(c.SpeedUpMax));
        EXPECT_FALSE(Shown("IncreasePlusRatioText"));
        EXPECT_FALSE(Gauge().RatioUpParticle || Gauge().RatioUpParticle2 || Gauge().RatioUpParticle3);
        ASSERT_TRUE(Release("SpeedButton"));
    }
}

// ---- press and release ----------------------------------------------------------------------------

TEST_F(SpeedGaugeTest, APressDuringTheCountdownWaitsForGoAndAReleaseThenCancelsIt) {
    struct Case {
        const char* Name;
        bool ReleaseBeforeGo;
        float SpeedAfterGo;
        bool GaugeAfterGo;
    };
    const Case cases[] = {{"held through GO", false, -0.24f, true}, {"released before GO", true, -0.12f, false}};
    for (const Case& c : cases) {
        StartRun();
        ASSERT_TRUE(Run(1.5));
        Controller<Activations>().HandImage->SetActive(true);
        ASSERT_TRUE(Hold("SpeedButton"));
        ASSERT_TRUE(Frames(1));
        EXPECT_TRUE(FieldBool("Activations.IsSpeedingUp")) << c.Name;
        EXPECT_TRUE(FieldBool("Spawner.HaveToIncrease")) << c.Name;
        EXPECT_FALSE(Shown("HandImage")) << c.Name;
        EXPECT_FALSE(Shown("SpeedUpSliderGP")) << "the gauge waits for GO: " << c.Name;
        EXPECT_EQ(FieldFloat("Activations.SpeedSliderAmount"), 0) << c.Name;
        if (c.ReleaseBeforeGo) {
            ASSERT_TRUE(Release("SpeedButton"));
            ASSERT_TRUE(Frames(1));
            EXPECT_FALSE(FieldBool("Spawner.HaveToIncrease")) << c.Name;
        }
        ASSERT_TRUE(Run(CountdownSeconds));
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), c.SpeedAfterGo) << c.Name;
        EXPECT_EQ(Shown("SpeedUpSliderGP"), c.GaugeAfterGo) << c.Name;
        EXPECT_EQ(FieldFloat("Activations.SpeedSliderAmount") > 0, c.GaugeAfterGo) << c.Name;
        if (!c.ReleaseBeforeGo) {
            ASSERT_TRUE(Release("SpeedButton"));
        }
    }
}

TEST_F(SpeedGaugeTest, AReleaseResetsTheGaugeExceptAfterTheRunIsLost) {
    struct Case {
        const char* Name;
        bool Lost;
        int RatioAfter;
        bool GaugeShownAfter;
    };
    for (const Case& c : {Case{"running", false, 1, false}, Case{"lost", true, 2, true}}) {
        StartRunningWith(3);
        HoldStill();
        // A nearly full gauge rises at its next tick.
        ASSERT_TRUE(SetField("Activations.SpeedSliderAmount", "0.999"));
        ASSERT_TRUE(Run(0.25));
        ASSERT_EQ(FieldInt("Activations.ScoreRatio"), 2) << c.Name;
        const float amount = FieldFloat("Activations.SpeedSliderAmount");
        const float step = Gauge().FillStep;
        if (c.Lost) LoseLastHeart(40);
        ASSERT_TRUE(Release("SpeedButton"));
        ASSERT_TRUE(Frames(1));

        EXPECT_FALSE(FieldBool("Activations.IsSpeedingUp")) << c.Name;
        EXPECT_EQ(FieldInt("Activations.ScoreRatio"), c.RatioAfter) << c.Name;
        EXPECT_EQ(Text("PlusTextLeft"), "+" + std::to_string(c.RatioAfter)) << c.Name;
        EXPECT_EQ(Shown("SpeedUpSliderGP"), c.GaugeShownAfter) << c.Name;
        if (c.Lost) {
            EXPECT_GE(FieldFloat("Activations.SpeedSliderAmount"), amount) << "kept as it was";
            EXPECT_EQ(Gauge().FillStep, step);
        } else {
            EXPECT_EQ(FieldFloat("Activations.SpeedSliderAmount"), 0);
            EXPECT_EQ(Fill().FillAmount(), 0);
            EXPECT_EQ(Gauge().FillStep, 0.005f);
        }
        // Nothing ticks any more.
        const float after = FieldFloat("Activations.SpeedSliderAmount");
        ASSERT_TRUE(Run(0.5));
        EXPECT_EQ(FieldFloat("Activations.SpeedSliderAmount"), after) << c.Name;
    }
}

// ---- colours --------------------------------------------------------------------------------------

TEST_F(SpeedGaugeTest, TheGaugeBlendsTowardTheNextRatiosColourAsItFills) {
    StartRunningWith(6);
    const std::vector<eng::Color> palette = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Gauge().SpeedUpColors = palette;
    HoldStill();
    // One tick: ratio 1, fill 0.005 of the way from the first colour to the second.
    EXPECT_EQ(Fill().Tint, eng::Color::Lerp(palette[0], palette[1], 0.005f));
    // At a ratio of the palette's length or more, the last colour.
    ASSERT_TRUE(SetField("Activations.ScoreRatio", "3"));
    ASSERT_TRUE(Run(0.1));
    EXPECT_EQ(Fill().Tint, palette[2]);
    ASSERT_TRUE(Release("SpeedButton"));
}

TEST_F(SpeedGaugeTest, TheLabelsTakeTheRatiosColourInEightBitsRoundingHalvesToEven) {
    StartRunningWith(6);
    // 126.5 / 255 and 124.5 / 255 are exact halves in 8 bits: they round down to the even 126 and
    // 124; 127.5 / 255 rounds up to 128.
    const float half126 = 126.5f / 255.0f, half124 = 124.5f / 255.0f, half127 = 127.5f / 255.0f;
    ASSERT_EQ(half126 * 255.0f, 126.5f);
    ASSERT_EQ(half124 * 255.0f, 124.5f);
    ASSERT_EQ(half127 * 255.0f, 127.5f);
    const std::vector<eng::Color> palette = {{half126, 0.2f, 1.7f},  {half124, 0, 0},  {0, half127, 0},
                                             {0, 0, half126},        {0.1f, 0.1f, 0.1f}, {-0.5f, 1, 0.5f}};
    Gauge().SpeedUpColors = palette;
    struct Case {
        int Ratio;
        eng::Color Label;
    };
    // Entry r-1 for ratio r, but from r = n-1 on the last entry (n = 6): ratio 5 already takes it.
    const Case cases[] = {
        {1, {126 / 255.0f, 51 / 255.0f, 1, 1}},
        {2, {124 / 255.0f, 0, 0, 1}},
        {3, {0, 128 / 255.0f, 0, 1}},
        {4, {0, 0, 126 / 255.0f, 1}},
        {5, {0, 1, 128 / 255.0f, 1}},
        {6, {0, 1, 128 / 255.0f, 1}},
    };
    // Released while the run is lost, the gauge keeps the ratio and recolours the labels.
    ASSERT_TRUE(SetField("SceneManager.IsGameover", "true"));
    for (const Case& c : cases) {
        ASSERT_TRUE(SetField("Activations.ScoreRatio", std::to_string(c.Ratio)));
        Gauge().ResetSpeedSlider();
        for (const char* label : {"PlusTextLeft", "PlusTextRight"}) {
            const eng::Color colour = Find(label)->Get<eng::Text>()->TextColor;
            EXPECT_EQ(colour, c.Label) << label << " at ratio " << c.Ratio;
        }
        EXPECT_EQ(Gauge().IncreasePlusRatioText->TextColor, c.Label) << c.Ratio;
        EXPECT_EQ(Text("PlusTextLeft"), "+" + std::to_string(c.Ratio));
    }
}

TEST_F(SpeedGaugeTest, TheRatioLabelsKeepTheirColourWhenGoSetsTheGaugeBack) {
    StartRun();
    ASSERT_TRUE(Run(1));
    const eng::Color before = Find("PlusTextLeft")->Get<eng::Text>()->TextColor;
    ASSERT_TRUE(Run(CountdownSeconds));
    for (const char* label : {"PlusTextLeft", "PlusTextRight"}) {
        const eng::Color after = Find(label)->Get<eng::Text>()->TextColor;
        // "GO" recolours them in 8 bits per channel: no more than half a step from the first colour.
        const std::pair<float, float> channels[] = {{before.r, after.r}, {before.g, after.g}, {before.b, after.b}};
        for (auto [was, is] : channels) EXPECT_NEAR(was, is, 0.5f / 255.0f) << label;
    }
}

// ---- the fast run ---------------------------------------------------------------------------------

TEST_F(SpeedGaugeTest, TheFastRunsEndChoosesTheSpeedByTheGauge) {
    struct Case {
        const char* Name;
        bool Held;
        float SpeedAfter;
    };
    for (const Case& c : {Case{"held", true, -0.24f}, Case{"not held", false, -0.12f}}) {
        StartRunningWith(2);
        if (c.Held) {
            ASSERT_TRUE(Hold("SpeedButton"));
        }
        ASSERT_TRUE(Frames(1));
        Gauge().FastRunSet();
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.86f) << c.Name;
        // Pressed or released during the fast run, the button changes only what the gauge knows.
        ASSERT_TRUE(c.Held ? Release("SpeedButton") : Hold("SpeedButton"));
        ASSERT_TRUE(Frames(1));
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.86f) << c.Name;
        ASSERT_TRUE(c.Held ? Hold("SpeedButton") : Release("SpeedButton"));
        ASSERT_TRUE(Frames(1));
        Gauge().FastRunReset();
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), c.SpeedAfter) << c.Name;
        EXPECT_FALSE(FieldBool("Activations.IsInFastRun"));
        if (c.Held) {
            ASSERT_TRUE(Release("SpeedButton"));
        }
    }
}

TEST_F(SpeedGaugeTest, ASecondPressWhileTheGaugeFillsKeepsOneGauge) {
    StartRunningWith(6);
    HoldStill();
    ASSERT_TRUE(Run(2));
    // Pressed again while it fills (as a second press without a release would): one gauge still.
    Gauge().IncreaseSpeedSlider();
    Gauge().IncreaseSpeedSlider();
    const float before = FieldFloat("Activations.SpeedSliderAmount");
    ASSERT_TRUE(Run(2));
    EXPECT_NEAR(FieldFloat("Activations.SpeedSliderAmount") - before, 20 * Gauge().FillStep,
                1.5f * Gauge().FillStep)
        << "one tick of 0.1 s at a time";
}

}  // namespace
}  // namespace swapline::testing
