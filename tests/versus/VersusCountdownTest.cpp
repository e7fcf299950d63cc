// Both countdowns: 4.8 s each, the player's with its text, sounds and camera state, and the speeds
// each side takes at "GO".
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

// Steps a race through its opening second by second and reads both sides' fields by name after the
// same steps. Times add up within a test, so each check depends on the runs before it. The
// parameterized suite starts one race per GoSpeeds row and compares the speeds once the countdown
// is over, while the last test begins with the race already running. The player's speeds are
// negative because its track moves toward the pair; the computer's are positive because its pair
// itself moves forward.
class VersusCountdownTest : public Level2Fixture {};

TEST_F(VersusCountdownTest, ThePlayersCountdownShowsItsTextAndBothSidesStartTogether) {
    StartRace("Easy");
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(Dump()["anims"]["Main Camera"], "Camera First State lvl 2 Animation");
    EXPECT_TRUE(FieldBool("Spawner2.IsStartTime"));
    EXPECT_TRUE(FieldBool("Spawner3.IsStartTime"));
    ASSERT_TRUE(Run(1));
    EXPECT_EQ(Text("StartText"), "3");
    EXPECT_TRUE(Played("Timer"));
    ASSERT_TRUE(Run(1));
    EXPECT_EQ(Text("StartText"), "2");
    ASSERT_TRUE(Run(1));
    EXPECT_EQ(Text("StartText"), "1");
    ASSERT_TRUE(Run(1));
    EXPECT_EQ(Text("StartText"), "GO");
    EXPECT_EQ(FieldFloat("CameraController2.speed"), 0.0f);
    EXPECT_EQ(FieldFloat("CameraController3.speed"), 0.0f);
    ASSERT_TRUE(Run(0.75));
    // Four one-second runs plus 0.75 s and the first frame come just short of 4.8 s, so the
    // countdown still holds; the next 0.1 s carries it past the end.
    EXPECT_TRUE(FieldBool("Spawner3.IsStartTime"));
    ASSERT_TRUE(Run(0.1));
    EXPECT_FALSE(Shown("StartText"));
    EXPECT_FALSE(FieldBool("Spawner2.IsStartTime"));
    EXPECT_FALSE(FieldBool("Spawner3.IsStartTime"));
    EXPECT_EQ(FieldFloat("CameraController2.speed"), -0.12f);
    EXPECT_EQ(FieldFloat("CameraController3.speed"), 0.12f);
    EXPECT_TRUE(Played("Music"));
}

// What each side runs at from "GO", by the hardship level and the speed button.
struct GoSpeeds {
    const char* Name;
    const char* Hardship;
    bool HoldSpeedButton;
    float Player, Bot;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const GoSpeeds& c, std::ostream* os) { *os << c.Name; }

class VersusGoSpeedsTest : public VersusCountdownTest, public ::testing::WithParamInterface<GoSpeeds> {};

TEST_P(VersusGoSpeedsTest, EachSideTakesItsSpeedAtGo) {
    const GoSpeeds go = GetParam();
    StartRace(go.Hardship);
    ASSERT_TRUE(Run(2));
    if (go.HoldSpeedButton) {
        ASSERT_TRUE(Hold("CameraController2.SpeedUp"));
        // Only noted during the countdown.
        ASSERT_TRUE(Frames(1));
        EXPECT_TRUE(FieldBool("Spawner2.HaveToIncrease"));
        EXPECT_EQ(FieldFloat("CameraController2.speed"), 0.0f);
    }
    // Two seconds have already run, so this ends about 0.1 s after the countdown: 4.8 - 2 + 0.1 =
    // 2.9 s more.
    ASSERT_TRUE(Run(CountdownSeconds - 2 + 0.1));
    EXPECT_EQ(FieldFloat("CameraController2.speed"), go.Player);
    EXPECT_EQ(FieldFloat("CameraController3.speed"), go.Bot);
    // The noted press is used up at the start: the flag is clear in every row, and only a held
    // button leaves the boost on.
    EXPECT_FALSE(FieldBool("Spawner2.HaveToIncrease"));
    EXPECT_EQ(FieldBool("Activations2.IsSpeedingUp"), go.HoldSpeedButton);
}

// Holding the button doubles only the player's speed, from -0.12 to -0.24. The names become test
// names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Starts, VersusGoSpeedsTest,
                         ::testing::Values(GoSpeeds{"Easy", "Easy", false, -0.12f, 0.12f},
                                           GoSpeeds{"Medium", "Medium", false, -0.12f, 0.24f},
                                           GoSpeeds{"Hard", "Hard", false, -0.12f, 0.24f},
                                           GoSpeeds{"EasyHeldButton", "Easy", true, -0.24f, 0.12f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(VersusCountdownTest, TheSpeedButtonMovesThePlayersTrackOnlyOutsideTheCountdown) {
    StartRunning("Easy");
    ASSERT_TRUE(Hold("CameraController2.SpeedUp"));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldFloat("CameraController2.speed"), -0.24f);
    EXPECT_EQ(FieldInt("PlayerMovement2.TouchIndex"), 1);
    // The computer's track keeps its own speed.
    EXPECT_EQ(FieldFloat("CameraController3.speed"), 0.12f);
    ASSERT_TRUE(Release("CameraController2.SpeedUp"));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldFloat("CameraController2.speed"), -0.12f);
    EXPECT_EQ(FieldInt("PlayerMovement2.TouchIndex"), 0);
}

}  // namespace
}  // namespace swapline::testing
