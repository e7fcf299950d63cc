// The computer's runner slots in scene "Level 2": its milestones start its special runners by
// themselves (without easy cubes or the colour bar, and without touching the player's buttons), its
// orange milestone leaves the scene's light alone, and it spends the player's saved shields and extra
// hearts.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Light.h"
#include "tests/versus/ScoringFixture.h"

namespace swapline::testing {
namespace {

// The computer's slots are driven by direct calls, as the player's are, but their milestone flags
// belong to each slot object. A test therefore sets and checks the flags on both slots, and a cube
// taken by one slot must change the other too. Shields and extra hearts come from the same saved
// counts as the player's, so these tests compare the saved number with the icons on display.
class BotSlots : public ScoringFixture {
protected:
    // A null entry counts as not shown, and each visible icon adds one.
    static int ShownCount(const std::vector<eng::Object*>& icons) {
        int shown = 0;
        for (const eng::Object* icon : icons) shown += icon && icon->ActiveSelf();
        return shown;
    }
    // Milestones below the given index become spent and the rest armed: 1 spends purple alone, 3
    // spends all three.
    void SpendBefore(int milestone) {
        for (PlayerCollisions3* slot : {left3, right3}) {
            slot->CanActivePurple = milestone <= 0;
            slot->CanActiveGreen = milestone <= 1;
            slot->CanActiveBlack = milestone <= 2;
        }
    }
};

struct SpecialRunner {
    const char* Name;
    int Milestone;
    int ScoreBefore;
    // A pointer to member, so one case can name the same runner on both slots.
    eng::Object* PlayerCollisions3::*Model;
};

void PrintTo(const SpecialRunner& c, std::ostream* os) { *os << c.Name; }

class BotMilestones : public BotSlots, public ::testing::WithParamInterface<SpecialRunner> {};

TEST_P(BotMilestones, StartTheSpecialRunnerOnBothBotSlots) {
    const SpecialRunner& runner = GetParam();
    StartRace();
    SpendBefore(runner.Milestone);
    // One point short of the milestone, so the single cube below reaches it, as 69 becomes 70 for
    // Green.
    ASSERT_TRUE(SetField("SceneManager3.Score", std::to_string(runner.ScoreBefore)));

    // The right slot alone takes the cube, yet the runner must start on both slots.
    right3->TrueCollision(Cube("Blue Cube"));

    for (PlayerCollisions3* slot : {left3, right3}) {
        EXPECT_TRUE((slot->*runner.Model)->ActiveSelf());
        EXPECT_FALSE(slot->RedPlayer->ActiveSelf() || slot->BluePlayer->ActiveSelf());
    }
    // Spent on both slots; the later milestones wait.
    for (PlayerCollisions3* slot : {left3, right3}) {
        const std::array<bool, 3> armed{slot->CanActivePurple, slot->CanActiveGreen, slot->CanActiveBlack};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(armed[static_cast<size_t>(i)], i > runner.Milestone) << "milestone " << i;
    }
    // The magnet belongs to the green runner and the fast run to the black one. The equality also
    // checks that each stays off in the other cases.
    EXPECT_EQ(FieldBool("SceneManager3.MagnetIsOn"), runner.Milestone == 1);
    EXPECT_EQ(FieldBool("Activations3.IsInFastRun"), runner.Milestone == 2);
    if (runner.Milestone == 2) {
        EXPECT_EQ(FieldFloat("CameraController3.speed"), FieldFloat("CameraController3.VeryFastSpeed"));
    }
    // The player's side is untouched.
    EXPECT_FALSE(Pressable(left2->PinkBtn) || Pressable(left2->GrayBtn) || Pressable(left2->BlackBtn));
    EXPECT_FALSE(FieldBool("PowerUpController.ActivePinkPlayer"));
    EXPECT_TRUE(left2->RedPlayer->ActiveSelf() || left2->BluePlayer->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Each, BotMilestones,
                         ::testing::Values(SpecialRunner{"Purple", 0, 29, &PlayerCollisions3::PurplePlayer},
                                           SpecialRunner{"Green", 1, 69, &PlayerCollisions3::GreenPlayer},
                                           SpecialRunner{"Black", 2, 199, &PlayerCollisions3::BlackPlayer}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BotSlots, TheOrangeMilestoneStopsTheBotsPairAndLeavesTheLight) {
    StartRace();
    // All three earlier milestones are spent, so none of their runners is waiting to start at this
    // high score.
    SpendBefore(3);
    ASSERT_TRUE(SetField("SceneManager3.Score", "499999"));
    // Taken before the cube, so the later comparison shows that the orange wave kept the camera's
    // background.
    const eng::Color background = eng::Camera::Main()->Background;

    left3->TrueCollision(Cube("Red Cube"));

    EXPECT_TRUE(FieldBool("SceneManager3.IsOrangeWave"));
    EXPECT_FALSE(FieldBool("PlayerMovement3.CanMove"));
    EXPECT_TRUE(left3->OrangePlayer->ActiveSelf() && right3->OrangePlayer->ActiveSelf());
    EXPECT_EQ(eng::Camera::Main()->Background, background);
    EXPECT_TRUE(Shown("SpeedButton")) << "the player's race goes on";
    EXPECT_FALSE(FieldBool("SceneManager2.IsOrangeWave"));
}

TEST_F(BotSlots, TheBotSpendsThePlayersShieldsAndExtraHearts) {
    // Saved before the race starts, because the icons counted below are set up from these numbers.
    Store().SetInt(keys::ShildNum, 2);
    Store().SetInt(keys::ExteaHeartsNum, 1);
    StartRace();
    ASSERT_EQ(ShownCount(activations2->Shields), 2);
    // Both sides show the same two shields, since they draw on one saved count.
    ASSERT_EQ(ShownCount(activations3->Shields), 2);
    ASSERT_EQ(ShownCount(activations3->ExtraHearts), 1);

    // True means the red runner met the blue cube. One shield goes, from 2 to 1, and the hearts
    // stay at 3.
    left3->WrongColorCube(Cube("Blue Cube"), true);

    EXPECT_EQ(PrefInt(keys::ShildNum), 1);
    EXPECT_EQ(ShownCount(activations3->Shields), 1);
    EXPECT_EQ(FieldInt("SceneManager3.Lifes"), 3) << "the shield took it";

    // Past its own hearts the bot spends the saved extra heart for good.
    Store().SetInt(keys::ShildNum, 0);
    // With no shield saved and no hearts of its own, the next wrong cube has to fall on the extra
    // heart.
    ASSERT_TRUE(SetField("SceneManager3.Lifes", "0"));
    right3->WrongColorCube(Cube("Red Cube"), false);
    EXPECT_EQ(PrefInt(keys::ExteaHeartsNum), 0);
    EXPECT_EQ(ShownCount(activations3->ExtraHearts), 0);
    EXPECT_TRUE(right3->HitedPlayerIsBlue);
}

}  // namespace
}  // namespace swapline::testing
