// The computer's hardship level in scene "Level 2": what each level sets, the computer's ratio as
// its gauge runs from the end of its countdown, the diamonds a win pays, and the gauge's stops.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/versus/ScoringFixture.h"

namespace swapline::testing {
namespace {

// The computer's ratio at given seconds after its countdown.
struct RatioAt {
    // Counted from the end of the countdown, not from the previous entry, so a list of these must
    // be in rising order.
    double Seconds;
    int Ratio;
};

struct Level {
    // Names the test case, so it must be unique and hold no spaces; Text is the level handed to
    // the race, and two rows share "Hard".
    const char* Name;
    const char* Text;
    int SpeedUpMax;  // the player's own upgrade
    bool FastRun;
    // The ceiling of the computer's ratio. With 0, as on Easy, the ratio stays at 1; on Hard it
    // equals the player's own SpeedUpMax, 6 or 3 here.
    int RatioMax;
    int Reward;
    std::vector<RatioAt> Ratios;
};

// GoogleTest finds this by argument type and prints the name for a failing case instead of the
// struct's raw bytes.
void PrintTo(const Level& c, std::ostream* os) { *os << c.Name; }

class HardshipLevels : public ScoringFixture, public ::testing::WithParamInterface<Level> {};

TEST_P(HardshipLevels, SetTheBotsGaugeItsRatioOverTimeAndTheReward) {
    const Level& level = GetParam();
    StartRace(level.Text, level.SpeedUpMax);

    // Read before the countdown runs: the level's settings are already in place once the scene has
    // started.
    EXPECT_EQ(FieldBool("Spawner3.FastRun"), level.FastRun);
    EXPECT_EQ(activations3->ScoreRatio_Max2, level.RatioMax);
    EXPECT_EQ(FieldInt("SceneManager2.RewardedCoinNum"), level.Reward);
    ASSERT_TRUE(Run(CountdownSeconds));
    double at = 0;
    for (const RatioAt& step : level.Ratios) {
        // Runs just the time since the last check: for 19 and then 21 it runs 19 s, then 2 s.
        ASSERT_TRUE(Run(step.Seconds - at));
        at = step.Seconds;
        EXPECT_EQ(FieldInt("Activations3.ScoreRatio2"), step.Ratio) << "at " << step.Seconds << " s";
    }
}

// On Hard the rises fall at about 20.1, 45.1, 78.5 and 128.6 s, so checks stand just before and
// after each. The capped rows run on past the next rise: 120 s on Medium, and 90 s with an upgrade
// of 3, where an upgrade of 6 would already give 4.
INSTANTIATE_TEST_SUITE_P(
    Each, HardshipLevels,
    ::testing::Values(
        Level{"Easy", "Easy", 6, false, 0, 200, {{30, 1}, {120, 1}}},
        Level{"Medium", "Medium", 6, true, 2, 300, {{19, 1}, {21, 2}, {120, 2}}},
        // The four rises of a held gauge: 201, 250, 334 and 501 ticks of 0.1 s.
        Level{"HardFollowsTheUpgrade",
              "Hard",
              6,
              true,
              6,
              500,
              {{19, 1}, {21, 2}, {44, 2}, {46, 3}, {77, 3}, {80, 4}, {128, 4}, {130, 5}, {160, 5}}},
        Level{"HardWithASmallUpgrade", "Hard", 3, true, 3, 500, {{21, 2}, {44, 2}, {46, 3}, {90, 3}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ScoringFixture, AnUnknownLevelKeepsWhatTheRaceBeforeSet) {
    StartRace("Hard");
    ASSERT_TRUE(FieldBool("Spawner3.FastRun"));
    // Only the level is rewritten between the two loads, so whatever still matches Hard afterwards
    // was carried over from the first race.
    Store().SetString(keys::HardshipLevel, "Nightmare");
    LoadScene("Level 2");
    ASSERT_TRUE(Frames(2));
    EXPECT_TRUE(FieldBool("Spawner3.FastRun"));
    EXPECT_EQ(FieldInt("SceneManager2.RewardedCoinNum"), 500);
    EXPECT_EQ(Component<Activations3>("GameController3").ScoreRatio_Max2, 0) << "the ceiling is not kept";
}

TEST_F(ScoringFixture, TheBotsGaugeStopsAtItsMaximumAndKeepsItsFill) {
    StartRace("Medium");
    // The first rise comes about 20.1 s after the countdown, and Medium's ceiling is 2, so at 21 s
    // the gauge has just reached its maximum.
    ASSERT_TRUE(Run(CountdownSeconds + 21));
    ASSERT_EQ(FieldInt("Activations3.ScoreRatio2"), 2);
    const float fill = activations3->BotSliderFillAmount;
    EXPECT_GE(fill, 1.0f) << "at the maximum the gauge stays full";
    ASSERT_TRUE(Run(5));
    EXPECT_EQ(activations3->BotSliderFillAmount, fill);
}

TEST_F(ScoringFixture, TheBotsGaugeStopsForGoodWhenTheBotsRaceIsLost) {
    StartRace("Hard");
    // Well before the first rise, so the gauge is partly filled and still moving.
    ASSERT_TRUE(Run(CountdownSeconds + 5));
    const float running = activations3->BotSliderFillAmount;
    EXPECT_GT(running, 0.0f);
    ASSERT_TRUE(SetField("SceneManager3.Lifes", "0"));
    ASSERT_TRUE(Run(1));
    ASSERT_TRUE(FieldBool("SceneManager3.IsGameover"));
    // Sampled only once the loss is confirmed, as the gauge may still move until the empty hearts
    // are noticed.
    const float stopped = activations3->BotSliderFillAmount;
    ASSERT_TRUE(Run(5));
    EXPECT_EQ(activations3->BotSliderFillAmount, stopped);
    EXPECT_EQ(FieldInt("Activations3.ScoreRatio2"), 1);
}

// After a fast run the bot returns to its fast speed once its gauge has run, else to its slow one.
struct AfterFastRun {
    const char* Name;
    const char* Level;
    const char* Speed;
};

void PrintTo(const AfterFastRun& c, std::ostream* os) { *os << c.Name; }

class BotFastRunReset : public ScoringFixture, public ::testing::WithParamInterface<AfterFastRun> {};

TEST_P(BotFastRunReset, ReturnsToTheSpeedItsGaugeLeftIt) {
    StartRace(GetParam().Level);
    // One second is enough to set the gauge going on Medium, while on Easy it stays idle; that
    // difference decides the speed after the reset.
    ASSERT_TRUE(Run(CountdownSeconds + 1));
    activations3->FastRunSet();
    EXPECT_TRUE(FieldBool("Activations3.IsInFastRun"));
    EXPECT_EQ(FieldFloat("CameraController3.speed"), FieldFloat("CameraController3.VeryFastSpeed"));
    activations3->FastRunReset();
    EXPECT_FALSE(FieldBool("Activations3.IsInFastRun"));
    // The parameter names a field, not a number, so the expected speed is read from the same
    // controller.
    EXPECT_EQ(FieldFloat("CameraController3.speed"), FieldFloat(GetParam().Speed));
}

INSTANTIATE_TEST_SUITE_P(ByLevel, BotFastRunReset,
                         ::testing::Values(AfterFastRun{"GaugeRan", "Medium", "CameraController3.FastSpeed"},
                                           AfterFastRun{"GaugeIdle", "Easy", "CameraController3.SlowSpeed"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace swapline::testing
