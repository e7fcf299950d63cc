// The end of a race: the side whose hearts run out first loses, its game over has the other side
// declare its win, and each side's game over runs once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Time.h"
#include "save/Keys.h"
#include "tests/versus/Level2Fixture.h"
#include "versus/Activations3.h"
#include "versus/PlayerCollisions3.h"

namespace swapline::testing {
namespace {

class VersusEndingTest : public Level2Fixture {};

// What a win pays by the rival's hardship level.
struct Payout {
    const char* Hardship;
    int Reward;
};

void PrintTo(const Payout& c, std::ostream* os) { *os << c.Hardship; }

class VersusPayoutTest : public VersusEndingTest, public ::testing::WithParamInterface<Payout> {};

TEST_P(VersusPayoutTest, TheBotRunningOutFirstPaysTheLevelsRewardOnce) {
    const Payout payout = GetParam();
    Store().SetInt(keys::TotalCoins, 1000);
    Store().SetInt(keys::WinNum, 2);
    StartRunning(payout.Hardship);
    EmptyHearts("SceneManager3");
    ASSERT_TRUE(Frames(1));

    EXPECT_EQ(Content("EndPanelTitle"), "You Win!");
    EXPECT_EQ(Content("RewardedCoinNumTxt"), "x " + std::to_string(payout.Reward));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 1000 + payout.Reward);
    EXPECT_EQ(PrefInt(keys::WinNum), 3);
    EXPECT_EQ(Content("WinNum"), "3 Win");
    EXPECT_TRUE(FieldBool("SceneManager3.IsGameover"));
    // Declared the winner by the other side's call, the player's side keeps its flag clear.
    EXPECT_FALSE(FieldBool("SceneManager2.IsGameover"));
    EXPECT_TRUE(FieldBool("Spawner2.IsStartTime"));
    EXPECT_TRUE(FieldBool("Spawner3.IsStartTime"));
    EXPECT_EQ(FieldFloat("CameraController2.speed"), 0.0f);
    EXPECT_EQ(FieldFloat("CameraController3.speed"), 0.0f);

    // Later frames, and the player losing its own hearts before time stops, pay nothing more.
    EmptyHearts("SceneManager2");
    ASSERT_TRUE(Run(1));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 1000 + payout.Reward);
    EXPECT_EQ(PrefInt(keys::WinNum), 3);
    EXPECT_EQ(Content("EndPanelTitle"), "You Win!");
}

INSTANTIATE_TEST_SUITE_P(Levels, VersusPayoutTest,
                         ::testing::Values(Payout{"Easy", 200}, Payout{"Medium", 300}, Payout{"Hard", 500}),
                         [](const auto& info) { return std::string(info.param.Hardship); });

TEST_F(VersusEndingTest, TheLosersCameraZoomsItsEndSoundPlaysAndTimeStops) {
    StartRunning();
    EmptyHearts("SceneManager3");
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(Active("GameoverPanel"));
    EXPECT_TRUE(Active("WinCircle"));
    EXPECT_TRUE(Active("RewardedCoinGp"));
    // The end layer is drawn 2 s after the loss.
    EXPECT_FALSE(Shown("EndPanelTitle"));
    ASSERT_TRUE(Run(0.4));
    EXPECT_NE(Dump()["anims"]["Main Camera"], "Camera Zoom lvl 2 Animation");
    ASSERT_TRUE(Run(0.2));
    EXPECT_EQ(Dump()["anims"]["Main Camera"], "Camera Zoom lvl 2 Animation");
    ASSERT_TRUE(Run(1.5));
    EXPECT_TRUE(Shown("EndPanelTitle"));
    TakeAudio();
    ASSERT_TRUE(Run(0.6));
    EXPECT_TRUE(Played("Did"));
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(Run(1.6));
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
}

TEST_F(VersusEndingTest, ThePlayerRunningOutFirstShowsBotWinAndPaysNothing) {
    Store().SetInt(keys::TotalCoins, 1000);
    StartRunning();
    EXPECT_FALSE(Store().HasKey(keys::WinNum));
    EmptyHearts("SceneManager2");
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(Content("EndPanelTitle"), "Bot Win!");
    EXPECT_EQ(PrefInt(keys::TotalCoins), 1000);
    // The win count is made at the first versus ending, and shown.
    EXPECT_TRUE(Store().HasKey(keys::WinNum));
    EXPECT_EQ(PrefInt(keys::WinNum), 0);
    EXPECT_FALSE(Active("RewardedCoinGp"));
    EXPECT_TRUE(Active("WinCircle"));
    EXPECT_TRUE(FieldBool("SceneManager2.IsGameover"));
    EXPECT_FALSE(FieldBool("SceneManager3.IsGameover"));
    ASSERT_TRUE(Run(2.1));
    EXPECT_EQ(Text("WinNum"), "0 Win");
}

TEST_F(VersusEndingTest, BothSidesOutInOneFrameEndOnceWithTheTieTitle) {
    Store().SetInt(keys::TotalCoins, 1000);
    StartRunning();
    EmptyHearts("SceneManager2");
    EmptyHearts("SceneManager3");
    ASSERT_TRUE(Frames(3));
    EXPECT_EQ(Content("EndPanelTitle"), "Draw!");
    EXPECT_EQ(PrefInt(keys::TotalCoins), 1000);
    EXPECT_EQ(PrefInt(keys::WinNum), 0);
    EXPECT_TRUE(FieldBool("SceneManager2.IsGameover"));
    EXPECT_TRUE(FieldBool("SceneManager3.IsGameover"));
    ASSERT_TRUE(Run(4.5));
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Content("EndPanelTitle"), "Draw!");
}

TEST_F(VersusEndingTest, OneSavedExtraHeartKeepsBothSidesRunningUntilEitherSpendsIt) {
    StartRunning();
    Store().SetInt(keys::ExteaHeartsNum, 1);
    EmptyHearts("SceneManager2");
    EmptyHearts("SceneManager3");
    ASSERT_TRUE(Frames(2));
    EXPECT_FALSE(FieldBool("SceneManager2.IsGameover"));
    EXPECT_FALSE(FieldBool("SceneManager3.IsGameover"));
    // The computer takes a wrong cube with no hearts of its own: the shared extra heart goes, and
    // with it both sides' last hope.
    PlayerCollisions3* slot = OnController<Activations3>("GameController3").LeftPlayerCollisions;
    ASSERT_NE(slot, nullptr);
    slot->FalseCollision(true);
    EXPECT_EQ(PrefInt(keys::ExteaHeartsNum), 0);
    EXPECT_EQ(FieldInt("SceneManager3.Lifes"), 0);
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(FieldBool("SceneManager2.IsGameover"));
    EXPECT_EQ(Content("EndPanelTitle"), "Draw!");
}

// Leaving the end panel: where each button goes, with time running again.
struct Leave {
    const char* Binding;
    const char* Scene;
};

void PrintTo(const Leave& c, std::ostream* os) { *os << c.Binding << " -> " << c.Scene; }

class VersusLeaveTest : public VersusEndingTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(VersusLeaveTest, TheEndPanelsButtonsOpenTheirScene) {
    // A player past the single run's help pages.
    Store().SetInt(keys::BestScore, 50);
    StartRunning();
    EmptyHearts("SceneManager2");
    ASSERT_TRUE(Run(4.5));
    ASSERT_EQ(eng::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(Press(GetParam().Binding));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(App().SceneName(), GetParam().Scene);
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_EQ(FieldInt("PlayerMovement2.TouchIndex"), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, VersusLeaveTest,
                         ::testing::Values(Leave{"SceneManager2.Restart", "Level 1"},
                                           Leave{"SceneManager2.ReturnToMenu", "Menu"}),
                         [](const auto& info) {
                             return std::string(info.param.Scene == std::string("Menu") ? "Menu" : "Restart");
                         });

}  // namespace
}  // namespace swapline::testing
