// The pairs' swaps in the versus run: taps swap the player's pair and exchange the words of its
// order, except during the auto-run; nothing but markers swaps the computer's pair; a finger on an
// on-screen control leaves swaps to the next finger.
#include <gtest/gtest.h>

#include "platform/Object.h"
#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

class PlayerMovementVersusTest : public Level2Fixture {};

TEST_F(PlayerMovementVersusTest, BothPairsStartBlueLeftRedRightInTheirLanes) {
    StartRace();
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldText("PlayerMovement2.State"), "B R");
    EXPECT_EQ(FieldText("PlayerMovement3.State"), "B R");
    EXPECT_TRUE(Shown("Left Blue Runner"));
    EXPECT_TRUE(Shown("Right Red Runner"));
    EXPECT_TRUE(Shown("Bot Left Blue Runner"));
    EXPECT_TRUE(Shown("Bot Right Red Runner"));
    struct Slot {
        const char* Model;
        float X;
    };
    for (const Slot& slot : {Slot{"Left Blue Runner", -4.5f}, Slot{"Right Red Runner", -1.5f},
                             Slot{"Bot Left Blue Runner", 3.5f}, Slot{"Bot Right Red Runner", 6.5f}})
        EXPECT_FLOAT_EQ(Named(slot.Model).Position().x, slot.X) << slot.Model;
}

TEST_F(PlayerMovementVersusTest, ATapSwapsThePlayersPairAndItsOrderButNotTheComputers) {
    StartRunning();
    eng::Object& left = Named("LeftPlayer");
    const float leftX = left.Position().x;
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldText("PlayerMovement2.State"), "R B");
    EXPECT_FLOAT_EQ(left.Position().x, -1.5f);
    EXPECT_NE(left.Position().x, leftX);
    EXPECT_EQ(FieldText("PlayerMovement3.State"), "B R");
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldText("PlayerMovement2.State"), "B R");
    EXPECT_FLOAT_EQ(left.Position().x, leftX);
}

TEST_F(PlayerMovementVersusTest, TapsDoNothingDuringTheAutoRun) {
    StartRunning();
    ASSERT_TRUE(SetField("PlayerMovement2.IsOnAutoRun", "true"));
    eng::Object& left = Named("LeftPlayer");
    const float leftX = left.Position().x;
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldText("PlayerMovement2.State"), "B R");
    EXPECT_FLOAT_EQ(left.Position().x, leftX);
}

TEST_F(PlayerMovementVersusTest, AFingerOnTheEyeButtonLeavesSwapsToTheNextFinger) {
    StartRunning();
    ASSERT_TRUE(Hold("CameraController2.Onclick_Down"));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldInt("PlayerMovement2.TouchIndex"), 1);
    EXPECT_EQ(FieldText("PlayerMovement2.State"), "B R");
    // A second finger swaps.
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldText("PlayerMovement2.State"), "R B");
    ASSERT_TRUE(Release("CameraController2.Onclick_Down"));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldInt("PlayerMovement2.TouchIndex"), 0);
}

TEST_F(PlayerMovementVersusTest, ReleasingAControlAfterTheSpeedButtonLeavesTapsSwapping) {
    StartRunning();
    ASSERT_TRUE(Hold("CameraController2.SpeedUp"));
    ASSERT_TRUE(Hold("CameraController2.Onclick_Down"));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldInt("PlayerMovement2.TouchIndex"), 2);
    // The speed button's release sets the index to 0; the control's release must not take it below.
    ASSERT_TRUE(Release("CameraController2.SpeedUp"));
    ASSERT_TRUE(Release("CameraController2.Onclick_Down"));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldInt("PlayerMovement2.TouchIndex"), 0);
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldText("PlayerMovement2.State"), "R B");
}

}  // namespace
}  // namespace swapline::testing
