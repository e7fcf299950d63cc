// The run flow of scene "Level 1": the run's start and the first-run help, the end of the hearts,
// the continue offer and its two ways back, the results, pause and leaving.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "run/Activations.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

class RunFlowTest : public Level1Fixture {
protected:
    // The track stands still, so no cube changes the score while a test sets it.
    void StopTrack() {
        ASSERT_TRUE(SetField("CameraController.speed", "0"));
        ASSERT_TRUE(Frames(1));
    }

    void EndRunWith(int score) {
        StopTrack();
        LoseLastHeart(score);
    }

    // The buttons a finger can press now, by name: drawn, and reached by the press at some point of
    // a grid over the button.
    std::set<std::string> Pressable() {
        eng::World& world = App().GetWorld();
        eng::UiSystem::DrawOrder(world, drawn_);
        std::set<std::string> names;
        for (eng::UiRect* rect : drawn_) {
            auto* button = rect->Owner().Get<eng::Button>();
            if (!button) continue;
            const eng::Rect r = rect->CanvasRect();
            for (float fx : {0.1f, 0.5f, 0.9f})
                for (float fy : {0.1f, 0.5f, 0.9f})
                    if (App().Ui().ButtonAt(world, {r.X + fx * r.Width, r.Y + fy * r.Height}) == button)
                        names.insert(std::string(rect->Owner().Name()));
        }
        return names;
    }

    // A tap where the HUD's pause button is.
    ::testing::AssertionResult TapThePauseButton() {
        const eng::UiRect& rect = Found(Named("PauseButton").Get<eng::UiRect>(), "no UiRect on PauseButton");
        const eng::Vec2 at = rect.CanvasRect().Center();
        return Tap(at.x, at.y);
    }

private:
    std::vector<eng::UiRect*> drawn_;
};

// ---- run start ------------------------------------------------------------------------------------

TEST_F(RunFlowTest, FirstRunsOpenOnTheFirstHelpPageWithTimeStopped) {
    struct Case {
        std::optional<int> BestScore;
        bool Help;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{9, true}, Case{10, false}, Case{50, false}}) {
        StartSession(DefaultConfig());
        StartRun(c.BestScore);
        ASSERT_TRUE(Frames(1));
        const std::string label = c.BestScore ? std::to_string(*c.BestScore) : "no best score";
        EXPECT_EQ(Shown("HelpPanel 1"), c.Help) << label;
        EXPECT_EQ(Shown("BGPanel"), c.Help) << label;
        EXPECT_EQ(TimeScale(), c.Help ? 0.0f : 1.0f) << label;
        EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), c.Help ? 1 : 0) << label;
        // Fresh state of the run, whatever the last run left.
        EXPECT_EQ(FieldInt("SceneManager.Lifes"), 3);
        EXPECT_EQ(FieldInt("SceneManager.AdsVideoZoneIdNum"), 1);
        EXPECT_TRUE(Shown("Heart 3"));
    }
}

TEST_F(RunFlowTest, HelpPagesLeadToTheRunAndBackOnlyHides) {
    StartRun(std::nullopt);
    ASSERT_TRUE(Press("SceneManager.Next", "0"));
    EXPECT_FALSE(Shown("HelpPanel 1"));
    EXPECT_TRUE(Shown("HelpPanel 2"));
    EXPECT_TRUE(Played("Click"));
    ASSERT_TRUE(Press("SceneManager.Back", "1"));
    EXPECT_TRUE(Shown("HelpPanel 1"));
    ASSERT_TRUE(Press("SceneManager.Next", "0"));
    ASSERT_TRUE(Press("SceneManager.Next", "1"));
    EXPECT_TRUE(Shown("HelpPanel 3"));
    EXPECT_EQ(TimeScale(), 0.0f);
    // The countdown has not moved on while time stood still.
    EXPECT_TRUE(FieldBool("Spawner.IsStartTime"));
    EXPECT_FALSE(Shown("StartText"));
    ASSERT_TRUE(Press("SceneManager.Next", "2"));
    EXPECT_FALSE(Shown("HelpPanel 3"));
    EXPECT_FALSE(Shown("BGPanel"));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 0);
    // Its first step ran at the start; the rest takes the whole 4.8 s from here.
    ASSERT_TRUE(Run(CountdownSeconds - 0.1));
    EXPECT_TRUE(FieldBool("Spawner.IsStartTime"));
    ASSERT_TRUE(Run(0.2));
    EXPECT_FALSE(FieldBool("Spawner.IsStartTime"));
}

TEST_F(RunFlowTest, BackOnTheFirstPageHidesItAndTheBackdropOnly) {
    StartRun(std::nullopt);
    Controller<SceneManager>().Back(0);
    ASSERT_TRUE(Frames(1));
    EXPECT_FALSE(Shown("HelpPanel 1"));
    EXPECT_FALSE(Shown("BGPanel"));
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 1);
    // The scene offers no such button: the first page has no way back.
    std::string why;
    EXPECT_EQ(Driver().FindButton("SceneManager.Back", "0", why), nullptr);
}

// ---- the end of the hearts ------------------------------------------------------------------------

TEST_F(RunFlowTest, ExtraHeartsKeepTheRunGoingUntilTheyAreSpentToo) {
    StartRunning();
    Store().SetInt(keys::ExteaHeartsNum, 1);
    StopTrack();
    ASSERT_TRUE(SetField("SceneManager.Lifes", "0"));
    ASSERT_TRUE(Frames(3));
    EXPECT_FALSE(FieldBool("SceneManager.IsGameover"));
    Store().SetInt(keys::ExteaHeartsNum, 0);
    ASSERT_TRUE(SetField("CameraController.speed", "-0.12"));
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(FieldBool("SceneManager.IsGameover"));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), 0);
    EXPECT_TRUE(FieldBool("Spawner.IsStartTime"));
    // The hearts ran out the ordinary way: the runner dies and the camera zooms in half a second on.
    EXPECT_EQ(Dump()["anims"]["Left Red Runner"], "Idle");
    ASSERT_TRUE(Run(0.6));
    EXPECT_EQ(Dump()["anims"]["Main Camera"], "Camera Zoom Animation");
}

TEST_F(RunFlowTest, AGameOverFromTheFightHasNoZoomAndLeavesTheFlagDown) {
    StartRunning();
    StopTrack();
    ASSERT_TRUE(SetField("SceneManager.Score", "40"));
    Controller<SceneManager>().Gameover();
    ASSERT_TRUE(Run(1));
    EXPECT_FALSE(FieldBool("SceneManager.IsGameover"));
    EXPECT_NE(Dump()["anims"]["Main Camera"], "Camera Zoom Animation");
    EXPECT_EQ(FieldInt("SceneManager.MaxScore"), 40);
}

TEST_F(RunFlowTest, TheOfferFollowsTheZoneAndTheFirstMilestone) {
    struct Case {
        int Zone;
        int VideoOffers;  // OrangeFight.OrangeVideoAddsNum
        int Score;
        bool Offer;
        int VideoOffersAfter;
    };
    const Case cases[] = {
        {1, 1, 29, false, 1},  {1, 1, 30, true, 1},   {2, 1, 5, true, 0},
        {2, 0, 400, false, 0}, {3, 1, 400, false, 1},
    };
    for (const Case& c : cases) {
        StartSession(DefaultConfig());
        StartRunning();
        ASSERT_TRUE(SetField("SceneManager.AdsVideoZoneIdNum", std::to_string(c.Zone)));
        ASSERT_TRUE(SetField("OrangeFight.OrangeVideoAddsNum", std::to_string(c.VideoOffers)));
        EndRunWith(c.Score);
        const std::string label = "zone " + std::to_string(c.Zone) + ", score " + std::to_string(c.Score);
        EXPECT_EQ(FieldInt("OrangeFight.OrangeVideoAddsNum"), c.VideoOffersAfter) << label;
        // The end layer is drawn 2 s after the end; the offer comes at 3 s.
        ASSERT_TRUE(Run(1.9));
        EXPECT_FALSE(Shown("GameoverPanel")) << label;
        ASSERT_TRUE(Run(1.0));
        EXPECT_FALSE(Shown("HaveNotCoin")) << label;
        ASSERT_TRUE(Run(0.2));
        EXPECT_EQ(Shown("HaveNotCoin"), c.Offer) << label;  // 200 diamonds are too few to pay
        EXPECT_EQ(Shown("GameoverPanel"), !c.Offer) << label;
    }
}

TEST_F(RunFlowTest, TheCoinOfferNeedsThePriceAndPayingTakesItOnce) {
    for (int coins : {299, 300}) {
        StartSession(DefaultConfig());
        Store().SetInt(keys::TotalCoins, coins);
        StartRunning();
        EndRunWith(35);
        ASSERT_TRUE(Run(3.2));
        EXPECT_EQ(Shown("PayCoinPanel"), coins >= 300) << coins;
        EXPECT_EQ(Shown("HaveNotCoin"), coins < 300) << coins;
    }
    // With 300: pay, and a second press during the paying effect is ignored.
    TakeAudio();
    ASSERT_TRUE(Press("SceneManager.PayToContinue"));
    EXPECT_TRUE(Shown("PayedCoin"));
    EXPECT_TRUE(Played("Coin"));
    EXPECT_FALSE(Played("Click"));
    ASSERT_TRUE(Press("SceneManager.PayToContinue"));
    ASSERT_TRUE(Run(1.1));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 0);
    EXPECT_FALSE(Shown("PayedCoin"));
    EXPECT_FALSE(Shown("PayCoinPanel"));
    // Back into the run with one heart, through the countdown again.
    EXPECT_FALSE(FieldBool("SceneManager.IsGameover"));
    EXPECT_EQ(FieldInt("SceneManager.Lifes"), 1);
    EXPECT_TRUE(FieldBool("SceneManager.ComeBackToGame"));
    EXPECT_TRUE(Shown("Heart 1"));
    EXPECT_FALSE(Shown("Heart 2"));
    EXPECT_TRUE(Played("ReturnToGame"));
    EXPECT_FALSE(Shown("GameoverPanel"));
    ASSERT_TRUE(Run(CountdownSeconds + 0.1));
    EXPECT_FALSE(FieldBool("SceneManager.ComeBackToGame"));
    EXPECT_FALSE(FieldBool("Spawner.IsStartTime"));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f);
}

TEST_F(RunFlowTest, TheOfferComesAgainAtEveryGameOverThatReachesTheMilestone) {
    Store().SetInt(keys::TotalCoins, 900);
    StartRunning();
    for (int round = 0; round < 3; ++round) {
        EndRunWith(31);
        ASSERT_TRUE(Run(3.2));
        ASSERT_TRUE(Shown("PayCoinPanel")) << round;
        ASSERT_TRUE(Press("SceneManager.PayToContinue"));
        ASSERT_TRUE(Run(1.1 + CountdownSeconds + 0.1));
    }
    EXPECT_EQ(PrefInt(keys::TotalCoins), 0);
    EndRunWith(31);
    ASSERT_TRUE(Run(3.2));
    EXPECT_TRUE(Shown("HaveNotCoin"));
}

TEST_F(RunFlowTest, WithoutAVideoServiceAskingForAVideoEndsOnTheNoAdsPanel) {
    StartRunning();
    EndRunWith(45);
    ASSERT_TRUE(Run(3.2));
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    // Nothing was ready: request again, wait 2 s, then show whatever came.
    ASSERT_TRUE(Run(1.5));
    EXPECT_FALSE(Shown("NoAdsPanel"));
    ASSERT_TRUE(Run(0.7));
    EXPECT_TRUE(Shown("NoAdsPanel"));
    EXPECT_FALSE(Shown("WaitPanel"));
    ASSERT_TRUE(Press("SceneManager.Close"));
    EXPECT_FALSE(Shown("NoAdsPanel"));
    EXPECT_TRUE(Shown("HaveNotCoin"));
    ASSERT_TRUE(Press("SceneManager.Cancel"));
    EXPECT_FALSE(Shown("HaveNotCoin"));
    EXPECT_TRUE(Shown("GameoverPanel"));
    EXPECT_EQ(PrefInt(keys::BestScore), 50);
}

TEST_F(RunFlowTest, AWatchedVideoContinuesTheRunLikePaying) {
    StartRunning();
    EndRunWith(45);
    ASSERT_TRUE(Run(3.2));
    Controller<SceneManager>().OnReward();
    ASSERT_TRUE(Frames(1));
    EXPECT_FALSE(Shown("HaveNotCoin"));
    EXPECT_FALSE(FieldBool("SceneManager.IsGameover"));
    EXPECT_EQ(FieldInt("SceneManager.Lifes"), 1);
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
    EXPECT_EQ(Dump()["anims"]["Left Red Runner"], "Idle");
}

// ---- results --------------------------------------------------------------------------------------

struct ResultCase {
    int MaxScore;
    int Stars;
    int CoinsEarned;
};
void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << "best " << c.MaxScore << ": " << c.Stars << " stars, " << c.CoinsEarned << " coins";
}

class ResultsTest : public RunFlowTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultsTest, StarsAndCoinsFollowTheMilestonesAndTheCountEndsAtTheNewTotal) {
    const ResultCase c = GetParam();
    Store().SetInt(keys::TotalCoins, 100);
    StartRunning(20);
    // Without an offer the results come at once; with one, declining leads there.
    EndRunWith(c.MaxScore);
    if (c.MaxScore >= 30) {
        ASSERT_TRUE(Run(3.2));
        ASSERT_TRUE(Press("SceneManager.Cancel"));
    }
    EXPECT_EQ(PrefInt(keys::TotalCoins), 100 + c.CoinsEarned);
    EXPECT_EQ(PrefInt(keys::BestScore), std::max(20, c.MaxScore));
    ASSERT_TRUE(Run(2.1 + c.Stars));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Shown("Star " + std::to_string(i)), i <= c.Stars) << i;
    ASSERT_TRUE(Run(4));
    EXPECT_EQ(Text("BestScore"), "20");
    ASSERT_TRUE(Run(60));
    EXPECT_EQ(Text("TheCoin"), std::to_string(100 + c.CoinsEarned));
    // No stars: no counting, the score stays; otherwise it counts down to 0.
    EXPECT_EQ(Text("TheScore"), c.Stars == 0 ? std::to_string(c.MaxScore) : "0");
}

INSTANTIATE_TEST_SUITE_P(BestScores, ResultsTest,
                         ::testing::Values(ResultCase{29, 0, 0}, ResultCase{30, 1, 0}, ResultCase{69, 1, 0},
                                           ResultCase{70, 2, 21}, ResultCase{75, 2, 22},
                                           ResultCase{199, 2, 59}, ResultCase{200, 3, 80},
                                           ResultCase{499, 3, 199}, ResultCase{500, 3, 250},
                                           ResultCase{1000, 3, 500}),
                         [](const auto& info) { return "Score" + std::to_string(info.param.MaxScore); });

TEST_F(RunFlowTest, TheCountGoesByTensThenOnesWhileTheScoreFalls) {
    Store().SetInt(keys::TotalCoins, 100);
    StartRunning();
    EndRunWith(75);
    ASSERT_TRUE(Run(3.2));
    ASSERT_TRUE(Press("SceneManager.Cancel"));
    // Every distinct (diamonds, score) pair shown, in order.
    std::vector<std::pair<std::string, std::string>> seen;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        ASSERT_TRUE(Frames(1));
        if (!Shown("TheCoin")) continue;
        std::pair<std::string, std::string> now{Text("TheCoin"), Text("TheScore")};
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    // The last coin's score (3) and the closing "0" come in the same step, so no frame shows the 3.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"100", "75"}, {"110", "42"}, {"120", "9"}, {"121", "6"}, {"122", "0"}};
    EXPECT_EQ(seen, expected);
}

// ---- pause and leaving ----------------------------------------------------------------------------

TEST_F(RunFlowTest, PauseStopsTimeAndTheMusicUntilResume) {
    StartRunning();
    ASSERT_TRUE(Run(2));
    ASSERT_TRUE(Press("SceneManager.Pause"));
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_TRUE(Shown("BGPanel"));
    EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 1);
    const float z = Find("EnvironmentParent")->Position().z;
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(Find("EnvironmentParent")->Position().z, z);
    ASSERT_TRUE(Press("SceneManager.Resume"));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 0);
    ASSERT_TRUE(Run(0.5));
    EXPECT_LT(Find("EnvironmentParent")->Position().z, z);
}

// ---- panels ---------------------------------------------------------------------------------------

// Whatever stops time shows its way on, on top and alone: no button of another panel, nor of the
// HUD, can be pressed until it is answered, and answering it gives time back.
TEST_F(RunFlowTest, EveryStateThatStopsTimeOffersOnlyItsOwnWaysOn) {
    enum class Stop { HelpPage, PauseRunning, PauseBeforeOffer, TheEnd };
    struct Case {
        const char* Name;
        Stop Kind;
        std::set<std::string> WaysOn;
        std::vector<std::pair<const char*, const char*>> Answer;  // pressed in turn: binding, argument
    };
    const std::set<std::string> pause = {"ResumeButton", "PauseRestartButton", "PauseMenuButton"};
    const Case cases[] = {
        {"the first help page", Stop::HelpPage, {"HelpPanel 1 Next"},
         {{"SceneManager.Next", "0"}, {"SceneManager.Next", "1"}, {"SceneManager.Next", "2"}}},
        {"pause while running", Stop::PauseRunning, pause, {{"SceneManager.Resume", ""}}},
        // The end layer is drawn 2 s after the end and the offer comes at 3 s: in between, its
        // continue button must not lie over the pause panel.
        {"pause before the offer", Stop::PauseBeforeOffer, pause, {{"SceneManager.Resume", ""}}},
        {"the end panel after a fight", Stop::TheEnd, {"KeepRunningButton", "EndButton"},
         {{"SceneManager.ForcedEnd", ""}}},
    };
    for (const Case& c : cases) {
        StartSession(DefaultConfig());
        switch (c.Kind) {
            case Stop::HelpPage:
                StartRun(std::nullopt);
                ASSERT_TRUE(Frames(1));
                break;
            case Stop::PauseRunning:
                StartRunning();
                ASSERT_TRUE(Press("SceneManager.Pause"));
                break;
            case Stop::PauseBeforeOffer:
                StartRunning();
                EndRunWith(35);
                ASSERT_TRUE(Run(2.5));
                ASSERT_TRUE(Shown("ContinueButton"));
                ASSERT_TRUE(Press("SceneManager.Pause"));
                break;
            case Stop::TheEnd:
                StartRunning();
                StopTrack();
                Controller<SceneManager>().ShowTheEnd();
                ASSERT_TRUE(Frames(1));
                break;
        }
        ASSERT_EQ(TimeScale(), 0.0f) << c.Name;
        EXPECT_EQ(Pressable(), c.WaysOn) << c.Name;
        for (const auto& [binding, arg] : c.Answer) ASSERT_TRUE(Press(binding, arg)) << c.Name;
        EXPECT_EQ(TimeScale(), 1.0f) << c.Name;
    }
}

// The offers and what follows them wait for an answer: nothing around them, not the HUD's pause or
// speed button, nor a button of a panel below, takes a press meanwhile.
TEST_F(RunFlowTest, WhileAnOfferOrTheResultsAreUpOnlyTheirButtonsTakeAPress) {
    enum class Then { Wait, AskForAVideo, Decline };
    struct Case {
        const char* Name;
        int Coins;
        Then Step;
        std::set<std::string> Buttons;
    };
    const Case cases[] = {
        {"the offer to pay", 300, Then::Wait, {"PayButton", "PayCoinWatchButton", "PayCoinCancelButton"}},
        {"the offer of a video", 200, Then::Wait, {"HaveNotCoinWatchButton", "HaveNotCoinCancelButton"}},
        {"no video, over the offer", 200, Then::AskForAVideo, {"CloseButton"}},
        {"the results", 200, Then::Decline, {"RestartButton", "MenuButton"}},
    };
    for (const Case& c : cases) {
        StartSession(DefaultConfig());
        Store().SetInt(keys::TotalCoins, c.Coins);
        StartRunning();
        EndRunWith(35);
        ASSERT_TRUE(Run(3.2));
        if (c.Step == Then::AskForAVideo) {
            ASSERT_TRUE(Press("SceneManager.WhatchAds"));
            ASSERT_TRUE(Run(2.2));
            ASSERT_TRUE(Shown("NoAdsPanel"));
        } else if (c.Step == Then::Decline) {
            ASSERT_TRUE(Press("SceneManager.Cancel"));
        }
        EXPECT_EQ(Pressable(), c.Buttons) << c.Name;
        ASSERT_TRUE(TapThePauseButton());
        ASSERT_TRUE(Frames(1));
        EXPECT_EQ(TimeScale(), 1.0f) << c.Name;
        EXPECT_FALSE(Shown("PausePanel")) << c.Name;
    }
}

// The freeze a player met: a tap on the pause button while the offer to pay was up, then "Pay". The
// paying waits a second of game time, so with time stopped under the offer it never ended and left
// no way on.
TEST_F(RunFlowTest, PayingAfterATapOnPauseDuringTheOfferStillContinuesTheRun) {
    Store().SetInt(keys::TotalCoins, 300);
    StartRunning();
    EndRunWith(35);
    ASSERT_TRUE(Run(3.2));
    ASSERT_TRUE(Shown("PayCoinPanel"));
    ASSERT_TRUE(TapThePauseButton());
    ASSERT_TRUE(Press("SceneManager.PayToContinue"));
    ASSERT_TRUE(Run(1.1));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(PrefInt(keys::TotalCoins), 0);
    EXPECT_FALSE(Shown("PayedCoin"));
    EXPECT_FALSE(Shown("PayCoinPanel"));
    EXPECT_FALSE(FieldBool("SceneManager.IsGameover"));
    ASSERT_TRUE(Run(CountdownSeconds + 0.1));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f);
}

TEST_F(RunFlowTest, RestartAndMenuLeaveWithTimeRunning) {
    struct Case {
        const char* Binding;
        const char* Scene;
    };
    for (const Case& c :
         {Case{"SceneManager.Restart", "Level 1"}, Case{"SceneManager.ReturnToMenu", "Menu"}}) {
        StartSession(DefaultConfig());
        StartRunning();
        ASSERT_TRUE(Press("SceneManager.Pause"));
        ASSERT_TRUE(Press(c.Binding));
        EXPECT_EQ(App().SceneName(), c.Scene);
        EXPECT_EQ(TimeScale(), 1.0f);
        EXPECT_EQ(FieldInt("PlayerMovement.TouchIndex"), 0);
    }
}

TEST_F(RunFlowTest, TheEndPanelAfterTheFightStopsTimeAndLeadsToTheResults) {
    StartRunning();
    StopTrack();
    ASSERT_TRUE(SetField("SceneManager.Score", "120"));
    ASSERT_TRUE(SetField("SceneManager.MaxScore", "120"));
    Controller<SceneManager>().ShowTheEnd();
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(Shown("TheEndPanel"));
    ASSERT_TRUE(Press("SceneManager.ForcedEnd"));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(Shown("GameoverPanel"));
    EXPECT_EQ(PrefInt(keys::BestScore), 120);
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200 + 36);
}

TEST_F(RunFlowTest, TheFastRunTurnsTheMusicDownForTheWind) {
    StartRunning();
    TakeAudio();
    Controller<SceneManager>().SetFastRunAudio(11);
    EXPECT_TRUE(Played("StartRunFast"));
    ASSERT_TRUE(Run(1.1));
    EXPECT_TRUE(Played("Wind"));
    EXPECT_NEAR(Controller<SceneManager>().MusicAudio->Volume(), 1.0f / 3, 1e-6);
    ASSERT_TRUE(Run(10));
    EXPECT_FLOAT_EQ(Controller<SceneManager>().MusicAudio->Volume(), 1);
    EXPECT_FALSE(Controller<SceneManager>().FastRunWindAudio->IsPlaying());
}

// ---- the milestones after an orange fight ---------------------------------------------------------

TEST_F(RunFlowTest, MilestonesReplacedAfterTheFightStayForTheLifeOfTheApplication) {
    StartRunning();
    Controller<Activations>().SetBackEnvironmenAfterFight();
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(FieldInt("SceneManager.Score"), FieldInt("PlayerCollisions.OrangeScore"));
    EXPECT_EQ(FieldInts("SceneManager.ScoreLimitations"), (std::vector<int>{30, 70, 200, 500}));
    ASSERT_TRUE(Run(1.1));
    EXPECT_EQ(FieldInts("SceneManager.ScoreLimitations"), (std::vector<int>{580, 670, 800, 1400}));
    EXPECT_EQ(FieldInt("PlayerCollisions.OrangeScore"), 1400);
    // The run in which the fight happened keeps its own thresholds for its results.
    EndRunWith(30);
    ASSERT_TRUE(Run(3.2));
    EXPECT_TRUE(Shown("HaveNotCoin"));

    // Every later run of this application: the continue needs 580, stars and coins follow the new
    // limits, and a best score under 580 lays the tutorial.
    struct Case {
        int Score;
        bool Offer;
        int Coins;
    };
    for (const Case& c :
         {Case{579, false, 0}, Case{669, true, 0}, Case{670, true, 201}, Case{1400, true, 700}}) {
        Store().SetInt(keys::TotalCoins, 0);
        Store().SetInt(keys::BestScore, 100);
        LoadScene("Level 1");
        EXPECT_EQ(FieldInts("SceneManager.ScoreLimitations"), (std::vector<int>{580, 670, 800, 1400}));
        EXPECT_TRUE(Controller<Spawner>().NeedTutorial);
        ASSERT_TRUE(Run(CountdownSeconds + 0.1));
        EndRunWith(c.Score);
        if (c.Offer) {
            ASSERT_TRUE(Run(3.2));
            ASSERT_TRUE(Shown("HaveNotCoin")) << c.Score;
            ASSERT_TRUE(Press("SceneManager.Cancel"));
        }
        ASSERT_TRUE(Run(2.1));
        EXPECT_TRUE(Shown("GameoverPanel")) << c.Score;
        EXPECT_EQ(PrefInt(keys::TotalCoins), c.Coins) << c.Score;
    }
    // A new application starts from the first milestones again.
    StartSession(DefaultConfig());
    StartRun();
    EXPECT_EQ(FieldInts("SceneManager.ScoreLimitations"), (std::vector<int>{30, 70, 200, 500}));
}

// ---- any order of input ---------------------------------------------------------------------------

TEST_F(RunFlowTest, NoOrderOfTapsPausesRestartsAndContinuesBreaksTheRun) {
    Store().SetInt(keys::TotalCoins, 5000);
    StartRun(std::nullopt);
    eng::RandomGenerator choose(7);
    for (int step = 0; step < 400; ++step) {
        const int action = choose.RangeInclusive(0, 9);
        if (action <= 4) {
            ASSERT_TRUE(TapAnyDrawnButton(choose));
        } else if (action <= 6) {
            ASSERT_TRUE(Tap());
        } else if (action == 7) {
            ASSERT_TRUE(SetField("SceneManager.Lifes", std::to_string(choose.RangeInclusive(0, 3))));
            ASSERT_TRUE(Frames(1));
        } else {
            ASSERT_TRUE(Run(choose.RangeInclusive(1, 40) * 0.1));
        }
        if (App().SceneName() == "Menu") LoadScene("Level 1");
        const float scale = TimeScale();
        ASSERT_TRUE(scale == 0.0f || scale == 1.0f) << step;
        ASSERT_GE(FieldInt("SceneManager.Lifes"), 0) << step;
        ASSERT_GE(PrefInt(keys::TotalCoins), 0) << step;
    }
}

}  // namespace
}  // namespace swapline::testing
