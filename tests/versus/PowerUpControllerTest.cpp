// The player's power-ups in scene "Level 2": the auto-run's count and end, the cool-downs' 61
// ticks, the zones by level, the stone contacts' count and the computer's speed factor, the boosts
// and the previews.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/versus/PowerUpFixture.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PowerUpController.h"

namespace swapline::testing {
namespace {

class PowerUpControllerTest : public PowerUpFixture {};

TEST_F(PowerUpControllerTest, TheAutoRunCountsItsSecondsDownToZeroAndIgnoresTapsMeanwhile) {
    StartStill({.AutoRunSeconds = 15});
    ASSERT_TRUE(Press("PowerUpController.OnClick_AutoRun"));
    EXPECT_TRUE(FieldBool("PlayerMovement2.IsOnAutoRun"));
    EXPECT_TRUE(Shown("AutoRunPanel"));
    EXPECT_EQ(Text("AutoRunTimeText"), "AutoRun: 15s");

    // A tap swaps nothing while it runs.
    const std::string state = FieldText("PlayerMovement2.State");
    ASSERT_TRUE(Tap());
    EXPECT_EQ(FieldText("PlayerMovement2.State"), state);

    // Halfway into each second the count shows that second's number: 14 after one, 0 after 15.
    ASSERT_TRUE(Run(0.5));
    for (int shown = 14; shown >= 0; --shown) {
        ASSERT_TRUE(Run(1));
        EXPECT_EQ(Text("AutoRunTimeText"), "AutoRun: " + std::to_string(shown) + "s");
        EXPECT_TRUE(FieldBool("PlayerMovement2.IsOnAutoRun")) << shown;
    }
    // It lasts the saved seconds plus one.
    ASSERT_TRUE(Run(1));
    EXPECT_FALSE(FieldBool("PlayerMovement2.IsOnAutoRun"));
    EXPECT_FALSE(Shown("AutoRunPanel"));
    ASSERT_TRUE(Tap());
    EXPECT_NE(FieldText("PlayerMovement2.State"), state);

    // Pressed again during its cool-down, nothing starts.
    ASSERT_TRUE(Press("PowerUpController.OnClick_AutoRun"));
    EXPECT_FALSE(FieldBool("PlayerMovement2.IsOnAutoRun"));
    EXPECT_FALSE(Controller().CanAutoRun);
}

// Every cool-down: 60 steps of 1/60 in single precision leave the indicator below 1, the 61st fills
// it, and only then does the power-up take a press again.
TEST_F(PowerUpControllerTest, EveryCoolDownTakesSixtyOneTicksAndIgnoresPressesUntilThen) {
    struct Case {
        const char* Binding;
        const char* Arg;
        const char* Laid;  // what a press lays, or "" for the auto-run
        bool PowerUpController::*Ready;
        eng::Image* PowerUpController::*Indicator;
        double RunFirst;  // the auto-run's cool-down starts when it ends
        void (*PressNow)(PowerUpController&);
    };
    const Case cases[] = {
        {"PowerUpController.OnClick_StonsBtn", "5", "Stones", &PowerUpController::ActiveStones,
         &PowerUpController::BumpFillImage, 0, [](PowerUpController& p) { p.OnClick_StonsBtn(5); }},
        {"PowerUpController.OnClick_ColorChangerBtn", "3.5", "Color Changer", &PowerUpController::ActiveChangeColor,
         &PowerUpController::ColorChangerFillImage, 0,
         [](PowerUpController& p) { p.OnClick_ColorChangerBtn(3.5f); }},
        {"PowerUpController.OnClick_BombBtn", "6.5", "Bomb Area", &PowerUpController::ActiveBomb,
         &PowerUpController::BombFillImage, 0, [](PowerUpController& p) { p.OnClick_BombBtn(6.5f); }},
        {"PowerUpController.OnClick_AutoRun", "", "", &PowerUpController::CanAutoRun,
         &PowerUpController::AutoRunFillImage, 16, [](PowerUpController& p) { p.OnClick_AutoRun(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Binding);
        StartStill({.AutoRunSeconds = 15});
        PowerUpController& powerUps = Controller();
        // The attacks' buttons sit in panels: open both.
        ASSERT_TRUE(Press("PowerUpButtons.OnClick_Fight_Btn"));
        ASSERT_TRUE(Press("PowerUpButtons.OnClick_Color_Btn"));
        ASSERT_TRUE(Run(0.5));
        ASSERT_TRUE(Press(c.Binding, c.Arg));
        ASSERT_TRUE(Run(0.1 + c.RunFirst));
        eng::Image& indicator = Found(powerUps.*c.Indicator, "no indicator");
        const size_t laid = std::string(c.Laid).empty() ? 0 : Laid(c.Laid).size();
        EXPECT_EQ(laid, std::string(c.Laid).empty() ? 0u : 2u);

        ASSERT_TRUE(Run(60));
        EXPECT_FALSE(powerUps.*c.Ready);
        EXPECT_LT(indicator.FillAmount(), 1.0f);
        EXPECT_NEAR(indicator.FillAmount(), 0.9999997f, 1e-6f);
        // A press now does nothing: nothing more is laid, and the auto-run does not start.
        c.PressNow(powerUps);
        ASSERT_TRUE(Frames(2));
        if (laid > 0) {
            EXPECT_EQ(Laid(c.Laid).size(), laid);
        }
        EXPECT_FALSE(FieldBool("PlayerMovement2.IsOnAutoRun"));
        EXPECT_FALSE(powerUps.*c.Ready);

        ASSERT_TRUE(Run(1));
        EXPECT_TRUE(powerUps.*c.Ready);
        EXPECT_EQ(indicator.FillAmount(), 1.0f);
        if (!std::string(c.Arg).empty()) {
            // The scene lets the player press the button again once its bar is full.
            ASSERT_TRUE(Frames(1));
            eng::Button* button = c.Ready == &PowerUpController::ActiveStones      ? powerUps.StonesBtn
                                  : c.Ready == &PowerUpController::ActiveChangeColor ? powerUps.ColorChangerBtn
                                                                                     : powerUps.BombBtn;
            EXPECT_TRUE(Found(button, "no button").Interactable);
        }
    }
}

TEST_F(PowerUpControllerTest, AZoneOfLevelLIsLPlusOneBlocksSixApartWithItsMarkAndSign) {
    for (int level : {1, 3, 5}) {
        SCOPED_TRACE(level);
        StartStill({.Stones = level});
        ASSERT_TRUE(Press("PowerUpButtons.OnClick_Fight_Btn"));
        ASSERT_TRUE(Run(0.5));
        ASSERT_TRUE(Press("PowerUpController.OnClick_StonsBtn", "5"));
        const float pairZ = PlayerZ();
        const std::vector<eng::Object*> blocks = Laid("Stones");
        ASSERT_EQ(blocks.size(), static_cast<size_t>(level + 1));
        for (size_t k = 0; k < blocks.size(); ++k) {
            const eng::Vec3 at = blocks[k]->Position();
            EXPECT_FLOAT_EQ(at.x, 5);
            EXPECT_FLOAT_EQ(at.y, 0.5f);
            EXPECT_NEAR(at.z - pairZ, 12 + 6 * static_cast<float>(k), 1e-4f) << k;
        }
        // The mark of a zone of this level hangs on the first block.
        ASSERT_NE(blocks[0]->FindChild("OrangeArea " + std::to_string(level)), nullptr);
        EXPECT_EQ(blocks[1]->FindChild("OrangeArea " + std::to_string(level)), nullptr);
        // The used sign stands at the far end: 32.4 beyond the pair at level 3.
        const std::vector<eng::Object*> signs = Laid("StoneSign Used");
        ASSERT_EQ(signs.size(), 1u);
        EXPECT_NEAR(signs[0]->Position().z - pairZ, 20.4f + 6 * static_cast<float>(level - 1), 1e-4f);
        EXPECT_TRUE(signs[0]->ActiveInHierarchy());
    }
}

// Direct calls as the runners' contact handlers make them: enter only while no contact is flagged,
// exit at every contact end.
TEST_F(PowerUpControllerTest, TheComputerRunsSlowFromTheFirstOpenStoneContactUntilNoneIsOpen) {
    StartStill();
    PowerUpController& powerUps = Controller();
    TakeAudio();
    powerUps.OnColliderEnterStones();
    EXPECT_FLOAT_EQ(FieldFloat("CameraController3.SpeedRatio"), 0.3f);
    EXPECT_TRUE(Played("Hit"));  // the skid
    TakeAudio();
    powerUps.OnColliderEnterStones();
    EXPECT_FALSE(Played("Hit"));
    powerUps.OnColliderExitStones();
    EXPECT_FLOAT_EQ(FieldFloat("CameraController3.SpeedRatio"), 0.3f);
    EXPECT_EQ(FieldInt("PowerUpController.StonesGPCounter3"), 1);
    powerUps.OnColliderExitStones();
    EXPECT_FLOAT_EQ(FieldFloat("CameraController3.SpeedRatio"), 1.0f);

    // An exit that no enter counted (a second runner let go while the flag kept it from entering)
    // leaves the count at 0, so the next stones slow the computer again.
    powerUps.OnColliderExitStones();
    EXPECT_EQ(FieldInt("PowerUpController.StonesGPCounter3"), 0);
    powerUps.OnColliderEnterStones();
    EXPECT_FLOAT_EQ(FieldFloat("CameraController3.SpeedRatio"), 0.3f);
}

TEST_F(PowerUpControllerTest, ARunStartsWithNoOpenStoneContactsWhateverTheRunBeforeLeft) {
    StartStill();
    Controller().OnColliderEnterStones();
    Controller().OnColliderEnterStones();
    ASSERT_EQ(FieldInt("PowerUpController.StonesGPCounter3"), 2);
    StartStill();
    EXPECT_EQ(FieldInt("PowerUpController.StonesGPCounter3"), 0);
    EXPECT_FALSE(FieldBool("PowerUpController.ColliderStones"));
    Controller().OnColliderEnterStones();
    EXPECT_FLOAT_EQ(FieldFloat("CameraController3.SpeedRatio"), 0.3f);
}

TEST_F(PowerUpControllerTest, ABoostStartsItsRunnerOnBothSlotsOnlyWhileUnlocked) {
    struct Case {
        const char* Field;
        void (PowerUpController::*Press)();
        eng::Object* PlayerCollisions2::*Runner;
        bool Magnet;
    };
    const Case cases[] = {
        {"PowerUpController.ActivePinkPlayer", &PowerUpController::OnClick_PinkPlayerBtn,
         &PlayerCollisions2::PurplePlayer, false},
        {"PowerUpController.ActiveGrayPlayer", &PowerUpController::OnClick_GrayPlayerBtn,
         &PlayerCollisions2::GreenPlayer, true},
        {"PowerUpController.ActiveBlackPlayer", &PowerUpController::OnClick_BlackPlayerBtn,
         &PlayerCollisions2::BlackPlayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        StartStill();
        PowerUpController& powerUps = Controller();
        PlayerCollisions2& left = Found(powerUps.LeftPlayerCollisions2, "no left slot");
        PlayerCollisions2& right = Found(powerUps.RightPlayerCollisions2, "no right slot");
        // Locked: nothing.
        (powerUps.*c.Press)();
        ASSERT_TRUE(Frames(1));
        EXPECT_FALSE((left.*c.Runner)->ActiveSelf());
        EXPECT_FALSE(FieldBool("SceneManager2.MagnetIsOn"));

        ASSERT_TRUE(SetField(c.Field, "true"));
        (powerUps.*c.Press)();
        ASSERT_TRUE(Frames(1));
        EXPECT_TRUE((left.*c.Runner)->ActiveSelf());
        EXPECT_TRUE((right.*c.Runner)->ActiveSelf());
        EXPECT_FALSE(FieldBool(c.Field));
        EXPECT_EQ(FieldBool("SceneManager2.MagnetIsOn"), c.Magnet);
    }
}

TEST_F(PowerUpControllerTest, ThePreviewsShowTheZoneOfEveryReadyAttackAndNothingWhenNoneIs) {
    StartStill({.Stones = 2, .ColorChanger = 4, .Bomb = 5});
    PowerUpController& powerUps = Controller();
    ASSERT_EQ(powerUps.GreenAreas.size(), 6u);
    auto shownAreas = [&] {
        std::vector<int> shown;
        for (size_t i = 0; i < powerUps.GreenAreas.size(); ++i)
            if (powerUps.GreenAreas[i]->ActiveInHierarchy()) shown.push_back(static_cast<int>(i));
        return shown;
    };
    EXPECT_TRUE(shownAreas().empty());
    powerUps.SetGreenArea();
    EXPECT_EQ(shownAreas(), (std::vector<int>{0, 2, 4, 5}));
    const float pairZ = PlayerZ();
    EXPECT_NEAR(powerUps.StoneSign->Position().z - pairZ, 26.4f, 1e-4f);
    EXPECT_NEAR(powerUps.ColorChangerSign->Position().z - pairZ, 38.4f, 1e-4f);
    EXPECT_NEAR(powerUps.BombSign->Position().z - pairZ, 44.4f, 1e-4f);
    EXPECT_TRUE(powerUps.BombSign->ActiveInHierarchy());

    // With the stones placed, their preview goes; with none ready, every preview does.
    powerUps.OnClick_StonsBtn(5);
    EXPECT_EQ(shownAreas(), (std::vector<int>{0, 4, 5}));
    EXPECT_FALSE(powerUps.StoneSign->ActiveInHierarchy());
    powerUps.OnClick_ColorChangerBtn(3.5f);
    powerUps.OnClick_BombBtn(6.5f);
    EXPECT_TRUE(shownAreas().empty());
    for (eng::Object* sign : {powerUps.StoneSign, powerUps.ColorChangerSign, powerUps.BombSign})
        EXPECT_FALSE(sign->ActiveInHierarchy());
}

TEST_F(PowerUpControllerTest, TheBombExplodesAFiftiethOfASecondLaterAndItsExplosionGoesAfterOneAndAHalf) {
    StartStill({.Bomb = 2});
    PowerUpController& powerUps = Controller();
    TakeAudio();
    powerUps.OnClick_BombBtn(6.5f);
    ASSERT_EQ(Laid("Bomb").size(), 1u);
    EXPECT_NEAR(Laid("Bomb")[0]->Position().z - PlayerZ(), 12, 1e-4f);
    EXPECT_TRUE(Laid("Bomb Area").empty());
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(Laid("Bomb Area").size(), 3u);
    EXPECT_TRUE(Laid("Bomb").empty());
    EXPECT_TRUE(Played("Explosion"));
    ASSERT_EQ(Laid("Explosion Particle").size(), 1u);
    ASSERT_TRUE(Run(1.4));
    EXPECT_EQ(Laid("Explosion Particle").size(), 1u);
    ASSERT_TRUE(Run(0.2));
    EXPECT_TRUE(Laid("Explosion Particle").empty());
}

// What a power-up lays goes once it has passed behind the pairs, wherever the computer has run to.
TEST_F(PowerUpControllerTest, NothingLaidOutlivesItsPassBehindThePairs) {
    StartStill({.Stones = 5, .ColorChanger = 5, .Bomb = 5});
    PowerUpController& powerUps = Controller();
    powerUps.OnClick_StonsBtn(5);
    powerUps.OnClick_ColorChangerBtn(3.5f);
    powerUps.OnClick_BombBtn(6.5f);
    ASSERT_TRUE(Frames(2));
    ASSERT_EQ(Laid("Stones").size(), 6u);
    ASSERT_EQ(Laid("StoneSign Used").size(), 1u);
    // Both tracks race, the computer far ahead, with hearts enough for every cube they take.
    ASSERT_TRUE(SetField("SceneManager2.Lifes", "100000"));
    ASSERT_TRUE(SetField("SceneManager3.Lifes", "100000"));
    ASSERT_TRUE(SetField("CameraController3.speed", "0.86"));
    ASSERT_TRUE(SetField("CameraController2.speed", "-0.86"));
    ASSERT_TRUE(Run(20));
    ASSERT_LT(Named("EnvironmentParent").Position().z, -500);
    for (const char* name : {"Stones", "Color Changer", "Bomb Area", "StoneSign Used", "ColorChangerSign Used",
                             "BombSign Used", "Bomb", "Explosion Particle"})
        EXPECT_TRUE(Laid(name).empty()) << name;
}

}  // namespace
}  // namespace swapline::testing
