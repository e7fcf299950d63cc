// The race's writes when the disk refuses them: a shield or an extra heart that either side spends is
// spent for both sides all the same; the ending is one write, kept whole or not at all, and a refused
// one keeps the title but claims no reward and says that progress could not be saved; and a rival
// chosen on a full disk is still the rival of the race.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/ui/Text.h"
#include "save/Keys.h"
#include "tests/save/FaultyDisk.h"
#include "tests/versus/Level2Fixture.h"
#include "tests/versus/ScoringFixture.h"

namespace swapline::testing {
namespace {

constexpr std::string_view NotSaved = "Progress could not be saved.";

// ---- spends ----

class RaceSpendRefusedTest : public ScoringFixture {
protected:
    FaultyDisk disk;  // made before SetUp opens the store; the session ends in TearDown, before it

    static int ShownCount(const std::vector<eng::Object*>& icons) {
        int shown = 0;
        for (const eng::Object* icon : icons) shown += icon && icon->ActiveSelf();
        return shown;
    }
    std::string Content(std::string_view name) {
        const eng::Text* text = Named(name).Get<eng::Text>();
        return text != nullptr ? text->Content : "(no text)";
    }
};

TEST_F(RaceSpendRefusedTest, AShieldThePlayerSpentOnAFullDiskIsGoneForTheComputerToo) {
    Store().SetInt(keys::ShildNum, 1);
    StartRace();
    ASSERT_EQ(ShownCount(activations3->Shields), 1);
    disk.FillAfter(0);

    left2->WrongColorCube(Cube("Blue Cube"), true);
    EXPECT_EQ(FieldInt("SceneManager2.Lifes"), 3) << "the shield took it";
    EXPECT_EQ(ShownCount(activations2->Shields), 0);
    EXPECT_EQ(ShownCount(activations3->Shields), 0);

    left3->WrongColorCube(Cube("Blue Cube"), true);
    EXPECT_EQ(FieldInt("SceneManager3.Lifes"), 2) << "no shield is left for the computer";
    EXPECT_EQ(PrefInt(keys::ShildNum), 1) << "the disk kept nothing";
}

TEST_F(RaceSpendRefusedTest, AnExtraHeartSpentOnAFullDiskEndsTheRaceWhoseEndSaysNothingWasKept) {
    Store().SetInt(keys::ExteaHeartsNum, 1);
    StartRace();
    ASSERT_TRUE(SetField("SceneManager2.Lifes", "0"));
    ASSERT_TRUE(SetField("SceneManager3.Lifes", "0"));
    ASSERT_TRUE(Frames(2));
    ASSERT_FALSE(FieldBool("SceneManager2.IsGameover")) << "the shared extra heart keeps both going";
    disk.FillAfter(0);

    right3->WrongColorCube(Cube("Red Cube"), false);
    EXPECT_EQ(ShownCount(activations2->ExtraHearts), 0);
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(FieldBool("SceneManager2.IsGameover"));
    EXPECT_TRUE(FieldBool("SceneManager3.IsGameover"));
    EXPECT_EQ(Content("EndPanelTitle"), "Draw!");
    EXPECT_TRUE(Named("SaveFailedText").ActiveInHierarchy());
    EXPECT_EQ(Content("SaveFailedText"), NotSaved);
    EXPECT_EQ(PrefInt(keys::ExteaHeartsNum), 1);
}

// ---- the ending ----

class RaceEndingRefusedTest : public Level2Fixture {
protected:
    FaultyDisk disk;  // made before SetUp opens the store; the session ends in TearDown, before it

    // A race with 1000 diamonds and two wins saved, whose computer runs out of hearts once the disk
    // takes `allowed` more writes (none: -1).
    void WinWithTheDiskFullAfter(int allowed) {
        disk.Heal();
        Store().SetInt(keys::TotalCoins, 1000);
        Store().SetInt(keys::WinNum, 2);
        StartRace();
        ASSERT_TRUE(Frames(1));
        disk.FillAfter(allowed);
        EmptyHearts("SceneManager3");
        ASSERT_TRUE(Frames(2));
        ASSERT_EQ(Content("EndPanelTitle"), "You Win!");
    }

    // The rival chosen in the menu as the disk fills.
    void ChooseOnAFullDisk(std::string_view level) {
        LoadScene("Menu");
        ASSERT_TRUE(Run(3));  // past the menu's opening animation
        ASSERT_TRUE(Press("MenuSceneManager.ChooseGame"));
        ASSERT_TRUE(Press("MenuSceneManager.HardshipLevel"));
        disk.FillAfter(0);
        ASSERT_TRUE(Press("MenuSceneManager.StartMultipleGame", level));
        ASSERT_TRUE(Frames(2));
        ASSERT_EQ(App().SceneName(), "Level 2");
    }
};

TEST_F(RaceEndingRefusedTest, ARefusedWinKeepsItsTitleClaimsNoRewardAndSaysNothingWasKept) {
    WinWithTheDiskFullAfter(0);
    EXPECT_TRUE(Active("WinCircle"));
    EXPECT_FALSE(Active("RewardedCoinGp")) << "no reward is claimed";
    EXPECT_TRUE(Active("SaveFailedText"));
    EXPECT_EQ(Content("SaveFailedText"), NotSaved);
    EXPECT_EQ(Content("WinNum"), "2 Win") << "the saved count";
    EXPECT_EQ(PrefInt(keys::TotalCoins), 1000);
    EXPECT_EQ(PrefInt(keys::WinNum), 2);
}

TEST_F(RaceEndingRefusedTest, AKeptWinShowsItsRewardAndNoNotice) {
    WinWithTheDiskFullAfter(-1);
    EXPECT_TRUE(Active("RewardedCoinGp"));
    EXPECT_EQ(Content("RewardedCoinNumTxt"), "x 300");
    EXPECT_FALSE(Active("SaveFailedText"));
    EXPECT_EQ(Content("WinNum"), "3 Win");
    EXPECT_EQ(PrefInt(keys::TotalCoins), 1300);
    EXPECT_EQ(PrefInt(keys::WinNum), 3);
}

// However far the win's write gets before the disk fills, the diamonds and the win count are kept
// together or not at all, and the reward shows only when they are.
TEST_F(RaceEndingRefusedTest, AWinIsKeptWholeOrNotAtAllWhereverTheDiskFills) {
    for (int allowed = 0;; ++allowed) {
        SCOPED_TRACE("the disk full after " + std::to_string(allowed) + " writes");
        ASSERT_LT(allowed, 100) << "the win was never kept";
        ASSERT_NO_FATAL_FAILURE(WinWithTheDiskFullAfter(allowed));
        const bool paid = PrefInt(keys::TotalCoins) == 1300;
        const bool counted = PrefInt(keys::WinNum) == 3;
        ASSERT_EQ(paid, counted) << "diamonds " << PrefInt(keys::TotalCoins) << ", wins "
                                 << PrefInt(keys::WinNum);
        EXPECT_EQ(Active("RewardedCoinGp"), paid) << "the reward shows once it is kept";
        if (paid) break;
    }
}

// ---- the rival ----

struct RivalCase {
    const char* Name;
    const char* SavedBefore;  // the level an earlier race saved; null: none
};

void PrintTo(const RivalCase& c, std::ostream* os) { *os << c.Name; }

class RivalRefusedTest : public RaceEndingRefusedTest, public ::testing::WithParamInterface<RivalCase> {};

TEST_P(RivalRefusedTest, ARivalChosenOnAFullDiskIsTheRivalOfTheRaceAndPaysItsReward) {
    if (GetParam().SavedBefore) Store().SetString(keys::HardshipLevel, GetParam().SavedBefore);
    ASSERT_NO_FATAL_FAILURE(ChooseOnAFullDisk("Hard"));
    EXPECT_EQ(PrefText(keys::HardshipLevel), GetParam().SavedBefore ? GetParam().SavedBefore : "");
    EXPECT_TRUE(FieldBool("Spawner3.FastRun"));
    EXPECT_EQ(FieldInt("SceneManager2.RewardedCoinNum"), 500);

    disk.Heal();
    EmptyHearts("SceneManager3");
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(Content("RewardedCoinNumTxt"), "x 500");
}

INSTANTIATE_TEST_SUITE_P(Before, RivalRefusedTest,
                         ::testing::Values(RivalCase{"NoLevelSaved", nullptr},
                                           RivalCase{"EasySaved", "Easy"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The level handed over serves the race the menu opened; a race opened without the menu (as the QA
// runner's scripts do) plays at the saved one.
TEST_F(RaceEndingRefusedTest, TheChosenRivalServesOneRace) {
    Store().SetString(keys::HardshipLevel, "Easy");
    ASSERT_NO_FATAL_FAILURE(ChooseOnAFullDisk("Hard"));
    ASSERT_EQ(FieldInt("SceneManager2.RewardedCoinNum"), 500);
    disk.Heal();
    LoadScene("Level 2");
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(FieldInt("SceneManager2.RewardedCoinNum"), 200);
    EXPECT_FALSE(FieldBool("Spawner3.FastRun"));
}

}  // namespace
}  // namespace swapline::testing
