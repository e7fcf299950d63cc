// The lane markers on the tracks of scene "Level 2": the computer's pair, swapped by nothing else,
// takes every cube with the runner of its colour at each of its speeds; the player's pair does the
// same during the auto-run, and ignores the markers otherwise. (A special runner takes every cube;
// ComputerHeartsTest.cpp races the computer's pair with its own.)
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

struct BotSpeed {
    const char* Name;
    const char* Speed;
    // The computer's ratio: at 2 its extra cubes come twice as often.
    const char* Ratio;
};

void PrintTo(const BotSpeed& speed, std::ostream* os) {
    *os << speed.Name << " (" << speed.Speed << ", ratio " << speed.Ratio << ")";
}

class LaneMarkerSteeringTest : public Level2Fixture, public ::testing::WithParamInterface<BotSpeed> {};

// Five minutes: long enough for some hundred extra cubes, each laid wherever the score's tens fall.
TEST_P(LaneMarkerSteeringTest, TheComputersPairLosesNoHeartOverFiveMinutesOfGroups) {
    StartRunning("Easy");
    KeepSpecialRunnersAway();
    // The player's pair steers itself too, so that the race goes on.
    ASSERT_TRUE(SetField("PlayerMovement2.IsOnAutoRun", "true"));
    ASSERT_TRUE(SetField("CameraController3.speed", GetParam().Speed));
    ASSERT_TRUE(SetField("Activations3.ScoreRatio2", GetParam().Ratio));
    ASSERT_TRUE(Run(300));
    EXPECT_EQ(FieldInt("SceneManager3.Lifes"), 3);
    EXPECT_EQ(FieldInt("SceneManager2.Lifes"), 3);
    EXPECT_FALSE(FieldBool("SceneManager3.IsGameover"));
    // It passed many groups, each swap exchanging the words of its order.
    EXPECT_GT(FieldInt("SceneManager3.Score"), 300);
    EXPECT_GT(FieldInt("SceneManager2.Score"), 300);
}

INSTANTIATE_TEST_SUITE_P(Speeds, LaneMarkerSteeringTest,
                         // (The very fast speed comes only with the black runner, which takes every cube.)
                         ::testing::Values(BotSpeed{"Slow", "0.12", "1"}, BotSpeed{"Fast", "0.24", "1"},
                                           BotSpeed{"FastRatioTwo", "0.24", "2"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The computer's own special runners: its magnet pulls cubes out of their rows, and the markers
// must stay where they stand. At the slow speed the computer's pair stands still in the world, so a
// pulled cube swings through it again and again.
class OwnSpecialRunnersTest : public Level2Fixture {};

TEST_F(OwnSpecialRunnersTest, TheComputersMagnetLeavesTheMarkersInPlace) {
    StartRunning("Easy");
    KeepSpecialRunnersAwayOn<PlayerSide>(OnController<Activations2>("GameController2"));
    ASSERT_TRUE(SetField("PlayerMovement2.IsOnAutoRun", "true"));
    bool wasGreen = false;
    for (int second = 0; second < 300; ++second) {
        ASSERT_TRUE(Run(1));
        wasGreen = wasGreen || FieldBool("SceneManager3.MagnetIsOn");
    }
    EXPECT_TRUE(wasGreen) << "the computer's magnet ran";
    EXPECT_EQ(FieldInt("SceneManager3.Lifes"), 3);
    EXPECT_FALSE(FieldBool("SceneManager3.IsGameover"));
}

class PlayerMarkerTest : public Level2Fixture {};

TEST_F(PlayerMarkerTest, WithoutTheAutoRunThePlayersPairIgnoresTheMarkers) {
    StartRunning("Easy");
    ASSERT_TRUE(Run(40));
    // No tap, no swap: the order never changed, and wrong cubes cost hearts.
    EXPECT_EQ(FieldText("PlayerMovement2.State"), "B R");
    EXPECT_LT(FieldInt("SceneManager2.Lifes") + (FieldBool("SceneManager2.IsGameover") ? -10 : 0), 3);
}

}  // namespace
}  // namespace swapline::testing
