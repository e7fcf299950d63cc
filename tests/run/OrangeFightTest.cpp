// The orange fight in scene "Level 1", from the orange milestone: the opening that walks the runners
// apart and opens the bar, the fires and their energy, the meeting and its one strike, the reward
// layout and what the broken cubes pay into the saved keys, the win after the 13th cube and the two
// ways on from it, the loss when the fires run out, the continue during the fight, and the help.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "platform/ui/Image.h"
#include "run/Activations.h"
#include "run/FightCubes.h"
#include "run/OrangeFight.h"
#include "run/OrangeRewards.h"
#include "run/PlayerCollisions.h"
#include "run/SceneManager.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

constexpr double OpeningSeconds = 14;
constexpr int Cubes = OrangeRewards::SlotCount;
constexpr int Coins = 5;

class OrangeFightTest : public Level1Fixture {
protected:
    void SetUp() override {
        SessionConfig config = DefaultConfig();
        config.Ads = &ads;
        StartSession(std::move(config));
    }

    // At the end of the opening: bar, buttons, and the help when it is due (closed here).
    void OpenFight(int electricity = 3) {
        StartRunningWith(electricity);
        ReachOrangeMilestone();
        ASSERT_TRUE(Run(OpeningSeconds + 0.1));
        if (Shown("FightHelpPanel")) {
            ASSERT_TRUE(Press("OrangeFight.ClosePanel"));
        }
    }

    OrangeFight& Fight() { return Controller<OrangeFight>(); }
    Activations& Parts() { return Controller<Activations>(); }
    PlayerCollisions* Left() { return Controller<Activations>().LeftPlayerCollisions; }
    PlayerCollisions* Right() { return Controller<Activations>().RightPlayerCollisions; }
    OrangeRewards& Rewards() {
        eng::Object& bar = Found(Parts().FightBarGP.Get(), "no fight bar");
        return Found(bar.Get<OrangeRewards>(), "no OrangeRewards on the fight bar");
    }
    eng::Object* Cube(int index) {
        eng::Object* bar = Parts().FightBarGP.Get();
        return bar ? bar->FindChild("Fight Cube " + std::to_string(index)) : nullptr;
    }
    std::vector<int> CubesLeft() {
        std::vector<int> left;
        for (int i = 0; i < Cubes; ++i)
            if (eng::Object* cube = Cube(i); cube && !cube->IsRemoving()) left.push_back(i);
        return left;
    }
    // A strike that falls on a cube: what a meeting of two fires right over it calls.
    void StrikeOver(int index) {
        const eng::Vec3 at = Found(Cube(index), "no fight cube " + std::to_string(index)).Position();
        Fight().DestroyFire(0.1f, {at.x, 2, at.z - 0.098f});
    }
    int Fires() {
        int n = 0;
        for (eng::Object* root : App().GetWorld().Roots())
            n += root->CompareTag("Fire") && !root->IsRemoving();
        return n;
    }
    eng::Object* Strike() {
        for (eng::Object* root : App().GetWorld().Roots())
            if (root->CompareTag("Lighting") && !root->IsRemoving()) return root;
        return nullptr;
    }
    bool OfferShown() { return Shown("PayCoinPanel") || Shown("HaveNotCoin"); }
    std::string Anim(eng::Object* model) {
        return Found(Found(model, "no runner model").Get<eng::Animator>(), "no Animator on the runner model")
            .CurrentState();
    }
    float Fill(int end) {
        return Found(Fight().EnergyBar[static_cast<size_t>(end)], "no energy bar " + std::to_string(end))
            .FillAmount();
    }
    // Both ends fire in the same frame, through their buttons.
    void FireBoth() {
        ASSERT_TRUE(Hold("FireFar"));
        ASSERT_TRUE(Hold("FireNear"));
        ASSERT_TRUE(Frames(1));
        ASSERT_TRUE(Release("FireFar"));
        ASSERT_TRUE(Release("FireNear"));
    }
    // The saved value of every reward kind, in kind order.
    std::vector<int> RewardKeys() {
        return {PrefInt(keys::ExteaHeartsNum), PrefInt(keys::ShildNum),       PrefInt(keys::ExtraChanceNum),
                PrefInt(keys::SpeedUpMaxNum),  PrefInt(keys::ElectricityNum), PrefInt(keys::TotalCoins)};
    }

    eng::ScriptedRewardedVideoService ads;
};

// ---- the opening ----------------------------------------------------------------------------------

TEST_F(OrangeFightTest, TheOpeningWalksTheRunnersApartTurnsTheViewAndOpensTheBar) {
    StartRunningWith(3);
    eng::Object* far = Fight().OrangePlayers[0];
    eng::Object* near = Fight().OrangePlayers[1];
    ReachOrangeMilestone();
    ASSERT_TRUE(Run(2.6));
    EXPECT_EQ(Anim(far), "Walk In Place 0");
    EXPECT_EQ(Anim(near), "Idle");
    EXPECT_EQ(Controller<SceneManager>().MusicAudio->Clip->Name, "FightMusic");
    // Runner 0 takes 8 s to the far end and turns round; runner 1 takes 1 s to the near one.
    ASSERT_TRUE(Run(8));
    EXPECT_NEAR(eng::Vec3::Distance(far->Position(), Fight().FarPos->Position()), 0, 0.05f);
    EXPECT_NEAR(far->LocalEulerAngles().y, 180, 0.01f);
    EXPECT_EQ(Anim(near), "Walk In Place 0");
    ASSERT_TRUE(Run(1));
    EXPECT_NEAR(eng::Vec3::Distance(near->Position(), Fight().NearPos->Position()), 0, 0.05f);
    EXPECT_EQ(Anim(far), "Idle");
    EXPECT_EQ(Anim(near), "Idle");
    EXPECT_TRUE(Shown("ScoreColorBarGP"));
    TakeAudio();
    ASSERT_TRUE(Run(0.5));
    EXPECT_FALSE(Shown("ScoreColorBarGP"));
    EXPECT_TRUE(Played("CameraMove"));
    EXPECT_EQ(Dump()["anims"]["Main Camera"], "Turn Animation");
    EXPECT_FALSE(FieldBool("OrangeFight.ActiveTrees"));
    EXPECT_FALSE(Parts().FightBarGP);
    ASSERT_TRUE(Run(1));
    ASSERT_TRUE(Parts().FightBarGP);
    EXPECT_EQ(CubesLeft().size(), 13u);
    EXPECT_TRUE(Shown("FireFar"));
    EXPECT_TRUE(Shown("FireNear"));
    EXPECT_FALSE(Shown("FightHelpPanel"));
    ASSERT_TRUE(Run(1));
    EXPECT_TRUE(Shown("FightHelpPanel")) << "the first fight opens the help";
    EXPECT_FALSE(Press("OrangeFight.PlayerFire", "1")) << "the help lies over the fight buttons";
    ASSERT_TRUE(Press("OrangeFight.ClosePanel"));
    EXPECT_FALSE(Shown("FightHelpPanel"));
    EXPECT_FALSE(Shown("FightBGPanel"));
}

// ---- fires ----------------------------------------------------------------------------------------

TEST_F(OrangeFightTest, FiresComeFromTheElectricityAndEachTakesItsShareOfTheBar) {
    struct Case {
        int Electricity;
        int Fires;
    };
    for (const Case& c : {Case{3, 6}, Case{5, 10}, Case{7, 14}}) {
        OpenFight(c.Electricity);
        EXPECT_EQ(FieldInt("OrangeFight.FireNum"), c.Fires) << c.Electricity;
        TakeAudio();
        ASSERT_TRUE(Press("OrangeFight.PlayerFire", "1"));
        EXPECT_EQ(FieldInt("OrangeFight.FireNum"), c.Fires - 1);
        EXPECT_FLOAT_EQ(Fill(OrangeFight::NearEnd), 1 - 1.0f / static_cast<float>(c.Electricity));
        EXPECT_FLOAT_EQ(Fill(OrangeFight::FarEnd), 1);
        EXPECT_EQ(Anim(Fight().OrangePlayers[1]), "Attack 01");
        EXPECT_TRUE(Played("Fire"));
        ASSERT_TRUE(Fight().FireInFlight(OrangeFight::NearEnd));
        const eng::Vec3 start = Fight().Fires[1]->Position();
        EXPECT_NEAR(start.y, Fight().NearPos->Position().y + 2, 1e-4f);
        EXPECT_GT(start.z, Fight().NearPos->Position().z + 1.2f - 0.01f) << "it leaves ahead and flies on";

        // A second press while that fire flies does nothing.
        ASSERT_TRUE(Press("OrangeFight.PlayerFire", "1"));
        EXPECT_EQ(FieldInt("OrangeFight.FireNum"), c.Fires - 1) << c.Electricity;
        EXPECT_EQ(Fires(), 1);
        EXPECT_FLOAT_EQ(Fill(OrangeFight::NearEnd), 1 - 1.0f / static_cast<float>(c.Electricity));
    }
}

TEST_F(OrangeFightTest, AFireThatMeetsNoneReachesTheFarRunnerAndEndsTheRun) {
    OpenFight();
    ASSERT_TRUE(Press("OrangeFight.PlayerFire", "1"));
    ASSERT_TRUE(Run(2));
    EXPECT_EQ(Fires(), 0);
    EXPECT_EQ(Anim(Fight().OrangePlayers[0]), "Die 0");
    EXPECT_TRUE(FieldBool("Spawner.IsStartTime")) << "the run is over";
    EXPECT_EQ(FieldInt("OrangeFight.OrangeVideoAddsNum"), 0) << "the fight's one offer is made";
    EXPECT_EQ(CubesLeft().size(), 13u);
}

TEST_F(OrangeFightTest, OnceAFireHasReachedARunnerTheFightHoldsItsFireAndTheRunEndsOnce) {
    struct Case {
        const char* Name;
        int Fires;           // before the fire that reaches the far runner
        bool PressAfterHit;  // the other end tries to fire at the fallen runner's partner
    };
    for (const Case& c : {Case{"fires left, a press after the hit", 6, true},
                          Case{"the fire that reached it was the last", 1, false}}) {
        SetUp();
        OpenFight();
        ASSERT_TRUE(SetField("OrangeFight.FireNum", std::to_string(c.Fires)));
        const int coins = PrefInt(keys::TotalCoins);
        ASSERT_TRUE(Press("OrangeFight.PlayerFire", "1"));
        ASSERT_TRUE(Run(1.8));
        ASSERT_EQ(Anim(Fight().OrangePlayers[0]), "Die 0") << c.Name;
        if (c.PressAfterHit) {
            ASSERT_TRUE(Press("OrangeFight.PlayerFire", "0"));
            EXPECT_EQ(FieldInt("OrangeFight.FireNum"), c.Fires - 1) << "no fire leaves";
            EXPECT_EQ(Fires(), 0);
        }
        // Past the loss sequence and past any second fire's flight: the run ended once, so its
        // one offer is still to come and no results were paid meanwhile.
        ASSERT_TRUE(Run(2));
        EXPECT_FALSE(Controller<SceneManager>().GameoverPanel->ActiveSelf()) << c.Name;
        EXPECT_EQ(PrefInt(keys::TotalCoins), coins) << c.Name;
        ASSERT_TRUE(Run(1));
        ASSERT_TRUE(OfferShown()) << c.Name;

        // A continue gives the fight back its fire.
        ASSERT_TRUE(Press("SceneManager.WhatchAds"));
        for (int frame = 0; frame < 60 * 20 && FieldInt("OrangeFight.FireNum") == c.Fires - 1; ++frame)
            ASSERT_TRUE(Frames(1));
        ASSERT_EQ(FieldInt("OrangeFight.FireNum"), c.Fires + 1) << c.Name;
        ASSERT_TRUE(Press("OrangeFight.PlayerFire", "0"));
        EXPECT_EQ(FieldInt("OrangeFight.FireNum"), c.Fires) << c.Name;
        EXPECT_TRUE(Fight().FireInFlight(OrangeFight::FarEnd));
    }
}

TEST_F(OrangeFightTest, FiresThatMeetCallOneStrikeThatBreaksTheCubeUnderTheMeeting) {
    struct Case {
        const char* Name;
        double NearFiresEarlierBy;  // seconds
    };
    for (const Case& c : {Case{"together", 0}, Case{"near first", 0.5}, Case{"near much first", 1.0}}) {
        OpenFight();
        const std::vector<int> before = RewardKeys();
        if (c.NearFiresEarlierBy > 0) {
            ASSERT_TRUE(Press("OrangeFight.PlayerFire", "1"));
            ASSERT_TRUE(Run(c.NearFiresEarlierBy - 2.0 / 60));
            ASSERT_TRUE(Press("OrangeFight.PlayerFire", "0"));
        } else {
            FireBoth();
        }
        TakeAudio();
        eng::Object* strike = nullptr;
        for (int frame = 0; frame < 120 && !strike; ++frame) {
            ASSERT_TRUE(Frames(1));
            strike = Strike();
        }
        ASSERT_NE(strike, nullptr) << c.Name;
        EXPECT_EQ(Fires(), 0) << "both fires go: " << c.Name;
        EXPECT_TRUE(Played("Lighting"));
        EXPECT_EQ(PrefInt(keys::NeedPowerHelp), 0) << "two fires have met";

        // The cube whose place along the bar holds the strike, and no other.
        const float at = strike->Position().z;
        int under = -1;
        for (int i = 0; i < Cubes; ++i)
            if (std::abs(Cube(i)->Position().z - at) < 0.45f) under = i;
        ASSERT_GE(under, 0) << c.Name;
        ASSERT_TRUE(Frames(2));
        std::vector<int> expected(Cubes);
        std::iota(expected.begin(), expected.end(), 0);
        expected.erase(expected.begin() + under);
        EXPECT_EQ(CubesLeft(), expected) << c.Name;
        EXPECT_EQ(FieldInt("OrangeFight.FightCubeNum"), 12);
        if (c.NearFiresEarlierBy == 0) {
            EXPECT_EQ(under, 6) << "fires fired together meet over the middle";
        } else {
            EXPECT_GT(under, 6) << "the earlier fire got further: " << c.Name;
        }

        // The broken cube paid its slot into the saved key of its kind.
        OrangeRewards& rewards = Rewards();
        const int slot = rewards.shuffled_indexes[static_cast<size_t>(under)];
        const int kind = rewards.RewardIndexes[static_cast<size_t>(slot)];
        std::vector<int> after = before;
        after[static_cast<size_t>(kind)] += rewards.RewardNumberText[static_cast<size_t>(slot)];
        EXPECT_EQ(RewardKeys(), after) << c.Name;
        // One strike, removed 2 s after it fell.
        ASSERT_TRUE(Run(2.1));
        EXPECT_EQ(Strike(), nullptr);
        EXPECT_EQ(CubesLeft().size(), 12u);
    }
}

// ---- rewards --------------------------------------------------------------------------------------

TEST_F(OrangeFightTest, TheBarHidesUpgradesOnlyWhileTheyAreBelowTheirMaximum) {
    struct Case {
        const char* Name;
        std::vector<int> Saved;  // extra hearts, shields, extra chances, speed-up, electricity
        std::vector<int> Last;   // kinds of reward slots 10, 11, 12
    };
    const Case cases[] = {
        {"all full", {3, 3, 4, 6, 7}, {Coins, Coins, Coins}},
        {"above the maximum counts as full", {3, 5, 9, 6, 7}, {Coins, Coins, Coins}},
        {"first values", {0, 0, 0, 2, 3}, {0, 1, 2}},
        {"some free", {3, 1, 4, 5, 6}, {1, 3, 4}},
        {"one free", {3, 3, 3, 6, 7}, {2, Coins, Coins}},
    };
    for (const Case& c : cases) {
        StartRunningWith(3);
        const std::vector<std::string_view> upgradeKeys = {keys::ExteaHeartsNum, keys::ShildNum,
                                                           keys::ExtraChanceNum, keys::SpeedUpMaxNum,
                                                           keys::ElectricityNum};
        for (size_t i = 0; i < upgradeKeys.size(); ++i) Store().SetInt(upgradeKeys[i], c.Saved[i]);
        Parts().AbleFightUI();
        ASSERT_TRUE(Frames(1));
        OrangeRewards& rewards = Rewards();
        for (int slot = 0; slot < 10; ++slot)
            EXPECT_EQ(rewards.RewardIndexes[static_cast<size_t>(slot)], Coins);
        EXPECT_EQ(std::vector<int>(rewards.RewardIndexes.begin() + 10, rewards.RewardIndexes.end()), c.Last)
            << c.Name;
        for (int slot = 0; slot < Cubes; ++slot) {
            const int amount = rewards.RewardNumberText[static_cast<size_t>(slot)];
            if (rewards.RewardIndexes[static_cast<size_t>(slot)] == Coins) {
                EXPECT_TRUE(amount >= 70 && amount <= 200 && amount % 10 == 0) << amount;
            } else {
                EXPECT_EQ(amount, 1) << c.Name;
            }
        }
        // Each cube pays a slot of its own.
        std::vector<int> slots(rewards.shuffled_indexes.begin(), rewards.shuffled_indexes.end());
        std::sort(slots.begin(), slots.end());
        std::vector<int> all(Cubes);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(slots, all) << c.Name;
        Parts().DisableFightUI();
    }
}

TEST_F(OrangeFightTest, ABrokenCubePaysItsRewardAndShowsItWhereItBrokeForASecond) {
    OpenFight();
    OrangeRewards& rewards = Rewards();
    // The first cube that pays coins, and the first that pays an upgrade.
    int coinCube = -1, upgradeCube = -1;
    for (int cube = 0; cube < Cubes; ++cube) {
        const int kind =
            rewards.RewardIndexes[static_cast<size_t>(rewards.shuffled_indexes[static_cast<size_t>(cube)])];
        if (kind == Coins && coinCube < 0) coinCube = cube;
        if (kind != Coins && upgradeCube < 0) upgradeCube = cube;
    }
    ASSERT_GE(coinCube, 0);
    ASSERT_GE(upgradeCube, 0) << "with the first values every upgrade is below its maximum";
    const float coinCubeZ = Cube(coinCube)->Position().z;
    const std::vector<std::string_view> names = {"Reward ExtraHeart",  "Reward Shield",
                                                 "Reward ExtraChance", "Reward SpeedUp",
                                                 "Reward Electricity", "Reward Diamonds"};
    for (int cube : {coinCube, upgradeCube}) {
        const int slot = rewards.shuffled_indexes[static_cast<size_t>(cube)];
        const int kind = rewards.RewardIndexes[static_cast<size_t>(slot)];
        const int amount = rewards.RewardNumberText[static_cast<size_t>(slot)];
        std::vector<int> expected = RewardKeys();
        expected[static_cast<size_t>(kind)] += amount;
        TakeAudio();
        StrikeOver(cube);
        ASSERT_TRUE(Frames(2));
        EXPECT_EQ(RewardKeys(), expected) << "cube " << cube;
        const std::string icon(names[static_cast<size_t>(kind)]);
        EXPECT_TRUE(Shown(icon)) << icon;
        EXPECT_EQ(Text(icon + " Amount"), "x" + std::to_string(amount));
        EXPECT_TRUE(Played("RewardItem"));
        ASSERT_TRUE(Run(1));
        EXPECT_FALSE(Shown(icon)) << icon;
    }
    // A strike where no cube is left pays nothing.
    const std::vector<int> before = RewardKeys();
    Fight().DestroyFire(0.1f, {0, 2, coinCubeZ - 0.098f});
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(RewardKeys(), before);
    EXPECT_EQ(FieldInt("OrangeFight.FightCubeNum"), 11);
}

// ---- the end of the fight -------------------------------------------------------------------------

TEST_F(OrangeFightTest, BreakingTheLastCubeWinsWithFiresLeftAndLeadsToTheEndPanel) {
    OpenFight();
    OrangeRewards& rewards = Rewards();
    std::vector<int> expected = RewardKeys();
    for (int slot = 0; slot < Cubes; ++slot)
        expected[static_cast<size_t>(rewards.RewardIndexes[static_cast<size_t>(slot)])] +=
            rewards.RewardNumberText[static_cast<size_t>(slot)];
    for (int cube = 0; cube < Cubes; ++cube) {
        StrikeOver(cube);
        ASSERT_TRUE(Frames(2));
    }
    EXPECT_EQ(FieldInt("OrangeFight.FightCubeNum"), 0);
    EXPECT_EQ(FieldInt("OrangeFight.FireNum"), 6) << "no fire was needed";
    EXPECT_EQ(RewardKeys(), expected) << "every cube paid";

    // The closing sequence.
    ASSERT_TRUE(Run(2));
    EXPECT_FALSE(Parts().FightBarGP);
    EXPECT_FALSE(Shown("FireFar"));
    EXPECT_TRUE(Played("EndFight"));
    ASSERT_TRUE(Run(2));
    EXPECT_EQ(Dump()["anims"]["Main Camera"], "Camera First State Animation");
    EXPECT_TRUE(FieldBool("OrangeFight.ActiveTrees"));
    ASSERT_TRUE(Run(1));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f);
    EXPECT_EQ(Controller<SceneManager>().MusicAudio->Clip->Name, "Music");
    EXPECT_EQ(Anim(Fight().OrangePlayers[0]), "Run In Place");
    // Each runner runs back onto its own slot in 2.5 s and turns to face the track.
    ASSERT_TRUE(Run(2.5));
    EXPECT_NEAR(eng::Vec3::Distance(Fight().OrangePlayers[0]->Position(), Right()->Owner().Position()), 0,
                0.05f);
    EXPECT_NEAR(eng::Vec3::Distance(Fight().OrangePlayers[1]->Position(), Left()->Owner().Position()), 0,
                0.05f);
    EXPECT_NEAR(Fight().OrangePlayers[0]->LocalEulerAngles().y, 0, 0.01f);
    EXPECT_FALSE(Shown("TheEndPanel"));
    ASSERT_TRUE(Run(1));
    EXPECT_TRUE(Shown("TheEndPanel"));
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_FALSE(FieldBool("Spawner.IsStartTime")) << "the fight did not end the run";
}

TEST_F(OrangeFightTest, AfterTheWinTheRunGoesOnWithTheSecondMilestonesOrEndsWithItsResults) {
    struct Case {
        const char* Name;
        const char* Button;
    };
    for (const Case& c : {Case{"keep running", "Activations.SetBackEnvironmenAfterFight"},
                          Case{"results", "SceneManager.ForcedEnd"}}) {
        // A fresh application for each way, as the milestones stay replaced for its life.
        SetUp();
        OpenFight();
        ASSERT_TRUE(SetField("OrangeFight.FightCubeNum", "0"));
        ASSERT_TRUE(Run(8.6));
        ASSERT_TRUE(Shown("TheEndPanel")) << c.Name;
        const int coinsBefore = PrefInt(keys::TotalCoins);
        ASSERT_TRUE(Press(c.Button));
        EXPECT_EQ(TimeScale(), 1.0f) << c.Name;
        EXPECT_FALSE(Shown("TheEndPanel"));
        if (std::string(c.Name) == "results") {
            EXPECT_TRUE(Shown("GameoverPanel"));
            EXPECT_EQ(FieldInts("SceneManager.ScoreLimitations"), (std::vector<int>{30, 70, 200, 500}));
            // The run's result is the score it won the fight with, by the milestones it began with.
            EXPECT_EQ(FieldInt("SceneManager.MaxScore"), 500);
            EXPECT_EQ(PrefInt(keys::BestScore), 500);
            EXPECT_EQ(PrefInt(keys::TotalCoins), coinsBefore + 250);
            continue;
        }
        EXPECT_TRUE(Shown("HeartGp")) << "the extra hearts and shields show again";
        EXPECT_TRUE(Shown("ShieldGp"));
        EXPECT_EQ(Text("ScoreText"), "500");
        EXPECT_FALSE(Shown("GameoverPanel"));
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f);
        EXPECT_EQ(FieldInt("SceneManager.Score"), 500);
        EXPECT_FALSE(FieldBool("SceneManager.IsOrangeWave"));
        EXPECT_TRUE(FieldBool("PlayerMovement.CanMove"));
        ASSERT_TRUE(Run(2.1));
        // Both orange runners blinked out: the left slot is red again, the right one blue.
        EXPECT_FALSE(Shown("Left Orange Runner"));
        EXPECT_FALSE(Shown("Right Orange Runner"));
        EXPECT_TRUE(Shown("Left Red Runner"));
        EXPECT_TRUE(Shown("Right Blue Runner"));
        const std::vector<int> second = {580, 670, 800, 1400};
        EXPECT_EQ(FieldInts("SceneManager.ScoreLimitations"), second);
        EXPECT_EQ(FieldInt("PlayerCollisions.OrangeScore"), 1400);
        EXPECT_EQ(Left()->PurpleScore, 580);
        // The speed button works again.
        ASSERT_TRUE(Hold("SpeedButton"));
        ASSERT_TRUE(Frames(1));
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.24f);
        ASSERT_TRUE(Release("SpeedButton"));
        ASSERT_TRUE(Frames(1));

        // The next run of the same application keeps the second set.
        ASSERT_TRUE(Press("PauseButton"));
        ASSERT_TRUE(Press("PauseRestartButton"));
        ASSERT_TRUE(Frames(1));
        EXPECT_EQ(FieldInts("SceneManager.ScoreLimitations"), second);
        EXPECT_EQ(Controller<SceneManager>().MainScoreLimitations,
                  (SceneManager::Limits{580, 670, 800, 1400}));
        EXPECT_EQ(FieldInt("PlayerCollisions.OrangeScore"), 1400);
    }
}

TEST_F(OrangeFightTest, TheLastFiresEndTheFightTwoSecondsLaterLostWithCubesLeftWonWithNone) {
    struct Case {
        const char* Name;
        int CubesLeft;  // before the last two fires
        bool Won;
    };
    for (const Case& c :
         {Case{"cubes left", 13, false}, Case{"the last fires break the last cube", 1, true}}) {
        SetUp();
        OpenFight();
        ASSERT_TRUE(SetField("OrangeFight.FireNum", "2"));
        ASSERT_TRUE(SetField("OrangeFight.FightCubeNum", std::to_string(c.CubesLeft)));
        FireBoth();
        EXPECT_EQ(FieldInt("OrangeFight.FireNum"), 0);
        ASSERT_TRUE(Run(1.9));
        EXPECT_EQ(CubesLeft().size(), 12u) << "the last two fires met: " << c.Name;
        EXPECT_EQ(FieldInt("OrangeFight.FightCubeNum"), c.CubesLeft - 1);
        EXPECT_FALSE(FieldBool("Spawner.IsStartTime")) << "not yet over";
        ASSERT_TRUE(Run(0.2));
        if (c.Won) {
            EXPECT_FALSE(FieldBool("Spawner.IsStartTime")) << "no runner dies: " << c.Name;
            EXPECT_EQ(FieldInt("OrangeFight.OrangeVideoAddsNum"), 1);
            ASSERT_TRUE(Run(8.5));
            EXPECT_TRUE(Shown("TheEndPanel")) << c.Name;
            continue;
        }
        EXPECT_TRUE(FieldBool("Spawner.IsStartTime")) << "the right runner's death ends the run";
        EXPECT_FALSE(FieldBool("SceneManager.IsGameover"));
        EXPECT_EQ(FieldInt("OrangeFight.OrangeVideoAddsNum"), 0);
        ASSERT_TRUE(Run(3.1));
        // The broken cube may have paid enough diamonds for the paid offer.
        EXPECT_TRUE(OfferShown()) << "the fight's one continue offer";
    }
}

TEST_F(OrangeFightTest, AContinueDuringTheFightNeedsTwoVideosAndGivesTwoFires) {
    OpenFight();
    ASSERT_TRUE(SetField("OrangeFight.FireNum", "2"));
    FireBoth();
    ASSERT_TRUE(Run(5.3));
    ASSERT_TRUE(OfferShown());
    const float lower = std::min(Fill(0), Fill(1));
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    // The videos play and close by themselves; the first of the two continues nothing.
    int rewards = 0;
    for (int frame = 0; frame < 60 * 20 && FieldInt("OrangeFight.FireNum") == 0; ++frame) {
        ASSERT_TRUE(Frames(1));
        rewards = ads.Status().Shows;
    }
    EXPECT_EQ(rewards, 2) << "two videos for the fight's zone";
    EXPECT_EQ(FieldInt("OrangeFight.FireNum"), 2);
    EXPECT_TRUE(Fight().Once);
    EXPECT_FLOAT_EQ(Fill(0), std::min(lower + 1.0f / 3, 1.0f));
    EXPECT_FLOAT_EQ(Fill(1), Fill(0));
    EXPECT_TRUE(Controller<SceneManager>().MusicAudio->IsPlaying());
    EXPECT_EQ(Anim(Fight().OrangePlayers[0]), "Idle");
    // Back in the fight: two fires meet again and break another cube, then the fires are out once more
    // and, with the fight's one offer spent, the run ends with its results.
    // The middle cube is gone: the near end fires first, so that they meet further on.
    ASSERT_TRUE(Press("OrangeFight.PlayerFire", "1"));
    ASSERT_TRUE(Run(0.5));
    ASSERT_TRUE(Press("OrangeFight.PlayerFire", "0"));
    ASSERT_TRUE(Run(2.2));
    EXPECT_EQ(CubesLeft().size(), 11u);
    ASSERT_TRUE(Run(3.2));
    EXPECT_TRUE(Shown("GameoverPanel"));
}

TEST_F(OrangeFightTest, KeepingOnRunningAfterAContinuedFightRunsTheTrackAsAtGo) {
    // A continue during the fight leaves the countdown's flag up; a fight won after it leads to the end
    // panel, and running on from there must not leave the run waiting for a countdown.
    OpenFight();
    ASSERT_TRUE(SetField("OrangeFight.FireNum", "2"));
    FireBoth();
    ASSERT_TRUE(Run(5.3));
    ASSERT_TRUE(OfferShown());
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    for (int frame = 0; frame < 60 * 20 && FieldInt("OrangeFight.FireNum") == 0; ++frame) ASSERT_TRUE(Frames(1));
    ASSERT_EQ(FieldInt("OrangeFight.FireNum"), 2);
    ASSERT_TRUE(FieldBool("Spawner.IsStartTime")) << "the continue left the flag up";
    ASSERT_TRUE(SetField("OrangeFight.FightCubeNum", "0"));
    ASSERT_TRUE(Run(8.6));
    ASSERT_TRUE(Shown("TheEndPanel"));
    ASSERT_TRUE(SetField("CameraController.speed", "0"));
    ASSERT_TRUE(Press("KeepRunningButton"));
    EXPECT_FALSE(FieldBool("Spawner.IsStartTime"));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f);
    EXPECT_EQ(Text("ScoreText"), std::to_string(FieldInt("SceneManager.Score")));
    EXPECT_NE(Text("ScoreText"), "");
}

// The last cube's strike has been called but not yet landed (it lands in the next fixed step) when the
// player sends another fire: the strike wins the fight, and the fire sent meanwhile must not fly on
// to the runner at the other end and turn the won fight into a game over.
TEST_F(OrangeFightTest, AFireSentWhileTheLastStrikeFallsDoesNotTurnTheWinIntoAGameOver) {
    for (int end : {OrangeFight::NearEnd, OrangeFight::FarEnd}) {
        SetUp();
        OpenFight();
        ASSERT_TRUE(SetField("OrangeFight.FightCubeNum", "1"));
        StrikeOver(6);
        ASSERT_NE(Strike(), nullptr);
        // The fire leaves in the next frame's button pass, before its fixed steps let the strike land.
        ASSERT_TRUE(Press("OrangeFight.PlayerFire", std::to_string(end)));
        ASSERT_EQ(FieldInt("OrangeFight.FireNum"), 5) << "the fire left: " << end;
        EXPECT_EQ(FieldInt("OrangeFight.FightCubeNum"), 0) << "the strike landed: " << end;
        ASSERT_TRUE(Run(3));
        EXPECT_EQ(Fires(), 0) << end;
        EXPECT_NE(Anim(Fight().OrangePlayers[static_cast<size_t>(1 - end)]), "Die 0") << end;
        EXPECT_FALSE(FieldBool("SceneManager.IsGameover")) << end;
        EXPECT_FALSE(Shown("GameoverPanel")) << end;
        ASSERT_TRUE(Run(5.6));
        EXPECT_TRUE(Shown("TheEndPanel")) << "the fight is won: " << end;
        EXPECT_FALSE(FieldBool("Spawner.IsStartTime")) << end;
    }
}

// A finger resting on the speed button when the orange milestone hides it: its lift, whenever it
// comes during the fight, does nothing (the track stays stopped under the whole fight, and lays no
// ground), and once the run goes on after the fight a tap swaps the runners again.
TEST_F(OrangeFightTest, TheSpeedButtonHeldIntoTheFightLeavesTheTrackStoppedWhenLetGo) {
    struct Case {
        const char* Name;
        double LiftAfter;  // seconds after the milestone; below 0: once the run goes on after the fight
    };
    for (const Case& c : {Case{"let go before the track stops", 0.2}, Case{"let go after it stopped", 1.0},
                          Case{"let go during the opening", 6}, Case{"let go in the fight", 15},
                          Case{"kept down through the fight", -1}}) {
        SetUp();
        StartRunningWith(3);
        ASSERT_TRUE(Hold("SpeedButton"));
        ASSERT_TRUE(Frames(1));
        ASSERT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.24f);
        ReachOrangeMilestone();
        ASSERT_FALSE(Shown("SpeedButton"));
        eng::Object* track = App().GetWorld().FindIncludingHidden("EnvironmentParent");
        ASSERT_NE(track, nullptr);
        if (c.LiftAfter >= 0) {
            ASSERT_TRUE(Run(c.LiftAfter));
            ASSERT_TRUE(Release("SpeedButton"));
        }
        ASSERT_TRUE(Run(std::max(0.0, 1.0 - std::max(0.0, c.LiftAfter))));
        const float stoppedAt = track->Position().z;
        const size_t laid = track->Children().size();
        ASSERT_TRUE(Run(OpeningSeconds + 3 - std::max(1.0, c.LiftAfter)));
        if (Shown("FightHelpPanel")) {
            ASSERT_TRUE(Press("OrangeFight.ClosePanel"));
        }
        ASSERT_TRUE(Shown("FireNear")) << c.Name;
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), 0) << c.Name;
        EXPECT_FLOAT_EQ(track->Position().z, stoppedAt) << c.Name;
        EXPECT_EQ(track->Children().size(), laid) << "no new ground: " << c.Name;

        // The fight is won and the run goes on.
        ASSERT_TRUE(SetField("OrangeFight.FightCubeNum", "0"));
        ASSERT_TRUE(Run(8.6));
        ASSERT_TRUE(Press("Activations.SetBackEnvironmenAfterFight")) << c.Name;
        ASSERT_TRUE(Run(2.1));
        if (c.LiftAfter < 0) {
            // Shown again, the button releases as ever.
            ASSERT_TRUE(Release("SpeedButton"));
            ASSERT_TRUE(Frames(1));
        }
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f) << c.Name;
        EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 0) << c.Name;
        eng::Object* left = App().GetWorld().FindIncludingHidden("LeftPlayer");
        const float x = left->Position().x;
        ASSERT_TRUE(Tap());
        EXPECT_FLOAT_EQ(left->Position().x, -x) << "a tap swaps: " << c.Name;
        // And the button works again.
        ASSERT_TRUE(Hold("SpeedButton")) << c.Name;
        ASSERT_TRUE(Frames(1));
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.24f) << c.Name;
        ASSERT_TRUE(Release("SpeedButton"));
        ASSERT_TRUE(Frames(1));
    }
}

// ---- the state dump -------------------------------------------------------------------------------

TEST_F(OrangeFightTest, TheDumpShowsTheGaugeTheFightsCountersAndTheRewardLayout) {
    OpenFight(4);
    ASSERT_TRUE(Press("OrangeFight.PlayerFire", "1"));
    const qa::Json state = Dump()["state"];
    EXPECT_EQ(state["Activations"]["FillStep"], 0.005);
    EXPECT_EQ(state["Activations"]["ScoreRatio_Max"], 2);
    EXPECT_EQ(state["Activations"]["ScoreRatio"], 1);
    EXPECT_EQ(state["OrangeFight"]["FightCubeNum"], 13);
    EXPECT_EQ(state["OrangeFight"]["FireNum"], 7);
    EXPECT_EQ(state["OrangeFight"]["EnergyStep"], 0.25);
    EXPECT_EQ(state["OrangeFight"]["EnergyBar"], (qa::Json{1, 0.75}));
    EXPECT_EQ(state["OrangeFight"]["Fires"], (qa::Json{false, true}));
    EXPECT_EQ(state["OrangeFight"]["Once"], true);
    const OrangeRewards& rewards = Rewards();
    auto ints = [](const auto& values) { return qa::Json(std::vector<int>(values.begin(), values.end())); };
    EXPECT_EQ(state["OrangeRewards"]["RewardIndexes"], ints(rewards.RewardIndexes));
    EXPECT_EQ(state["OrangeRewards"]["RewardNumberText"], ints(rewards.RewardNumberText));
    EXPECT_EQ(state["OrangeRewards"]["shuffled_indexes"], ints(rewards.shuffled_indexes));
    EXPECT_EQ(state["ControllVariables2"]["CanActiveChanceItems"], (qa::Json{0, 0, 0, 1, 1}))
        << "the bar placed the first three upgrades";
}

// ---- help -----------------------------------------------------------------------------------------

TEST_F(OrangeFightTest, TheHelpComesBackInEveryFightUntilTwoFiresHaveMet) {
    struct Case {
        const char* Name;
        int NeedPowerHelp;  // -1: never written
        bool Shown;
    };
    const Case cases[] = {
        {"first fight", -1, true}, {"fires never met", 1, true}, {"fires have met", 0, false}};
    for (const Case& c : cases) {
        SetUp();
        if (c.NeedPowerHelp >= 0) {
            Store().SetInt(keys::NeedPowerHelp, c.NeedPowerHelp);
        }
        StartRunningWith(3);
        ReachOrangeMilestone();
        EXPECT_EQ(PrefInt(keys::NeedPowerHelp), c.NeedPowerHelp < 0 ? 1 : c.NeedPowerHelp) << c.Name;
        ASSERT_TRUE(Run(OpeningSeconds + 0.1));
        EXPECT_EQ(Shown("FightHelpPanel"), c.Shown) << c.Name;
        EXPECT_EQ(Shown("FightBGPanel"), c.Shown) << c.Name;
    }
}

// ---- any order of input ---------------------------------------------------------------------------

TEST_F(OrangeFightTest, NoOrderOfFiresPausesContinuesAndPanelsBreaksTheFight) {
    Store().SetInt(keys::TotalCoins, 5000);  // the coin offer can be paid again and again
    OpenFight(7);
    eng::RandomGenerator choose(11);
    int fewestFires = FieldInt("OrangeFight.FireNum");
    for (int step = 0; step < 500; ++step) {
        const int action = choose.RangeInclusive(0, 11);
        if (action <= 3) {
            // A fire button; refused while it is covered (pause, offers) or gone.
            (void)Press("OrangeFight.PlayerFire", action % 2 == 0 ? "0" : "1");
        } else if (action <= 6) {
            ASSERT_TRUE(TapAnyDrawnButton(choose));  // pause, resume, offers, the end panel, leaving
        } else if (action == 7) {
            ASSERT_TRUE(Tap());
        } else if (action == 8) {
            ads.Fill = choose.RangeInclusive(0, 1) == 1;
        } else {
            ASSERT_TRUE(Run(choose.RangeInclusive(1, 30) * 0.1));
        }
        // Restarted or gone to the menu: that fight is over, and the next one begins.
        if (App().SceneName() != "Level 1" || !FieldBool("SceneManager.IsOrangeWave")) {
            OpenFight(7);
        }
        const float scale = TimeScale();
        ASSERT_TRUE(scale == 0.0f || scale == 1.0f) << step;
        ASSERT_GE(FieldInt("OrangeFight.FireNum"), 0) << step;
        ASSERT_GE(FieldInt("OrangeFight.FightCubeNum"), 0) << step;
        ASSERT_LE(FieldInt("OrangeFight.FightCubeNum"), Cubes) << step;
        ASSERT_GE(FieldInt("OrangeFight.OrangeVideoAddsNum"), 0) << step;
        ASSERT_GE(PrefInt(keys::TotalCoins), 0) << step;
        ASSERT_LE(Fires(), 2) << "one fire in flight per end at most, step " << step;
        fewestFires = std::min(fewestFires, FieldInt("OrangeFight.FireNum"));
    }
    EXPECT_LT(fewestFires, 12) << "fights were fought";
}

TEST_F(OrangeFightTest, WithoutFiresTheEndIsLookedForOnlyOnceTheOrangeWaveIsOn) {
    // No "ElectricityNum" saved (a run started without the menu's upgrade keys): no fires from the
    // start. (A saved 0 is below the key's range and reads as its lowest value.)
    Store().SetInt(keys::Music, 1);
    Store().SetInt(keys::Sound, 1);
    Store().SetInt(keys::BestScore, 50);
    LoadScene("Level 1");
    ASSERT_TRUE(Run(CountdownSeconds + 0.1));
    ASSERT_TRUE(SetField("CameraController.speed", "0"));
    ASSERT_EQ(FieldInt("OrangeFight.FireNum"), 0);
    ASSERT_TRUE(Run(5));
    EXPECT_TRUE(Fight().Once) << "the end was looked for before any fight";
    EXPECT_FALSE(FieldBool("Spawner.IsStartTime")) << "the run goes on";
    EXPECT_FALSE(FieldBool("SceneManager.IsGameover"));

    // With the wave on, having no fires is the fight's loss: the run ends 2 s later.
    ReachOrangeMilestone();
    ASSERT_TRUE(Frames(1));
    EXPECT_FALSE(Fight().Once);
    ASSERT_TRUE(Run(1.9));
    EXPECT_FALSE(FieldBool("Spawner.IsStartTime"));
    ASSERT_TRUE(Run(0.2));
    EXPECT_TRUE(FieldBool("Spawner.IsStartTime")) << "the right runner's death ends the run";
}

}  // namespace
}  // namespace swapline::testing
