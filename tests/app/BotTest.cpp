// The computer player of the QA runner: how it swaps, misses, holds the speed button and answers the
// run's panels, the skill it plays with, its whole runs (`swapline --headless --bot`) and the
// track's object count over a long run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/qa/Bot.h"
#include "app/qa/BotRun.h"
#include "app/qa/Script.h"
#include "app/qa/ScriptRunner.h"
#include "content/GroupPatterns.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/Activations.h"
#include "run/CameraController.h"
#include "run/OrangeFight.h"
#include "run/OrangeRewards.h"
#include "run/SceneManager.h"
#include "scenes/SceneKit.h"
#include "tests/app/Swapline.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

bool IsGroup(const eng::Object& o) { return o.CompareTag("LineGPs") || o.CompareTag("6Line"); }

// ---- one group of cubes and lines, and the bot playing through it ---------------------------------

// Scene "Level 1" with the spawner's groups taken away (also those it lays later) and one group of
// the designers' format (content/groups.txt) laid ahead of the pair instead.
class BotScenario : public Level1Fixture {
protected:
    struct Outcome {
        int HeartsLost = 0;
        int Score = 0;
        qa::Bot::Counts Done;
    };

    // Lays the group at z, and `copies` more of it one after another (a double group's length apart).
    void Lay(const std::string& rows, float z = 20, bool doubleGroup = false, int copies = 1) {
        StartRun();
        std::vector<std::string> errors;
        const GroupPatterns patterns = GroupPatterns::Parse(
            std::string("group red 0") + (doubleGroup ? " double" : "") + "\n" + rows, "scenario", errors);
        ASSERT_THAT(errors, IsEmpty());
        ASSERT_EQ(patterns.Red.size(), 1u);
        lastRowZ_ = patterns.Red[0].Rows.back().Z;
        eng::World& world = App().GetWorld();
        eng::Object* track = world.FindIncludingHidden("EnvironmentParent");
        ASSERT_NE(track, nullptr);
        const eng::Template group = kit::GroupTemplate(patterns.Red[0]);
        const float length = doubleGroup ? 34 : 17;
        groups_.clear();
        for (int i = 0; i < copies; ++i)
            groups_.push_back(&world.Instantiate(group, {0, 0.3f, z + length * static_cast<float>(i)},
                                                 eng::CopyRotation::None, track));
        TakeOtherGroups();
    }

    void TakeOtherGroups() {
        for (eng::Object* child : Named("EnvironmentParent").Children()) {
            const bool mine =
                std::any_of(groups_.begin(), groups_.end(),
                            [&](const eng::Handle<eng::Object>& g) { return g.Get() == child; });
            if (IsGroup(*child) && !mine) eng::World::Remove(child);
        }
    }

    eng::Object* FirstGroup() const { return groups_.empty() ? nullptr : groups_.front().Get(); }

    // The last group's last row has passed the pair.
    bool Passed() {
        eng::Object* last = groups_.empty() ? nullptr : groups_.back().Get();
        return !last || last->Position().z + lastRowZ_ < Named("LeftPlayer").Position().z - 2;
    }

    // The bot plays until the groups have passed (or for at most two minutes), and then for a second
    // more, every other group kept away.
    Outcome PlayThrough(qa::Bot& bot, const std::function<void()>& everyStep = {}) {
        const int heartsBefore = SceneManager::Lifes;
        double until = App().Timing().Game + 120;
        bool passed = false;
        while (App().Timing().Game < until) {
            int64_t ran = 0;
            EXPECT_TRUE(bot.Step(1000, ran)) << "the game stopped";
            TakeOtherGroups();
            if (everyStep) everyStep();
            if (!passed && Passed()) {
                passed = true;
                until = App().Timing().Game + 1;
            }
        }
        EXPECT_TRUE(passed) << "the group never passed the pair";
        return {heartsBefore - SceneManager::Lifes.Get(), SceneManager::Score.Get(), bot.Done()};
    }

    std::vector<eng::Handle<eng::Object>> groups_;
    float lastRowZ_ = 0;
};

// Left runner red, right runner blue after the first row of lines (r b), or both one colour.
struct Scenario {
    const char* What;
    const char* Rows;
    bool Double;
    int HeartsLost;
    int Swaps;  // -1: any number
};

TEST_F(BotScenario, AtFullSkillItSwapsOnlyWhenASwapKeepsHearts) {
    const Scenario scenarios[] = {
        {"no cube of the wrong colour: it leaves the pair alone", "0 r b\n 5 R B\n 10 R .\n", false, 0, 0},
        {"both cubes of a row wrong: one swap saves both", "0 r b\n 6 B R\n", false, 0, 1},
        {"a slalom, a swap every four", "0 r b\n 4 B R\n 8 R B\n 12 B R\n 16 R B\n 20 B R\n 24 R B\n", true,
         0, 6},
        {"one lane wrong, the other lane's cube beside it right: a swap would only move the loss",
         "0 r b\n 6 B B\n", false, 1, 0},
        {"both runners red: the blue cube goes wrong whatever it does, so it does not tap", "0 r r\n 6 R B\n",
         false, 1, 0},
        {"the other lane's nearer cube is taken first, then the swap", "0 r b\n 5 . B\n 10 B .\n", false, 0,
         1},
        {"a line in the other lane turns whoever crosses it, so the swap costs nothing there",
         "0 r b\n 6 B b\n 11 . B\n", false, 0, 1},
        {"a line turns one runner; it swaps in the gap behind the line", "0 r r\n 4 R R\n 8 b .\n 12 R B\n",
         false, 0, 1},
        {"a gate in each lane, then a swap four behind it", "0 r b\n 4 R B\n 8 b r\n 12 R B\n", false, 0, 1},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.What);
        Lay(s.Rows, 20, s.Double);
        qa::Bot bot(Driver(), 1, 7);
        const Outcome outcome = PlayThrough(bot);
        EXPECT_EQ(outcome.HeartsLost, s.HeartsLost);
        if (s.Swaps >= 0) {
            EXPECT_EQ(outcome.Done.Swaps, s.Swaps);
        }
        EXPECT_EQ(outcome.Done.Late, 0);
    }
}

TEST_F(BotScenario, AtSkillZeroItReactsLateAndTheCubeIsTakenWrong) {
    // Both cubes of the row wrong: a swap in time would save both.
    Lay("0 r b\n 6 B R\n");
    qa::Bot bot(Driver(), 0, 7);
    int swapsBeforeTheRow = -1;
    const Outcome outcome = PlayThrough(bot, [&] {
        if (swapsBeforeTheRow < 0 && SceneManager::Lifes < 3)
            swapsBeforeTheRow = static_cast<int>(bot.Done().Swaps);
    });
    EXPECT_EQ(outcome.HeartsLost, 2) << "both cubes were taken wrong";
    EXPECT_EQ(outcome.Done.Threats, 1);
    EXPECT_EQ(outcome.Done.Late, 1);
    EXPECT_EQ(swapsBeforeTheRow, 0) << "no tap came before the cubes";
    EXPECT_EQ(outcome.Done.Swaps, 1) << "the late tap came after them";
}

TEST_F(BotScenario, ItHoldsTheSpeedButtonOnClearTrackAndLiftsItBeforeADenseStretch) {
    // Nothing in sight at first; then a slalom of rows four apart.
    Lay("0 r b\n 4 B R\n 8 R B\n 12 B R\n 16 R B\n 20 B R\n 24 R B\n", 70, true);
    qa::Bot bot(Driver(), 1, 1);
    bool heldAtTheSlalom = false;
    const Outcome outcome = PlayThrough(bot, [&] {
        const float firstRow = FirstGroup() ? FirstGroup()->Position().z : -100;
        if (firstRow > 0 && firstRow < 10 &&
            (bot.HoldsSpeedButton() || CameraController::speed != CameraController::SlowSpeed))
            heldAtTheSlalom = true;
    });
    EXPECT_GT(outcome.Done.Holds, 0) << "it held the button while the track was clear";
    EXPECT_FALSE(heldAtTheSlalom) << "it ran the slalom at the slow speed";
    EXPECT_EQ(outcome.HeartsLost, 0);
}

TEST_F(BotScenario, AHoldThatHasFilledTheGaugeGoesOnThroughDenseStretchesAndRaisesTheRatio) {
    StartRunning();  // the real track, with its slaloms
    qa::Bot bot(Driver(), 1, 1);
    int highestRatio = 1;
    const int heartsBefore = SceneManager::Lifes;
    for (int step = 0; step < 120 * 30; ++step) {
        int64_t ran = 0;
        ASSERT_TRUE(bot.Step(2, ran));
        highestRatio = std::max(highestRatio, Activations::ScoreRatio.Get());
    }
    EXPECT_GE(highestRatio, 2) << "a hold lasted the twenty seconds of a rise";
    EXPECT_EQ(SceneManager::Lifes.Get(), heartsBefore) << "at full skill the fast track costs no heart";
}

// ---- panels ---------------------------------------------------------------------------------------

TEST_F(BotScenario, ItTurnsTheHelpPagesOfAFirstRun) {
    StartRun(std::nullopt);  // no best score: the first help page opens with time stopped
    ASSERT_TRUE(Shown("HelpPanel 1"));
    ASSERT_EQ(TimeScale(), 0);
    qa::Bot bot(Driver(), 1, 1);
    ASSERT_TRUE(bot.Play(60));
    for (const char* page : {"HelpPanel 1", "HelpPanel 2", "HelpPanel 3", "BGPanel"})
        EXPECT_FALSE(Shown(page)) << page;
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 0) << "taps swap again";
    EXPECT_EQ(bot.Done().Presses, 3);
}

TEST_F(BotScenario, ItDeclinesTheContinueOfferAndTheResultsFollow) {
    StartRunning();
    Store().SetInt(keys::TotalCoins, 500);  // enough to pay: it still declines
    LoseLastHeart(40);                      // past the first milestone: the offer comes
    qa::Bot bot(Driver(), 1, 1);
    ASSERT_TRUE(bot.Play(6 * 60));
    EXPECT_FALSE(Shown("PayCoinPanel"));
    EXPECT_TRUE(Shown("GameoverPanel"));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 500) << "no continue was paid for (a result of 40 earns no coins)";
    EXPECT_TRUE(FieldBool("SceneManager.IsGameover"));
    EXPECT_EQ(bot.Done().Presses, 1);
}

// ---- skill ----------------------------------------------------------------------------------------

TEST_F(BotScenario, ItIsLateForAboutOneLessSkillOfTheCubesItMustSwapFor) {
    constexpr const char* Slalom = "0 r b\n 4 B R\n 8 R B\n 12 B R\n 16 R B\n 20 B R\n 24 R B\n 28 B R\n";
    for (double skill : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(skill);
        // Fourteen slaloms of seven rows, every row a swap; hearts enough for every miss, and no
        // milestone (a special runner takes every cube).
        ASSERT_TRUE(SetField("SceneManager.ScoreLimitations", "1000,1001,1002,1003"));
        Lay(Slalom, 20, true, 14);
        ASSERT_TRUE(SetField("SceneManager.Lifes", "1000"));
        qa::Bot bot(Driver(), skill, 5);
        const Outcome outcome = PlayThrough(bot);
        ASSERT_GE(outcome.Done.Threats, 80);
        EXPECT_NEAR(static_cast<double>(outcome.Done.Late) / static_cast<double>(outcome.Done.Threats),
                    1 - skill, 0.15);
        // Every late reaction costs the cubes of its row; in time, none is lost.
        EXPECT_EQ(outcome.HeartsLost > 0, outcome.Done.Late > 0);
        EXPECT_GE(outcome.HeartsLost, outcome.Done.Late);
    }
}

// ---- whole runs -----------------------------------------------------------------------------------

std::vector<qa::BotRunResult> PlayRuns(double skill, int runs, double maxSeconds) {
    std::vector<qa::BotRunResult> results;
    for (int i = 0; i < runs; ++i) {
        qa::BotRunSetup setup;
        setup.Skill = skill;
        setup.Seed = 100 + static_cast<uint64_t>(i);
        setup.MaxSeconds = maxSeconds;
        std::string error;
        std::optional<qa::BotRunResult> run = qa::BotRun::Play(setup, error);
        EXPECT_TRUE(run) << error;
        if (run) results.push_back(*run);
    }
    return results;
}

bool Reached(const qa::BotRunResult& run, int milestone) {
    return std::find(run.Milestones.begin(), run.Milestones.end(), milestone) != run.Milestones.end();
}

TEST(BotRuns, AtFullSkillMostRunsReachTheBlackMilestone) {
    const std::vector<qa::BotRunResult> runs = PlayRuns(1, 5, 600);
    const auto black = std::count_if(runs.begin(), runs.end(), [](const qa::BotRunResult& run) {
        return run.MaxScore >= 200 && Reached(run, 30) && Reached(run, 70) && Reached(run, 200);
    });
    EXPECT_GE(black, 3);
    for (const qa::BotRunResult& run : runs) {
        EXPECT_EQ(run.Actions.Late, 0);
        if (!Reached(run, 500)) continue;
        // The orange fight is fought to its end, and the results follow (at 500 the result alone
        // earns 250 diamonds; the fight's broken cubes may pay more).
        EXPECT_GE(run.Actions.Fight.Fires, 2);
        EXPECT_TRUE(run.Ended);
        EXPECT_GE(run.Coins, 250);
    }
}

TEST(BotRuns, AtSkill03TheHeartsRunOutEarly) {
    const std::vector<qa::BotRunResult> runs = PlayRuns(0.3, 5, 600);
    for (const qa::BotRunResult& run : runs) {
        EXPECT_TRUE(run.Ended) << "the hearts ran out and the results were shown";
        EXPECT_LT(run.Seconds, 180);
        EXPECT_LT(run.MaxScore, 200) << "the black milestone is out of its reach";
        EXPECT_TRUE(run.Milestones.empty() || run.Milestones.back() < 200);
    }
}

// The run's line is the batch's contract.
TEST(BotRuns, TheLineHoldsTheRunsFiguresInOrder) {
    qa::BotRunResult run;
    run.Score = 12;
    run.MaxScore = 75;
    run.Seconds = 61.25;
    run.Milestones = {30, 70};
    run.Coins = 22;
    run.ObjectsPeak = 310;
    EXPECT_EQ(
        qa::BotRun::Line(3, run),
        R"({"run":3,"score":12,"maxScore":75,"seconds":61.25,"milestones":[30,70],"coins":22,"objectsPeak":310})");
}

TEST(BotRuns, ARunEndsWithTheResultsAndItsCoinsAreTheRunsEarnings) {
    // Skill 0 loses its hearts quickly; whatever it scored, the coins follow the result's rate.
    qa::BotRunSetup setup;
    setup.Skill = 0;
    setup.Seed = 3;
    std::string error;
    std::optional<qa::BotRunResult> run = qa::BotRun::Play(setup, error);
    ASSERT_TRUE(run) << error;
    ASSERT_TRUE(run->Ended);
    const int max = run->MaxScore;
    const float ratio = max >= 500 ? 0.5f : max >= 200 ? 0.4f : max >= 70 ? 0.3f : 0.0f;
    EXPECT_EQ(run->Coins, static_cast<int>(ratio * static_cast<float>(max)));
    EXPECT_LT(run->Seconds, 600);
}

// ---- the orange fight -----------------------------------------------------------------------------

// A step with one frame left begins its tap and the next step lifts it; a Stop in between lifts it
// too, seen in the next frame, and the finger on the speed button comes up with it.
TEST_F(BotScenario, ATapBegunInTheLastFrameOfAStepLiftsInTheNext) {
    for (bool stopInBetween : {false, true}) {
        // Red and blue runners, then a row of cubes both of the other colour: one swap saves both.
        Lay("0 r b\n 6 B R\n");
        qa::Bot bot(Driver(), 1, 1);
        eng::Object* left = App().GetWorld().FindIncludingHidden("LeftPlayer");
        const double until = App().Timing().Game + 20;
        while (!Driver().TapBegun() && App().Timing().Game < until) {
            int64_t ran = 0;
            ASSERT_TRUE(bot.Step(1, ran));
            ASSERT_EQ(ran, 1);
        }
        ASSERT_TRUE(Driver().TapBegun()) << "the bot never tapped";
        EXPECT_GT(left->Position().x, 0) << "the tap swapped as its finger came down";
        EXPECT_EQ(bot.Done().Swaps, 0) << "counted once it has lifted";
        if (stopInBetween) {
            ASSERT_TRUE(bot.Stop());
            EXPECT_FALSE(Driver().TapBegun());
            ASSERT_TRUE(Frames(2));
            EXPECT_TRUE(App().GetInput().Touches().empty());
            continue;
        }
        int64_t ran = 0;
        ASSERT_TRUE(bot.Step(1, ran));
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(Driver().TapBegun());
        EXPECT_EQ(bot.Done().Swaps, 1);
        EXPECT_EQ(App().GetInput().Touches().size(), bot.HoldsSpeedButton() ? 2u : 1u)
            << "the lift is seen in that frame";
    }
}

// `bot off` while the bot rests its finger on the speed button and, right after, a hold of the same
// button by the script: the new finger is not lost in the frame that sees the bot's lift.
TEST_F(BotScenario, AHoldRightAfterTheBotLetsGoOfTheSameButtonTakesIt) {
    Lay("0 r b\n");  // then clear track
    auto bot = std::make_unique<qa::Bot>(Driver(), 1, 1);
    const double until = App().Timing().Game + 60;
    while (!bot->HoldsSpeedButton() && App().Timing().Game < until) {
        ASSERT_TRUE(bot->Play(1));
        TakeOtherGroups();
    }
    ASSERT_TRUE(bot->HoldsSpeedButton()) << "the bot never held the speed button";
    ASSERT_TRUE(Frames(1));
    ASSERT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.24f);
    eng::Object* left = App().GetWorld().FindIncludingHidden("LeftPlayer");
    const float x = left->Position().x;
    TakeAudio();
    // What `bot off` does.
    ASSERT_TRUE(bot->Stop());
    bot.reset();
    ASSERT_TRUE(Hold("SpeedButton"));
    ASSERT_TRUE(Frames(1));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.24f);
    EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 1);
    EXPECT_FLOAT_EQ(left->Position().x, x) << "the handover is no tap";
    EXPECT_FALSE(Played("Move"));
    ASSERT_TRUE(Frames(30));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.24f) << "still held";
    ASSERT_TRUE(Release("SpeedButton")) << "the script's finger rests there";
    ASSERT_TRUE(Frames(1));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f);
    EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 0);
}

// The fight opened from the orange milestone, with this much electricity, the track stopped so that
// no cube of the run interferes; the bot takes it from the opening on (and closes the fight's help).
class BotFightScenario : public Level1Fixture {
protected:
    void ReachTheFight(int electricity) {
        StartRunningWith(electricity);
        ReachOrangeMilestone();
    }

    bool FireInSight() {
        for (const eng::Object* root : App().GetWorld().Roots())
            if (root->CompareTag("Fire") && !root->IsRemoving()) return true;
        return false;
    }

    // The bot plays until every fire is spent and none flies any more (or a minute has passed), and
    // the last strike has fallen.
    void FightItOut(qa::Bot& bot) {
        const double until = App().Timing().Game + 60;
        while (App().Timing().Game < until && !(OrangeFight::FireNum <= 0 && !FireInSight())) {
            int64_t ran = 0;
            ASSERT_TRUE(bot.Step(1000, ran)) << "the game stopped";
        }
        ASSERT_EQ(OrangeFight::FireNum.Get(), 0) << "the bot fired every fire";
        ASSERT_TRUE(Run(0.5));  // the last strike reaches its cube
    }
};

TEST_F(BotFightScenario, AimedVolleysBreakACubeEachAndAtSkillZeroNoneIsAimed) {
    constexpr int Electricity = 7;  // 14 fires: seven volleys
    constexpr int Cubes = OrangeRewards::SlotCount;
    ReachTheFight(Electricity);
    {
        qa::Bot bot(Driver(), 1, 11);
        FightItOut(bot);
        EXPECT_EQ(bot.Done().Fight.Volleys, Electricity);
        EXPECT_EQ(bot.Done().Fight.Mistimed, 0);
        EXPECT_EQ(Cubes - OrangeFight::FightCubeNum.Get(), Electricity)
            << "every meeting was over an unbroken cube";
        EXPECT_FALSE(Shown("FightHelpPanel")) << "it closed the fight's help";
    }
    ReachTheFight(Electricity);
    {
        qa::Bot bot(Driver(), 0, 11);
        FightItOut(bot);
        EXPECT_EQ(bot.Done().Fight.Volleys, Electricity);
        EXPECT_EQ(bot.Done().Fight.Mistimed, Electricity) << "at skill 0 no volley is aimed";
        EXPECT_GE(Cubes - OrangeFight::FightCubeNum.Get(), 1) << "mistimed fires still meet over the bar";
    }
}

TEST_F(BotFightScenario, WithFiresEnoughItClearsTheBarOneVolleyPerCubeEndsIncluded) {
    // With fires enough for the whole bar, aimed volleys clear it and the fight is won.
    ReachTheFight(7);
    qa::Bot bot(Driver(), 1, 5);
    const double until = App().Timing().Game + 120;
    while (App().Timing().Game < until && OrangeFight::FightCubeNum > 0) {
        if (OrangeFight::FireNum < 2) OrangeFight::FireNum = 2;  // keep it going past its electricity
        int64_t ran = 0;
        ASSERT_TRUE(bot.Step(1000, ran));
    }
    EXPECT_EQ(OrangeFight::FightCubeNum.Get(), 0);
    EXPECT_EQ(bot.Done().Fight.Volleys, OrangeRewards::SlotCount) << "one volley per cube, none wasted";
}

// ---- the object count over a long run -------------------------------------------------------------

// Everything the track can hold at once, from its design (scenes/Level1Side.cpp, run/Spawner):
// - piece sets (a ground piece and its two roadsides): one is laid 50 beyond the farthest as soon as
//   that comes within 50, so they reach 100 ahead; the Collector (its far edge 42 behind the pair)
//   removes a piece once the piece's 50 have left it, 67 behind. 167 of track hold at most 4 sets.
// - groups: laid from 85 to at most 119 + 17 ahead (a stretch of three track slots, 17 further when a
//   double group spilled over) and removed 50 behind the camera (59 behind the pair): 195 of track,
//   12 track slots of 17, each with at most MaxObjectsPerSlot objects (a group's root, its cubes and
//   lines, a double group's over two slots).
// - the short-lived effects (hits, colour changes, shields, milestones): a fixed allowance.
// Plus whatever does not move with the track (camera, pair, interface), counted at the start.
constexpr int MaxPieceSets = 4;
constexpr int MaxTrackSlots = 12;
constexpr int EffectAllowance = 40;

int MaxObjectsPerSlot() {
    int most = 0;
    for (const auto* set : {&GroupPatterns::Game().Red, &GroupPatterns::Game().Blue})
        for (const GroupPattern& pattern : *set) {
            int objects = 1;
            for (const PatternRow& row : pattern.Rows)
                for (LaneMark mark : row.Lanes) objects += mark != LaneMark::None;
            const int slots = pattern.Double ? 2 : 1;
            most = std::max(most, (objects + slots - 1) / slots);
        }
    return most;
}

int CountSubtree(const eng::Object& object) {
    int count = 1;
    for (const eng::Object* child : object.Children()) count += CountSubtree(*child);
    return count;
}

class BotSoak : public Level1Fixture {};

// Thirty minutes of game time. The orange milestone is moved out of reach: its fight stops the track,
// and the point is a track that streams all the time.
TEST_F(BotSoak, OverHalfAnHourTheLiveObjectsStayUnderTheTracksBound) {
    ASSERT_TRUE(SetField("SceneManager.ScoreLimitations", "30,70,200,1000000"));
    StartRun();
    eng::World& world = App().GetWorld();
    const eng::Object* track = world.FindIncludingHidden("EnvironmentParent");
    ASSERT_NE(track, nullptr);
    int pieceSet = 0, trackObjects = CountSubtree(*track);
    for (const char* name : {"Ground", "LeftGroundSide", "RightGroundSide"}) {
        const eng::Object* piece = track->FindChild(name);
        ASSERT_NE(piece, nullptr) << name;
        pieceSet += CountSubtree(*piece);
    }
    const int untracked = static_cast<int>(world.LiveObjectCount()) - trackObjects;
    const int bound = untracked + 1 /* the carrier */ + MaxPieceSets * pieceSet +
                      MaxTrackSlots * MaxObjectsPerSlot() + EffectAllowance;

    qa::Bot bot(Driver(), 1, 11);
    constexpr double Minutes = 30;
    std::vector<int64_t> peakByTenMinutes(3, 0);
    while (App().Timing().Game < Minutes * 60) {
        int64_t ran = 0;
        ASSERT_TRUE(bot.Step(1000, ran));
        const size_t window = std::min<size_t>(static_cast<size_t>(App().Timing().Game / 600), 2);
        peakByTenMinutes[window] =
            std::max(peakByTenMinutes[window], static_cast<int64_t>(world.LiveObjectCount()));
    }
    EXPECT_FALSE(FieldBool("SceneManager.IsGameover")) << "the track streamed all the time";
    EXPECT_GT(FieldInt("SceneManager.Score"), 1000);
    for (int64_t peak : peakByTenMinutes) EXPECT_LE(peak, bound);
    // Flat: the last ten minutes hold no more than the first, give or take a group.
    EXPECT_LE(peakByTenMinutes[2], peakByTenMinutes[0] + MaxObjectsPerSlot());
}

// ---- the script commands and the batch ------------------------------------------------------------

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Plays a script on the session with a driver and a dump of its own: the runner's exit status, and
// what it printed and said.
struct ScriptOutcome {
    int Status = -1;
    std::string Out, Err;
};
ScriptOutcome RunScriptOn(GameSession& session, qa::GameDriver& driver, const std::string& text) {
    const qa::Script script = qa::ParseScript(text, qa::CheckAgainst(session));
    EXPECT_TRUE(script.Ok()) << ::testing::PrintToString(script.Errors);
    qa::Dump dump(session);
    std::ostringstream out, err;
    qa::ScriptRunner runner(driver, dump, out, err);
    ScriptOutcome outcome;
    outcome.Status = runner.Run(script);
    outcome.Out = out.str();
    outcome.Err = err.str();
    return outcome;
}

TEST(BotScript, BotOnPlaysTheRunFramesAndBotOffHandsThemBack) {
    std::string error;
    SessionConfig config;
    config.FirstScene.clear();
    auto session = GameSession::Create(config, error);
    ASSERT_NE(session, nullptr) << error;
    qa::GameDriver driver(*session);
    const ScriptOutcome ran = RunScriptOn(*session, driver,
                                          "pref int BestScore 50\n"
                                          "scene \"Level 1\"\n"
                                          "dump\n"
                                          "bot on\n"
                                          "run 40\n"
                                          "expect state.SceneManager.Score > 20\n"
                                          "expect state.SceneManager.Lifes == 3\n"
                                          "bot off\n"
                                          "run 0.5\n"
                                          "dump\n");
    EXPECT_EQ(ran.Status, 0) << ran.Err;
    // 40 s and half a second of frames, as without the bot.
    const std::vector<std::string> dumps = Lines(ran.Out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(dumps[1])["frame"].get<int64_t>() -
                  nlohmann::json::parse(dumps[0])["frame"].get<int64_t>(),
              60 * 40 + 30);
    EXPECT_FALSE(driver.Release("CameraController.SpeedUp")) << "bot off lifted its finger";
}

// `bot on` plays the side that the scene has for a player, and takes the new scene's side when the
// script loads another: the player's side of the race (its taps keep the pair's hearts, its first
// attacks are laid at "GO"), then the single run again.
TEST(BotScript, BotOnPlaysThePlayersSideOfEachScene) {
    std::string error;
    auto session = GameSession::Create(GameFixture::DefaultConfig(), error);
    ASSERT_NE(session, nullptr) << error;
    qa::GameDriver driver(*session);
    const ScriptOutcome ran = RunScriptOn(*session, driver,
                                          "pref int BestScore 50\n"
                                          "pref text HardshipLevel Easy\n"
                                          "bot on\n"
                                          "scene \"Level 2\"\n"
                                          "run 12\n"
                                          "expect state.SceneManager2.Score > 0\n"
                                          "expect state.SceneManager2.Lifes == 3\n"
                                          "expect state.PowerUpController.BumpFill < 1\n"
                                          "expect state.PowerUpController.ColorChangerFill < 1\n"
                                          "expect state.PowerUpController.BombFill < 1\n"
                                          "scene \"Level 1\"\n"
                                          "run 40\n"
                                          "expect state.SceneManager.Score > 20\n"
                                          "expect state.SceneManager.Lifes == 3\n"
                                          "bot off\n");
    EXPECT_EQ(ran.Status, 0) << ran.Err;
}

// A script that dumps every frame plays the same game as one that runs the same time in one command:
// a tap that the bot begins in the last frame of a command lifts in the first frame of the next.
TEST(BotScript, FrameByFrameCommandsPlayTheSameGameAsOneRun) {
    struct Case {
        const char* Name;
        std::string Frames;  // the commands that play the 30 seconds (the first stretch and its swaps)
    };
    std::string oneFrameAtATime, secondBySecond;
    for (int frame = 0; frame < 60 * 30; ++frame) oneFrameAtATime += "frames 1\ndump\n";
    for (int second = 0; second < 30; ++second) secondBySecond += "run 1\n";
    const Case cases[] = {{"run 30", "run 30\n"},
                          {"a frame and a dump at a time", oneFrameAtATime},
                          {"a second at a time", secondBySecond}};
    std::vector<nlohmann::json> last;
    for (const Case& c : cases) {
        std::string error;
        auto session = GameSession::Create(GameFixture::DefaultConfig(), error);  // the same clock each time
        ASSERT_NE(session, nullptr) << error;
        qa::GameDriver driver(*session);
        const ScriptOutcome ran =
            RunScriptOn(*session, driver, "pref int BestScore 50\nscene \"Level 1\"\nbot on\n" + c.Frames + "bot off\ndump\n");
        EXPECT_EQ(ran.Status, 0) << c.Name << ": " << ran.Err;
        const std::vector<std::string> dumps = Lines(ran.Out);
        ASSERT_FALSE(dumps.empty()) << c.Name;
        nlohmann::json end = nlohmann::json::parse(dumps.back());
        // What was heard and logged is told since the dump before, which the scripts place apart.
        end.erase("audio");
        end.erase("log");
        last.push_back(std::move(end));
    }
    EXPECT_EQ(last[0]["frame"].get<int64_t>(), 60 * 30);
    EXPECT_GT(last[0]["state"]["SceneManager"]["Score"].get<int>(), 20) << "the bot played";
    EXPECT_EQ(last[0]["state"]["SceneManager"]["Lifes"].get<int>(), 3);
    for (size_t i = 1; i < last.size(); ++i) EXPECT_EQ(last[i], last[0]) << cases[i].Name;
}

TEST(BotScript, TheCommandsAndTheirMistakes) {
    qa::Script script = qa::ParseScript("bot on\nbot on 0.25\nbot off\n");
    ASSERT_TRUE(script.Ok()) << ::testing::PrintToString(script.Errors);
    ASSERT_EQ(script.Commands.size(), 3u);
    EXPECT_EQ(script.Commands[0].Kind, qa::CommandKind::BotOn);
    EXPECT_EQ(script.Commands[0].Number, 1);
    EXPECT_EQ(script.Commands[1].Number, 0.25);
    EXPECT_EQ(script.Commands[2].Kind, qa::CommandKind::BotOff);

    const std::pair<const char*, const char*> wrong[] = {
        {"bot", "usage: bot on [SKILL], or bot off"},
        {"bot maybe", "usage: bot on [SKILL], or bot off"},
        {"bot off 1", "usage: bot on [SKILL], or bot off"},
        {"bot on 1 2", "usage: bot on [SKILL], or bot off"},
        {"bot on 1.5", "\"1.5\" is not a skill from 0 to 1"},
        {"bot on -0.1", "\"-0.1\" is not a skill from 0 to 1"},
        {"bot on most", "\"most\" is not a skill from 0 to 1"},
    };
    for (const auto& [line, message] : wrong) {
        script = qa::ParseScript(line);
        ASSERT_EQ(script.Errors.size(), 1u) << line;
        EXPECT_THAT(script.Errors[0], HasSubstr(message)) << line;
    }
}

TEST(BotBatch, EachRunPrintsItsLineAndTheSameSeedsPlayTheSameRuns) {
    const std::vector<std::string> args = {"--headless", "--bot", "--runs",        "2",
                                           "--seed",     "40",    "--max-seconds", "20"};
    const Finished first = RunSwapline(args);
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    const std::vector<std::string> lines = Lines(first.Out);
    ASSERT_EQ(lines.size(), 2u) << first.Out;
    for (int i = 0; i < 2; ++i) {
        const nlohmann::ordered_json line = nlohmann::ordered_json::parse(lines[static_cast<size_t>(i)]);
        std::vector<std::string> keys;
        for (const auto& [key, value] : line.items()) keys.push_back(key);
        EXPECT_THAT(keys, ::testing::ElementsAre("run", "score", "maxScore", "seconds", "milestones", "coins",
                                                 "objectsPeak"));
        EXPECT_EQ(line["run"], i);
        EXPECT_GE(line["seconds"].get<double>(), 20);
        EXPECT_LT(line["seconds"].get<double>(), 20.1);
        EXPECT_GT(line["score"].get<int>(), 0);
        EXPECT_GT(line["objectsPeak"].get<int>(), 0);
    }
    EXPECT_EQ(RunSwapline(args).Out, first.Out) << "the same seeds give the same runs";
    // Run 1 of seed 40 is run 0 of seed 41.
    const Finished shifted = RunSwapline({"--headless", "--bot", "--seed", "41", "--max-seconds", "20"});
    ASSERT_EQ(Lines(shifted.Out).size(), 1u) << shifted.Err;
    auto withoutRun = [](const std::string& text) {
        nlohmann::ordered_json line = nlohmann::ordered_json::parse(text);
        line.erase("run");
        return line.dump();
    };
    EXPECT_EQ(withoutRun(Lines(shifted.Out)[0]), withoutRun(lines[1]));
}

TEST(BotBatch, OptionsThatDoNotGoWithIt) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--headless", "--bot", "--script", "-"}, "takes no --script"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const Finished run = RunSwapline(args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_THAT(run.Err, HasSubstr(message));
        EXPECT_EQ(run.Out, "");
    }
}

}  // namespace
}  // namespace swapline::testing
