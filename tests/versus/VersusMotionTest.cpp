// The two pairs' forward motion: the player's track moves toward the pair as in the single run; the
// computer's pair moves by the track's motion plus its own, with positive speeds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "run/CameraController.h"
#include "tests/versus/Level2Fixture.h"
#include "versus/CameraController3.h"

namespace swapline::testing {
namespace {

class VersusMotionTest : public Level2Fixture {
protected:
    // One fixed step of a side at a speed and ratio, as the game computes it.
    static float Step(float ratio, float speed) { return ratio * TrackStepOf(speed); }
};

struct FirstSpeeds {
    const char* Owner;
    float Fast, Slow, VeryFast;
};

void PrintTo(const FirstSpeeds& c, std::ostream* os) { *os << c.Owner; }

class VersusSpeedsTest : public VersusMotionTest, public ::testing::WithParamInterface<FirstSpeeds> {};

TEST_P(VersusSpeedsTest, EachSideStartsStillWithItsOwnSpeeds) {
    StartRace();
    const std::string owner = GetParam().Owner;
    EXPECT_EQ(FieldFloat(owner + ".speed"), 0.0f);
    EXPECT_EQ(FieldFloat(owner + ".FastSpeed"), GetParam().Fast);
    EXPECT_EQ(FieldFloat(owner + ".SlowSpeed"), GetParam().Slow);
    EXPECT_EQ(FieldFloat(owner + ".VeryFastSpeed"), GetParam().VeryFast);
    EXPECT_EQ(FieldFloat(owner + ".SpeedRatio"), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Sides, VersusSpeedsTest,
                         ::testing::Values(FirstSpeeds{"CameraController2", -0.24f, -0.12f, -0.86f},
                                           FirstSpeeds{"CameraController3", 0.24f, 0.12f, 0.86f}),
                         [](const auto& info) { return std::string(info.param.Owner); });

// Speeds and ratios of both sides, and how far the computer's pair goes in a fixed step.
struct Motion {
    const char* Name;
    const char* PlayerSpeed;
    const char* BotSpeed;
    const char* BotRatio;
};

void PrintTo(const Motion& c, std::ostream* os) { *os << c.Name; }

class VersusPairMotionTest : public VersusMotionTest, public ::testing::WithParamInterface<Motion> {};

TEST_P(VersusPairMotionTest, TheComputersPairMovesByBothTermsEachFixedStep) {
    StartRunning();
    const Motion motion = GetParam();
    ASSERT_TRUE(SetField("CameraController2.speed", motion.PlayerSpeed));
    ASSERT_TRUE(SetField("CameraController3.speed", motion.BotSpeed));
    ASSERT_TRUE(SetField("CameraController3.SpeedRatio", motion.BotRatio));
    eng::Object& pair = Named("BotPair");
    eng::Object& track = Named("EnvironmentParent");
    ASSERT_TRUE(Frames(1));
    // Whole fixed steps from here: 75 of them in a second.
    float pairZ = pair.Position().z;
    float trackZ = track.Position().z;
    ASSERT_TRUE(Run(1));
    const float own = Step(FieldFloat("CameraController3.SpeedRatio"), FieldFloat("CameraController3.speed"));
    const float world = Step(1, FieldFloat("CameraController2.speed"));
    const int steps = 75;
    for (int i = 0; i < steps; ++i) {
        pairZ += own + world;
        trackZ += world;
    }
    EXPECT_NEAR(pair.Position().z, pairZ, 1e-3);
    EXPECT_NEAR(track.Position().z, trackZ, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, VersusPairMotionTest,
                         ::testing::Values(
                             // Both at their slow speeds: the terms cancel and the pairs keep level.
                             Motion{"BothSlow", "-0.12", "0.12", "1"},
                             // A faster computer pulls ahead; a slower one falls behind.
                             Motion{"BotFast", "-0.12", "0.24", "1"},
                             Motion{"PlayerFast", "-0.24", "0.12", "1"},
                             // The player's side stopped: the computer's pair goes on by its own term.
                             Motion{"PlayerStopped", "0", "0.12", "1"},
                             // Stones slow only the computer's own term.
                             Motion{"Stones", "-0.12", "0.24", "0.3"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The computer has no speed button, and no code presses its SpeedUp or SpeedDown; a press sets the
// computer's speed under the player's countdown and fast run, and moves the player's watched touch.
struct ComputerPress {
    const char* Name;
    const char* Guard;  // the player's field that holds the speed, or none
    bool Up;
    const char* Speed;  // the computer's speed after the press: its own field, or the one before
};

void PrintTo(const ComputerPress& c, std::ostream* os) { *os << c.Name; }

class ComputerSpeedPressTest : public VersusMotionTest,
                               public ::testing::WithParamInterface<ComputerPress> {};

TEST_P(ComputerSpeedPressTest, APressReadsThePlayersGuardsAndMovesThePlayersTouch) {
    StartRunning();
    const ComputerPress press = GetParam();
    ASSERT_TRUE(SetField("CameraController3.speed", "0.5"));
    ASSERT_TRUE(SetField("PlayerMovement3.TouchIndex", "0"));
    ASSERT_TRUE(SetField("PlayerMovement2.TouchIndex", press.Up ? "0" : "1"));
    if (*press.Guard) {
        ASSERT_TRUE(SetField(press.Guard, "true"));
    }
    auto& computer = Found(Named("BotPair").Get<CameraController3>(), "no CameraController3 on BotPair");
    if (press.Up)
        computer.SpeedUp();
    else
        computer.SpeedDown();
    const float expected = *press.Speed ? FieldFloat(press.Speed) : 0.5f;
    EXPECT_EQ(FieldFloat("CameraController3.speed"), expected);
    EXPECT_EQ(FieldInt("PlayerMovement2.TouchIndex"), press.Up ? 1 : 0);
    EXPECT_EQ(FieldInt("PlayerMovement3.TouchIndex"), 0) << "the computer's touch is not the button's";
    EXPECT_EQ(FieldFloat("CameraController2.speed"), FieldFloat("CameraController2.SlowSpeed"))
        << "the player's speed is the player's button's";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputerSpeedPressTest,
    ::testing::Values(ComputerPress{"Up", "", true, "CameraController3.FastSpeed"},
                      ComputerPress{"Down", "", false, "CameraController3.SlowSpeed"},
                      ComputerPress{"UpInThePlayersCountdown", "Spawner2.IsStartTime", true, ""},
                      ComputerPress{"DownInThePlayersFastRun", "Activations2.IsInFastRun", false, ""},
                      ComputerPress{"UpInTheComputersFastRun", "Activations3.IsInFastRun", true,
                                    "CameraController3.FastSpeed"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace swapline::testing
