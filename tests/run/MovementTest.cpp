// The runner pair's swaps and the track's motion in scene "Level 1".
#include <gtest/gtest.h>

#include <string>

#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/ui/UiRect.h"
#include "run/Activations.h"
#include "run/CameraController.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

class MovementTest : public Level1Fixture {
protected:
    // These look the object up by name at each call and keep no pointer, so they stay usable after
    // a test has started another session.
    float LeftX() { return Named("LeftPlayer").Position().x; }
    float RightX() { return Named("RightPlayer").Position().x; }
    float TrackZ() { return Named("EnvironmentParent").Position().z; }
};

// ---- swaps ----------------------------------------------------------------------------------------

TEST_F(MovementTest, ATapSwapsTheSlotsWhichKeepTheirIdentities) {
    StartRun();
    EXPECT_FLOAT_EQ(LeftX(), -1.5f);
    EXPECT_FLOAT_EQ(RightX(), 1.5f);
    const float z = App().GetWorld().FindIncludingHidden("LeftPlayer")->Position().z;
    EXPECT_FLOAT_EQ(z, 0.8f);
    // The countdown does not hold swaps back.
    ASSERT_TRUE(FieldBool("Spawner.IsStartTime"));
    // Set aside the sounds made so far, so that the "Move" found below belongs to the tap.
    TakeAudio();
    ASSERT_TRUE(Tap());
    EXPECT_FLOAT_EQ(LeftX(), 1.5f);
    EXPECT_FLOAT_EQ(RightX(), -1.5f);
    EXPECT_TRUE(Played("Move"));
    ASSERT_TRUE(Tap());
    EXPECT_FLOAT_EQ(LeftX(), -1.5f);
    EXPECT_FLOAT_EQ(App().GetWorld().FindIncludingHidden("LeftPlayer")->Position().z, z);
}

// TouchIndex says which touch swaps. It is set to 1 by hand here: a lone tap is touch 0 and does
// nothing, while the same tap made with finger 0 already resting is the second touch and swaps.
TEST_F(MovementTest, WithTheSecondTouchWatchedOnlyASecondFingerSwaps) {
    StartRunning();
    ASSERT_TRUE(SetField("PlayerMovement.TouchIndex", "1"));
    ASSERT_TRUE(Tap());
    EXPECT_FLOAT_EQ(LeftX(), -1.5f);
    ASSERT_TRUE(Driver().TouchDown(0, 540, 900));
    ASSERT_TRUE(Frames(3));
    EXPECT_FLOAT_EQ(LeftX(), -1.5f);
    ASSERT_TRUE(Tap());
    EXPECT_FLOAT_EQ(LeftX(), 1.5f);
    ASSERT_TRUE(Driver().TouchUp(0));
}

TEST_F(MovementTest, AFingerThatStaysDownSwapsOnceAndMovingItSwapsNothing) {
    StartRunning();
    ASSERT_TRUE(Driver().TouchDown(0, 540, 900));
    ASSERT_TRUE(Frames(10));
    EXPECT_FLOAT_EQ(LeftX(), 1.5f);
    // A swap flips the sign of x, so a second one caused by holding, moving or lifting the finger
    // would bring the left runner back to -1.5.
    App().GetInput().FingerMove(0, {600, 1000});
    ASSERT_TRUE(Frames(10));
    EXPECT_FLOAT_EQ(LeftX(), 1.5f);
    ASSERT_TRUE(Driver().TouchUp(0));
    ASSERT_TRUE(Frames(2));
    EXPECT_FLOAT_EQ(LeftX(), 1.5f);
}

TEST_F(MovementTest, NoSwapWhileTheRunIsOverOrThePairMayNotMove) {
    for (const char* field : {"SceneManager.IsGameover", "PlayerMovement.CanMove"}) {
        // Each flag gets its own session; otherwise the game over set in the first pass would
        // still block the swap and hide what CanMove does in the second.
        StartSession(DefaultConfig());
        StartRunning();
        // The two flags block with opposite values: IsGameover when true, CanMove when false.
        const bool gameover = std::string(field) == "SceneManager.IsGameover";
        ASSERT_TRUE(SetField(field, gameover ? "true" : "false"));
        // Hearts stay, so the frame check does not end anything on its own.
        ASSERT_TRUE(Tap());
        EXPECT_FLOAT_EQ(LeftX(), -1.5f) << field;
    }
}

TEST_F(MovementTest, TheSpeedButtonIsAFingerToo) {
    StartRunning();
    // Holding the button: the watched touch moves to the second finger, so a tap swaps again.
    ASSERT_TRUE(Hold("SpeedButton"));
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 1);
    EXPECT_FLOAT_EQ(LeftX(), -1.5f) << "pressing the button is not a swap";
    ASSERT_TRUE(Tap());
    EXPECT_FLOAT_EQ(LeftX(), 1.5f);
    ASSERT_TRUE(Release("SpeedButton"));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 0);
}

// The finger on the speed button lifts and a tap on the pause button comes down in the same frame:
// the pause is not lost, the lift is still a release (slow again), and after Resume a tap swaps.
TEST_F(MovementTest, APauseTapInTheFrameTheSpeedFingerLiftsIsNotLost) {
    struct Case {
        const char* Name;
        bool SameFingerId;  // the new touch takes the id that lifts (a touch screen's freed slot)
    };
    for (const Case& c : {Case{"the freed id", true}, Case{"another finger", false}}) {
        StartSession(DefaultConfig());
        StartRunning();
        // The raw finger events below need canvas points, so both centres are taken while the two
        // buttons are on screen.
        const eng::Vec2 speed = Find("SpeedButton")->Get<eng::UiRect>()->CanvasRect().Center();
        const eng::Vec2 pause = Find("PauseButton")->Get<eng::UiRect>()->CanvasRect().Center();
        if (c.SameFingerId) {
            App().GetInput().FingerDown(1, speed);
            ASSERT_TRUE(Frames(30));
            ASSERT_EQ(FieldInt("PlayerMovement.TouchIndex"), 1);
            // Lift and new touch reach the input with no frame between them, so one frame has to
            // handle both for the same finger id.
            App().GetInput().FingerUp(1);
            App().GetInput().FingerDown(1, pause);
            ASSERT_TRUE(Frames(1));
            App().GetInput().FingerUp(1);
            ASSERT_TRUE(Frames(2));
        } else {
            ASSERT_TRUE(Hold("SpeedButton"));
            ASSERT_TRUE(Frames(30));
            ASSERT_EQ(FieldInt("PlayerMovement.TouchIndex"), 1);
            ASSERT_TRUE(Release("SpeedButton"));
            ASSERT_TRUE(Press("PauseButton"));
        }
        EXPECT_EQ(TimeScale(), 0.0f) << c.Name;
        EXPECT_TRUE(Shown("PausePanel")) << c.Name;
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f) << "the lift released: " << c.Name;
        ASSERT_TRUE(Press("SceneManager.Resume"));
        ASSERT_TRUE(Frames(1));
        EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 0) << c.Name;
        // Only the change of sign matters, so x is read first and the check holds whichever side
        // the left runner is on.
        const float x = LeftX();
        ASSERT_TRUE(Tap());
        EXPECT_FLOAT_EQ(LeftX(), -x) << "a tap swaps: " << c.Name;
    }
}

// ---- the track's motion ---------------------------------------------------------------------------

TEST_F(MovementTest, TheTrackMovesBySpeedTimesFiftyOverSeventyFiveEachFixedStep) {
    for (float speed : {0.0f, -0.12f, -0.24f, -0.86f}) {
        StartSession(DefaultConfig());
        StartRunning();
        ASSERT_TRUE(SetField("CameraController.speed", std::to_string(speed)));
        // One fixed step a frame.
        App().Frame(1.0 / 75);
        // Read after a first frame at the new speed, so that motion from the earlier speed is not
        // counted.
        const float start = TrackZ();
        float expected = start;
        // Read back from the game, since the speed went through text; the sum below must start
        // from the very float the track uses.
        const float set = FieldFloat("CameraController.speed");
        for (int step = 0; step < 75; ++step) {
            App().Frame(1.0 / 75);
            // Multiplied and divided in separate steps because the comparison is exact and float
            // rounding depends on the order. For -0.12: -0.12 * 50 = -6, and -6 / 75 = -0.08 a
            // step.
            float move = set * 50.0f;
            move /= 75.0f;
            // Added up step by step, not computed as step times move, so that the rounding gathers
            // as it does in the track's own position.
            expected += move;
            ASSERT_EQ(TrackZ(), expected) << speed << " step " << step;
        }
        // About 0, 6, 12 and 43 units a second.
        EXPECT_NEAR(start - TrackZ(), -set * 50, 1e-3) << speed;
    }
}

TEST_F(MovementTest, TheTrackMovesOnlyAlongZ) {
    StartRunning();
    ASSERT_TRUE(Run(3));
    const eng::Vec3 p = App().GetWorld().FindIncludingHidden("EnvironmentParent")->Position();
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    // Three seconds at the slow speed of -0.12 cover about 18 units.
    EXPECT_LT(p.z, -10);
}

TEST_F(MovementTest, ASpeedPressDuringTheCountdownWaitsForGo) {
    struct Case {
        bool ReleaseBeforeGo;
        float SpeedAtGo;
        bool GaugeShown;
    };
    for (const Case& c : {Case{false, -0.24f, true}, Case{true, -0.12f, false}}) {
        StartSession(DefaultConfig());
        StartRun();
        ASSERT_TRUE(Run(2));
        ASSERT_TRUE(Hold("SpeedButton"));
        ASSERT_TRUE(Frames(1));
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), 0);
        EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 1);
        EXPECT_TRUE(FieldBool("Activations.IsSpeedingUp"));
        // The press is only noted while the track stands still; this flag carries it to GO, where
        // it picks -0.24 instead of -0.12.
        EXPECT_TRUE(FieldBool("Spawner.HaveToIncrease"));
        if (c.ReleaseBeforeGo) {
            ASSERT_TRUE(Release("SpeedButton"));
            ASSERT_TRUE(Frames(1));
            // Letting go before GO withdraws the noted press, so the run starts slow and without
            // the gauge.
            EXPECT_FALSE(FieldBool("Spawner.HaveToIncrease"));
            EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 0);
        }
        // The 2 seconds already run plus this remainder make up the 4.8 of the countdown, and the
        // frames run in between carry it just past GO.
        ASSERT_TRUE(Run(CountdownSeconds - 2));
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), c.SpeedAtGo) << c.ReleaseBeforeGo;
        EXPECT_EQ(Shown("SpeedUpSliderGP"), c.GaugeShown) << c.ReleaseBeforeGo;
        // GO uses the flag up, so it is down in both cases.
        EXPECT_FALSE(FieldBool("Spawner.HaveToIncrease"));
        EXPECT_EQ(FieldInt("Activations.ScoreRatio"), 1);
    }
}

TEST_F(MovementTest, TheSpeedButtonSwitchesFastAndSlowButNotDuringTheFastRun) {
    StartRunning();
    ASSERT_TRUE(Hold("SpeedButton"));
    ASSERT_TRUE(Frames(1));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.24f);
    EXPECT_TRUE(Shown("SpeedUpSliderGP"));
    ASSERT_TRUE(Release("SpeedButton"));
    ASSERT_TRUE(Frames(1));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f);
    EXPECT_FALSE(Shown("SpeedUpSliderGP"));

    // The black runner's fast run: the button leaves the very fast speed alone, and the fast run's
    // end picks fast or slow by the button.
    Activations& activations = Controller<Activations>();
    for (bool held : {true, false}) {
        // Called directly, so the fast run starts and ends exactly where the test wants it,
        // without a black runner.
        activations.FastRunSet();
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.86f);
        ASSERT_TRUE(Hold("SpeedButton"));
        ASSERT_TRUE(Frames(1));
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.86f);
        if (!held) {
            ASSERT_TRUE(Release("SpeedButton"));
            ASSERT_TRUE(Frames(1));
            EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.86f);
        }
        // With the button still held the end of the fast run gives -0.24; after a release during
        // it, -0.12.
        activations.FastRunReset();
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), held ? -0.24f : -0.12f) << held;
        EXPECT_FALSE(FieldBool("Activations.IsInFastRun"));
        // The held pass lets go only now, so the next pass can press the button afresh.
        if (held) {
            ASSERT_TRUE(Release("SpeedButton"));
            ASSERT_TRUE(Frames(1));
        }
    }
}

TEST_F(MovementTest, AfterTheEndOfTheHeartsTheSpeedButtonChangesNothing) {
    StartRunning();
    // With the track stopped first, a press that still worked would show as -0.24 and a release as
    // -0.12.
    ASSERT_TRUE(SetField("CameraController.speed", "0"));
    ASSERT_TRUE(Frames(1));
    LoseLastHeart(5);
    ASSERT_TRUE(Hold("SpeedButton"));
    ASSERT_TRUE(Frames(1));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), 0);
    ASSERT_TRUE(Release("SpeedButton"));
    ASSERT_TRUE(Frames(1));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), 0);
}

}  // namespace
}  // namespace swapline::testing
