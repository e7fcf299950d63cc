// The QA runner's state dump of scene "Level 2": every class-wide field of both sides, the texts,
// the buttons with whether they can be pressed, and both pairs' shown runners.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

class Level2DumpTest : public Level2Fixture {};

struct ClassFields {
    const char* Owner;
    std::vector<const char*> Fields;
};

TEST_F(Level2DumpTest, TheStateListsEveryClassWideFieldOfBothSides) {
    StartRace();
    ASSERT_TRUE(Frames(1));
    const qa::Json state = Dump()["state"];
    const std::vector<ClassFields> expected = {
        {"SceneManager2",
         {"Lifes", "RewardedCoinNum", "Score", "MaxScore", "AdsVideoZoneIdNum", "ScoreLimitations",
          "ScoreLimitation2", "MagnetIsOn", "IsGameover", "IsOrangeWave", "ComeBackToGame", "UnsavedShields",
          "UnsavedExtraHearts"}},
        {"SceneManager3",
         {"Lifes", "Score", "MaxScore", "AdsVideoZoneIdNum", "ScoreLimitations", "ScoreLimitation2",
          "MagnetIsOn", "IsGameover", "IsOrangeWave", "ComeBackToGame"}},
        {"Spawner2", {"IsStartTime", "HaveToIncrease"}},
        {"Spawner3", {"IsStartTime", "FastRun"}},
        {"PlayerMovement2", {"TouchIndex", "CanMove", "IsOnAutoRun", "State"}},
        {"PlayerMovement3", {"TouchIndex", "CanMove", "State"}},
        {"CameraController2", {"speed", "FastSpeed", "SlowSpeed", "VeryFastSpeed", "SpeedRatio"}},
        {"CameraController3", {"speed", "FastSpeed", "SlowSpeed", "VeryFastSpeed", "SpeedRatio"}},
        {"PlayerCollisions2",
         {"IsBlinking", "ExtraCubeCounter", "OrangeScore", "CanActivePurple", "CanActiveBlack",
          "CanActiveGreen"}},
        {"PlayerCollisions3", {"IsBlinking", "ExtraCubeCounter", "OrangeScore"}},
        {"Activations2", {"ScoreRatio", "SpeedSliderAmount", "IsSpeedingUp", "IsInFastRun"}},
        {"Activations3", {"ScoreRatio2", "IsSpeedingUp", "IsInFastRun"}},
        {"PowerUpController",
         {"ActivePinkPlayer", "ActiveGrayPlayer", "ActiveBlackPlayer", "ColliderStones", "StonesGPCounter3"}},
    };
    for (const ClassFields& owner : expected) {
        ASSERT_TRUE(state.contains(owner.Owner)) << owner.Owner;
        for (const char* field : owner.Fields)
            EXPECT_TRUE(state[owner.Owner].contains(field)) << owner.Owner << "." << field;
    }
    // Fields that are the other side's only are not listed on this one.
    EXPECT_FALSE(state["SceneManager3"].contains("RewardedCoinNum"));
    EXPECT_FALSE(state["SceneManager3"].contains("UnsavedShields")) << "both sides hold one set";
    EXPECT_FALSE(state["Activations3"].contains("SpeedSliderAmount"));
    EXPECT_FALSE(state["Activations3"].contains("ScoreRatio"));
    EXPECT_FALSE(state["PlayerMovement3"].contains("IsOnAutoRun"));
    // Each side's copy of the shared sequence, and where it stands in it.
    EXPECT_EQ(state["Spawner2"]["SavedIndexes2"], state["Spawner3"]["SavedIndexes3"]);
    EXPECT_TRUE(state["Spawner3"].contains("LineGPCounter"));
}

TEST_F(Level2DumpTest, TextsButtonsAndBothPairsAreListed) {
    StartRunning();
    const qa::Json dump = Dump();
    EXPECT_EQ(dump["scene"], "Level 2");
    for (const char* text : {"ScoreText", "ScoreText2", "PlusTextLeft2", "SideName", "SideName2"})
        EXPECT_TRUE(dump["texts"].contains(text)) << text;
    std::vector<std::string> buttons;
    // The boost buttons wait locked for their milestones; every other button takes presses.
    const std::vector<std::string> boosts = {"PinkBtn", "GrayBtn", "BlackBtn"};
    int lockedBoosts = 0;
    for (const qa::Json& button : dump["buttons"]) {
        buttons.push_back(button["binding"]);
        const bool boost = std::find(boosts.begin(), boosts.end(), button["name"]) != boosts.end();
        EXPECT_EQ(button["interactable"], !boost) << button["name"];
        if (boost) ++lockedBoosts;
    }
    EXPECT_EQ(lockedBoosts, 3);
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "CameraController2.SpeedUp"), buttons.end());
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "Activations2.OnClick_EyeBtn"), buttons.end());
    std::vector<std::string> shown(dump["shown"].begin(), dump["shown"].end());
    for (const char* runner :
         {"Left Blue Runner", "Right Red Runner", "Bot Left Blue Runner", "Bot Right Red Runner"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), runner), shown.end()) << runner;

    // At the end the panel's title, win count and buttons join them.
    EmptyHearts("SceneManager3");
    ASSERT_TRUE(Run(2.2));
    const qa::Json end = Dump();
    EXPECT_EQ(end["texts"]["EndPanelTitle"], "You Win!");
    EXPECT_EQ(end["texts"]["RewardedCoinNumTxt"], "x 300");
    buttons.clear();
    for (const qa::Json& button : end["buttons"]) buttons.push_back(button["binding"]);
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "SceneManager2.Restart"), buttons.end());
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "SceneManager2.ReturnToMenu"), buttons.end());
}

// What an attack placed can be checked from outside: each block's and used sign's z, against the
// point zones are measured from. Stones at level 3 are four blocks 12, 18, 24 and 30 beyond it, the
// used sign at 32.4; the track carries them all by one distance between the press and the dump.
TEST_F(Level2DumpTest, ThePlacedZonesBlocksAndSignsAreListed) {
    Store().SetInt(keys::BumpNum, 3);
    StartRunning();
    ASSERT_TRUE(Press("FightBtn"));
    ASSERT_TRUE(Run(1));
    const qa::Json before = Dump()["state"]["PowerUpController"];
    EXPECT_TRUE(before["StoneBlocksZ"].empty());
    EXPECT_TRUE(before["UsedSignsZ"].empty());
    ASSERT_TRUE(Press("StonesBtn"));
    const qa::Json placed = Dump()["state"]["PowerUpController"];
    const std::vector<float> blocks(placed["StoneBlocksZ"].begin(), placed["StoneBlocksZ"].end());
    ASSERT_EQ(blocks.size(), 4u);
    ASSERT_EQ(placed["UsedSignsZ"].size(), 1u);
    const float from = placed["PlayerPosZ"];
    const float carried = from + 12 - blocks[0];
    EXPECT_GE(carried, 0);
    EXPECT_LT(carried, 1);  // a press takes a frame or two
    for (size_t k = 0; k < blocks.size(); ++k)
        EXPECT_NEAR(blocks[k] + carried - from, 12 + 6 * static_cast<float>(k), 1e-3f) << k;
    EXPECT_NEAR(float(placed["UsedSignsZ"][0]) + carried - from, 32.4f, 1e-3f);
    EXPECT_TRUE(placed["ColorChangerBlocksZ"].empty());
    EXPECT_TRUE(placed["BombAreaBlocksZ"].empty());
}

}  // namespace
}  // namespace swapline::testing
