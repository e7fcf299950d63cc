// The run's writes when the disk refuses them: the results' payout and best score, the payment for a
// continue, and a fight reward change nothing and say so; a shield or an extra heart spent in the run
// is spent in the run all the same; and the payout stops at the 32-bit limit.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "run/Activations.h"
#include "run/ControllVariables2.h"
#include "run/PlayerCollisions.h"
#include "run/SceneManager.h"
#include "tests/run/Level1Fixture.h"
#include "tests/save/FaultyDisk.h"

namespace swapline::testing {
namespace {

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr std::string_view NotSaved = "Progress could not be saved.";

class RunSaveRefusedTest : public Level1Fixture {
protected:
    FaultyDisk disk;  // made before SetUp opens the store; the session ends in TearDown, before it

    // Ends the run with the track standing, so no cube changes the score meanwhile.
    void EndRunWith(int score) {
        ASSERT_TRUE(SetField("CameraController.speed", "0"));
        ASSERT_TRUE(Frames(1));
        LoseLastHeart(score);
    }
    // The content of a text that may be hidden.
    std::string HiddenText(std::string_view name) {
        eng::Object* object = App().GetWorld().FindIncludingHidden(name);
        const eng::Text* text = object != nullptr ? object->Get<eng::Text>() : nullptr;
        return text != nullptr ? text->Content : "(no text " + std::string(name) + ")";
    }
    // From the continue offer (a score of 30 or more) to the results.
    void DeclineTheOffer() {
        ASSERT_TRUE(Run(3.2));
        ASSERT_TRUE(Press("SceneManager.Cancel"));
    }
    // Running with these saved upgrades, the track standing so that only the cubes a test hands the
    // left runner (red at start) reach it.
    void StartRunningHolding(int shields, int extraHearts) {
        StartRun();
        Store().SetInt(keys::ShildNum, shields);
        Store().SetInt(keys::ExteaHeartsNum, extraHearts);
        LoadScene("Level 1");
        ASSERT_TRUE(Run(CountdownSeconds + 0.1));
        ASSERT_TRUE(SetField("CameraController.speed", "0"));
    }
    void WrongCube() {
        eng::Object& cube = App().GetWorld().Create("Blue Cube");
        cube.SetTag("Blue Cube");
        cube.SetPosition({100, 0, 0});
        Found(Controller<Activations>().LeftPlayerCollisions, "no left slot").WrongColorCube(cube, true);
    }
    static int ShownCount(const std::vector<eng::Object*>& icons) {
        int shown = 0;
        for (const eng::Object* icon : icons) shown += icon && icon->ActiveSelf();
        return shown;
    }
};

TEST_F(RunSaveRefusedTest, RefusedResultsKeepBestAndCoinsCountNothingAndSaySo) {
    Store().SetInt(keys::TotalCoins, 100);
    StartRunning(20);
    EndRunWith(500);
    disk.FillAfter(0);
    DeclineTheOffer();
    ASSERT_TRUE(Shown("GameoverPanel"));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 100);
    EXPECT_EQ(PrefInt(keys::BestScore), 20);
    EXPECT_EQ(Text("GameoverTitle"), NotSaved);
    // The count shows the balance that is saved and adds nothing to it; the best that was not kept
    // is no "New best!" over the message, which stays.
    ASSERT_TRUE(Run(60));
    EXPECT_EQ(Text("TheCoin"), "100");
    EXPECT_EQ(Text("BestScore"), "20");
    EXPECT_EQ(Text("GameoverTitle"), NotSaved);
    EXPECT_EQ(Text("TheCoin Caption"), "Balance");
}

TEST_F(RunSaveRefusedTest, SavedResultsShowNoMessage) {
    Store().SetInt(keys::TotalCoins, 100);
    StartRunning(20);
    EndRunWith(500);
    DeclineTheOffer();
    EXPECT_EQ(PrefInt(keys::TotalCoins), 350);
    EXPECT_EQ(PrefInt(keys::BestScore), 500);
    EXPECT_EQ(Text("GameoverTitle"), "Run Over");
}

TEST_F(RunSaveRefusedTest, APayoutOnABalanceNearTheLimitStopsAtTheLimit) {
    Store().SetInt(keys::TotalCoins, Max - 10);
    StartRunning(20);
    EndRunWith(1000);
    DeclineTheOffer();
    EXPECT_EQ(PrefInt(keys::TotalCoins), Max);
    EXPECT_EQ(PrefInt(keys::BestScore), 1000);
    // The count ends on the saved total, at the limit.
    ASSERT_TRUE(Run(60));
    EXPECT_EQ(Text("TheCoin"), std::to_string(Max));
}

TEST_F(RunSaveRefusedTest, ARefusedPaymentDoesNotContinueTheRun) {
    Store().SetInt(keys::TotalCoins, 300);
    StartRunning();
    EndRunWith(35);
    ASSERT_TRUE(Run(3.2));
    ASSERT_TRUE(Shown("PayCoinPanel"));
    const std::string offer = Text("PayCoinText");
    disk.FillAfter(0);
    ASSERT_TRUE(Press("SceneManager.PayToContinue"));
    ASSERT_TRUE(Run(1.1));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 300);
    EXPECT_TRUE(FieldBool("SceneManager.IsGameover"));
    EXPECT_FALSE(FieldBool("SceneManager.ComeBackToGame"));
    EXPECT_TRUE(Shown("PayCoinPanel"));
    EXPECT_EQ(Text("PayCoinText"), NotSaved);

    // Paid again on a healed disk, the run goes on and the message goes.
    disk.Heal();
    ASSERT_TRUE(Press("SceneManager.PayToContinue"));
    ASSERT_TRUE(Run(1.1));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 0);
    EXPECT_FALSE(FieldBool("SceneManager.IsGameover"));
    EXPECT_FALSE(Shown("PayCoinPanel"));
    EXPECT_EQ(HiddenText("PayCoinText"), offer) << "the offer's own words are back";
}

// The balance fell below the price while the offer was up: nothing is paid, no negative balance is
// saved, and the offer turns into the video one.
TEST_F(RunSaveRefusedTest, APaymentWithoutTheCoinsPaysNothing) {
    Store().SetInt(keys::TotalCoins, 300);
    StartRunning();
    EndRunWith(35);
    ASSERT_TRUE(Run(3.2));
    ASSERT_TRUE(Shown("PayCoinPanel"));
    ASSERT_TRUE(Press("SceneManager.PayToContinue"));
    Store().SetInt(keys::TotalCoins, 100);
    ASSERT_TRUE(Run(1.1));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 100);
    EXPECT_TRUE(FieldBool("SceneManager.IsGameover"));
    EXPECT_FALSE(Shown("PayCoinPanel"));
    EXPECT_TRUE(Shown("HaveNotCoin"));
}

TEST_F(RunSaveRefusedTest, AFightRewardReportsWhetherItWasSavedAndStopsAtTheLimit) {
    StartRun();
    ControllVariables2& vars = Controller<ControllVariables2>();
    disk.FillAfter(0);
    EXPECT_FALSE(vars.SetValuesAfterReward(ControllVariables2::CoinsKind, 120));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
    disk.Heal();
    EXPECT_TRUE(vars.SetValuesAfterReward(ControllVariables2::CoinsKind, 120));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 320);
    ASSERT_TRUE(Store().SetInt(keys::TotalCoins, Max - 50));
    EXPECT_TRUE(vars.SetValuesAfterReward(ControllVariables2::CoinsKind, 120));
    EXPECT_EQ(PrefInt(keys::TotalCoins), Max);
    EXPECT_FALSE(vars.SetValuesAfterReward(99, 1)) << "no such kind";
}

// A spend that the disk refuses is spent in the run all the same: one shield absorbs one wrong cube,
// and the results, whose one write carries the spend, say whether it was kept.
struct SpendCase {
    const char* Name;
    bool HealBeforeResults;  // the disk takes writes again before the run ends
    const char* Title;
    int ShieldsSaved;
};

void PrintTo(const SpendCase& c, std::ostream* os) { *os << c.Name; }

class RunSpendRefusedTest : public RunSaveRefusedTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(RunSpendRefusedTest, ARefusedShieldIsSpentInTheRunAndTheResultsTellWhetherItWasKept) {
    const SpendCase& c = GetParam();
    StartRunningHolding(1, 0);
    Activations& activations = Controller<Activations>();
    ASSERT_EQ(ShownCount(activations.Shields), 1);
    disk.FillAfter(0);

    WrongCube();
    EXPECT_EQ(FieldInt("SceneManager.Lifes"), 3) << "the shield took it";
    EXPECT_EQ(ShownCount(activations.Shields), 0);
    EXPECT_EQ(PrefInt(keys::ShildNum), 1) << "the disk kept nothing";
    // The shield is gone for the rest of the run: the next wrong cube costs a heart.
    WrongCube();
    EXPECT_EQ(FieldInt("SceneManager.Lifes"), 2);
    EXPECT_EQ(ShownCount(activations.Shields), 0);

    if (c.HealBeforeResults) disk.Heal();
    LoseLastHeart(20);  // too few points for the offer: the results come at once, drawn 2 s later
    ASSERT_TRUE(Run(2.1));
    ASSERT_TRUE(Shown("GameoverPanel"));
    EXPECT_EQ(Text("GameoverTitle"), c.Title);
    EXPECT_EQ(PrefInt(keys::ShildNum), c.ShieldsSaved);
}

INSTANTIATE_TEST_SUITE_P(Disk, RunSpendRefusedTest,
                         ::testing::Values(SpendCase{"StillFull", false, NotSaved.data(), 1},
                                           SpendCase{"TakesWritesAgain", true, "Run Over", 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RunSaveRefusedTest, ARefusedExtraHeartIsSpentInTheRunAndTheRunEnds) {
    StartRunningHolding(0, 1);
    Activations& activations = Controller<Activations>();
    ASSERT_EQ(ShownCount(activations.ExtraHearts), 1);
    ASSERT_TRUE(SetField("SceneManager.Lifes", "0"));
    ASSERT_TRUE(SetField("SceneManager.Score", "20"));
    ASSERT_TRUE(Frames(2));
    ASSERT_FALSE(FieldBool("SceneManager.IsGameover")) << "the extra heart keeps the run going";
    disk.FillAfter(0);

    WrongCube();
    EXPECT_EQ(ShownCount(activations.ExtraHearts), 0);
    EXPECT_EQ(FieldInt("SceneManager.Score"), 20) << "the last heart keeps the score";
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(FieldBool("SceneManager.IsGameover"));
    ASSERT_TRUE(Run(2.1));
    ASSERT_TRUE(Shown("GameoverPanel"));
    EXPECT_EQ(Text("GameoverTitle"), NotSaved);
    EXPECT_EQ(PrefInt(keys::ExteaHeartsNum), 1);
}

// Shields spent on a full disk count as spent for the fight's prizes: a full row can be won again,
// and a prize is written on the count held, so once kept it keeps the spends with it.
TEST_F(RunSaveRefusedTest, ShieldsSpentOnAFullDiskCountAsSpentForTheFightsPrizes) {
    StartRunningHolding(3, 0);
    disk.FillAfter(0);
    WrongCube();
    WrongCube();
    ASSERT_EQ(FieldInt("SceneManager.Lifes"), 3) << "both shields took theirs";
    ControllVariables2& vars = Controller<ControllVariables2>();
    vars.SetChanceItemValues();
    EXPECT_EQ(ControllVariables2::CanActiveChanceItems.Get()[prize::Shield], 1) << "one is held";
    EXPECT_FALSE(vars.SetValuesAfterReward(prize::Shield, 1));
    EXPECT_EQ(PrefInt(keys::ShildNum), 3);

    disk.Heal();
    EXPECT_TRUE(vars.SetValuesAfterReward(prize::Shield, 1));
    EXPECT_EQ(PrefInt(keys::ShildNum), 2) << "the one held and the prize";
    EXPECT_EQ(FieldInt("SceneManager.UnsavedShields"), 0) << "nothing is owed";
    // The next wrong cube finds the prize.
    WrongCube();
    EXPECT_EQ(FieldInt("SceneManager.Lifes"), 3);
    EXPECT_EQ(PrefInt(keys::ShildNum), 1);
}

}  // namespace
}  // namespace swapline::testing
