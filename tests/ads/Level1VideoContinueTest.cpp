// Continuing a single run with rewarded videos, through the real scene "Level 1" with the scripted
// ad service: one video before the orange fight, two from its start on, what an early close, a
// missing ad and a broken sequence do, and how AdIsReady follows the requests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ads/RewardedVideoManager.h"
#include "app/qa/Script.h"
#include "app/qa/ScriptRunner.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "run/PlayerCollisions.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

const std::string ContinueZone = "0a0a0a0a0a0a0a0a0a0a0a0a";
const std::string FightZone = "f0f0f0f0f0f0f0f0f0f0f0f0";

class Level1VideoTest : public Level1Fixture {
protected:
    void SetUp() override {
        SessionConfig config = DefaultConfig();
        config.Ads = &ads;
        config.Settings.Ads.ZoneContinue = ContinueZone;
        config.Settings.Ads.ZoneFight = FightZone;
        StartSession(std::move(config));
    }

    // The run has ended at this score in this zone, and the offer is up (200 diamonds: the
    // offer without paying).
    void OfferAfterGameOver(int score, int zone = 1) {
        StartRunning();
        ASSERT_TRUE(SetField("CameraController.speed", "0"));
        ASSERT_TRUE(SetField("SceneManager.AdsVideoZoneIdNum", std::to_string(zone)));
        ASSERT_TRUE(Frames(1));
        LoseLastHeart(score);
        ASSERT_TRUE(Run(3.2));
        ASSERT_TRUE(Shown("HaveNotCoin"));
        eng::Log::Drain();
    }

    // Frames until the video is on screen; false when it does not come within maxFrames.
    bool FramesUntilVideo(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (ads.Status().VideoOnScreen) return true;
            if (!Frames(1)) return false;
        }
        return ads.Status().VideoOnScreen;
    }

    bool Continued() { return !FieldBool("SceneManager.IsGameover") && FieldInt("SceneManager.Lifes") == 1; }

    eng::ScriptedRewardedVideoService ads;
};

TEST_F(Level1VideoTest, BeforeTheFightOneWatchedVideoContinuesTheRunWithTheBlessing) {
    StartRunning();
    ASSERT_TRUE(SetField("CameraController.speed", "0"));
    ASSERT_TRUE(Frames(1));
    // The left runner took the last wrong cube as the red one.
    Find("LeftPlayer")->Get<PlayerCollisions>()->HitedPlayerIsRed = true;
    LoseLastHeart(45);
    EXPECT_EQ(ads.LastRequestedZone(), ContinueZone) << "a video is fetched at game over";
    ASSERT_TRUE(Run(3.2));
    eng::Log::Drain();

    ASSERT_TRUE(FieldBool("RewardedVideoManager.AdIsReady"));
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    // Ready: shown at once, no second request.
    EXPECT_EQ(ads.Status().Requests, 1);
    ASSERT_TRUE(Frames(2));
    EXPECT_TRUE(Continued());
    EXPECT_FALSE(Shown("WaitPanel"));
    EXPECT_FALSE(Shown("HaveNotCoin"));
    EXPECT_EQ(Controller<RewardedVideoManager>().Counter, 0);
    EXPECT_THAT(eng::Log::Drain(), ElementsAre("onOpenAd " + ContinueZone, "onCloseAd " + ContinueZone,
                                               "onReward " + ContinueZone));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(Dump()["anims"]["Left Blue Runner"], "Blessing Player Animation");
}

TEST_F(Level1VideoTest, FromTheFightOnTwoVideosAreNeededWithAFreshRequestAndTwoSecondsBetween) {
    ads.AutoClose = false;
    OfferAfterGameOver(45, 2);
    EXPECT_EQ(ads.LastRequestedZone(), FightZone);
    EXPECT_EQ(FieldInt("OrangeFight.OrangeVideoAddsNum"), 0) << "the fight's one offer is spent";
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    ASSERT_TRUE(FramesUntilVideo(3));
    ASSERT_TRUE(ads.CloseVideo());
    ASSERT_TRUE(Frames(1));
    EXPECT_FALSE(Continued()) << "one video of two";
    EXPECT_EQ(Controller<RewardedVideoManager>().Counter, 1);
    EXPECT_EQ(ads.Status().Requests, 2) << "the second video is requested afresh";

    // The wait panel stays up through the two seconds before the second show.
    for (int second = 0; second < 19; ++second) {
        ASSERT_TRUE(Run(0.1));
        ASSERT_TRUE(Shown("WaitPanel")) << "at " << (second + 1) * 0.1 << " s";
    }
    EXPECT_EQ(ads.Status().Shows, 1);
    ASSERT_TRUE(FramesUntilVideo(12));
    EXPECT_EQ(ads.Status().Shows, 2);
    EXPECT_TRUE(Shown("WaitPanel"));
    ASSERT_TRUE(ads.CloseVideo());
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(Continued());
    EXPECT_FALSE(Shown("WaitPanel"));
    EXPECT_EQ(Controller<RewardedVideoManager>().Counter, 0);
    const std::vector<std::string> log = eng::Log::Drain();
    EXPECT_EQ(std::count(log.begin(), log.end(), "onReward " + FightZone), 2);
    EXPECT_THAT(log, Contains("on response" + FightZone));
}

TEST_F(Level1VideoTest, AVideoClosedEarlyStillCounts) {
    ads.AutoClose = false;
    OfferAfterGameOver(45);
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    ASSERT_TRUE(FramesUntilVideo(3));
    ASSERT_TRUE(ads.CloseVideo());
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(Continued());
    const std::vector<std::string> log = eng::Log::Drain();
    EXPECT_THAT(log, Not(Contains("onCloseAd " + ContinueZone))) << "it was not watched to the end";
    EXPECT_THAT(log, Contains("onReward " + ContinueZone));
}

TEST_F(Level1VideoTest, WithNoAnsweredAdTheShowEndsOnTheNoAdsPanelAndCloseReturnsToTheOffer) {
    ads.Fill = false;
    OfferAfterGameOver(45);
    EXPECT_FALSE(FieldBool("RewardedVideoManager.AdIsReady"));
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    // Not ready: requested again, and shown 2 seconds later whatever came.
    EXPECT_EQ(ads.Status().Requests, 2);
    ASSERT_TRUE(Run(1.9));
    EXPECT_FALSE(Shown("NoAdsPanel"));
    ASSERT_TRUE(Run(0.3));
    EXPECT_TRUE(Shown("NoAdsPanel"));
    EXPECT_FALSE(Shown("WaitPanel"));
    EXPECT_FALSE(Continued()) << "no reward without a closed video";
    const std::vector<std::string> log = eng::Log::Drain();
    EXPECT_THAT(log,
                ElementsAre("Error scripted no fill", "onError no ad was answered yet (empty response id)"));

    ASSERT_TRUE(Press("SceneManager.Close"));
    EXPECT_FALSE(Shown("NoAdsPanel"));
    EXPECT_TRUE(Shown("HaveNotCoin"));
    ASSERT_TRUE(Press("SceneManager.Cancel"));
    EXPECT_TRUE(Shown("GameoverPanel"));
}

TEST_F(Level1VideoTest, AShowErrorInTheMiddleOfTwoVideosIsCompletedByTheNextClosedVideo) {
    ads.AutoClose = false;
    OfferAfterGameOver(45, 2);
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    ASSERT_TRUE(FramesUntilVideo(3));
    ads.ShowWorks = false;  // the second video will fail
    ASSERT_TRUE(ads.CloseVideo());
    ASSERT_TRUE(Run(2.2));
    ASSERT_TRUE(Shown("NoAdsPanel"));
    EXPECT_EQ(Controller<RewardedVideoManager>().Counter, 1) << "the count survives the show error";

    ads.ShowWorks = true;
    ASSERT_TRUE(Press("SceneManager.Close"));
    ASSERT_TRUE(FieldBool("RewardedVideoManager.AdIsReady"));
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    ASSERT_TRUE(FramesUntilVideo(3));
    ASSERT_TRUE(ads.CloseVideo());
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(Continued()) << "one more closed video completed the pair";
    EXPECT_EQ(Controller<RewardedVideoManager>().Counter, 0);
}

TEST_F(Level1VideoTest, AdIsReadyTurnsFalseOnARequestErrorAndStaysTrueAfterAShow) {
    OfferAfterGameOver(45);
    EXPECT_TRUE(FieldBool("RewardedVideoManager.AdIsReady")) << "the game over's request was answered";
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    ASSERT_TRUE(Frames(2));
    ASSERT_TRUE(Continued());
    EXPECT_TRUE(FieldBool("RewardedVideoManager.AdIsReady")) << "a show does not clear it";

    // The next game over of the run finds no ad.
    ads.Fill = false;
    ASSERT_TRUE(Run(CountdownSeconds + 0.1));
    LoseLastHeart(50);
    ASSERT_TRUE(Frames(1));
    EXPECT_FALSE(FieldBool("RewardedVideoManager.AdIsReady"));
}

// A second tap on "Watch a video" in the two seconds between the request and the show: the run
// continues once, no no-ads panel is left under the hidden end layer, and the next game over's
// offer comes up clean.
struct SecondTapCase {
    const char* Name;
    bool AnsweredBeforeTheSecondTap;  // the second tap finds a ready ad and shows it at once
};

class Level1SecondTapTest : public Level1VideoTest, public ::testing::WithParamInterface<SecondTapCase> {
protected:
    // Switched on itself, whether or not the layer above it is shown.
    bool SwitchedOn(std::string_view name) {
        eng::Object* object = App().GetWorld().FindIncludingHidden(name);
        EXPECT_NE(object, nullptr) << "no object " << name;
        return object != nullptr && object->ActiveSelf();
    }
};

TEST_P(Level1SecondTapTest, StartsNoSecondSequence) {
    ads.Fill = false;
    OfferAfterGameOver(45);
    ASSERT_FALSE(FieldBool("RewardedVideoManager.AdIsReady"));
    if (GetParam().AnsweredBeforeTheSecondTap) ads.Fill = true;
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));  // fetches, shows 2 seconds later
    ASSERT_TRUE(Run(1));
    ads.Fill = true;
    ASSERT_EQ(FieldBool("RewardedVideoManager.AdIsReady"), GetParam().AnsweredBeforeTheSecondTap);
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    ASSERT_TRUE(Run(1.5));
    ASSERT_TRUE(Continued());
    ASSERT_TRUE(Run(2));
    EXPECT_EQ(ads.Status().Shows, 1);
    EXPECT_FALSE(SwitchedOn("NoAdsPanel")) << "no no-ads panel waits under the hidden end layer";
    EXPECT_FALSE(SwitchedOn("WaitPanel"));
    EXPECT_EQ(FieldInt("SceneManager.Lifes"), 1) << "continued once";

    // The next game over shows the offer, and nothing else.
    ASSERT_TRUE(Run(CountdownSeconds + 0.1));
    LoseLastHeart(50);
    ASSERT_TRUE(Run(3.2));
    EXPECT_TRUE(Shown("HaveNotCoin"));
    EXPECT_FALSE(Shown("NoAdsPanel"));
    EXPECT_FALSE(Shown("WaitPanel"));
}

INSTANTIATE_TEST_SUITE_P(Taps, Level1SecondTapTest,
                         ::testing::Values(SecondTapCase{"BothFetch", false},
                                           SecondTapCase{"SecondShowsAtOnce", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A tap while the video is on screen (a pointer left on the button, a desktop window behind it)
// is not a second show.
TEST_F(Level1VideoTest, ATapWhileTheVideoIsOnScreenShowsNothingMore) {
    ads.AutoClose = false;
    OfferAfterGameOver(45);
    ASSERT_TRUE(Press("SceneManager.WhatchAds"));
    ASSERT_TRUE(FramesUntilVideo(3));
    eng::Log::Drain();
    Controller<RewardedVideoManager>().showAds(1);
    ASSERT_TRUE(Frames(3));
    EXPECT_TRUE(ads.Status().VideoOnScreen);
    EXPECT_FALSE(Shown("NoAdsPanel"));
    EXPECT_THAT(eng::Log::Drain(), ElementsAre("Show refused: a video sequence is under way"));
    ASSERT_TRUE(ads.CloseVideo());
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(Continued());
    EXPECT_EQ(ads.Status().Shows, 1);
}

// What an outside tester does with the headless runner's script.
TEST_F(Level1VideoTest, AQaScriptContinuesARunWithAVideoAndDeclinesOneWithoutAd) {
    auto runScript = [&](const std::string& text) {
        const qa::Script script = qa::ParseScript(text, qa::CheckAgainst(Session()));
        EXPECT_TRUE(script.Ok()) << (script.Ok() ? "" : script.Errors.front());
        std::ostringstream out, err;
        qa::Dump dump(Session());
        qa::ScriptRunner runner(Driver(), dump, out, err);
        EXPECT_EQ(runner.Run(script), 0) << err.str();
    };
    const std::string gameOver =
        "pref int BestScore 50\n"
        "scene \"Level 1\"\n"
        "run 5\n"
        "set CameraController.speed 0\n"
        "frames 1\n"
        "set SceneManager.Score 30\n"
        "set SceneManager.Lifes 0\n"
        "run 3.2\n"
        "expect shown has HaveNotCoin\n";
    runScript(gameOver +
              "ads auto off\n"
              "press SceneManager.WhatchAds\n"
              "frames 2\n"
              "expect ads.videoOnScreen == true\n"
              "run 5\n"
              "expect state.SceneManager.Lifes == 0\n"
              "ads close\n"
              "frames 1\n"
              "expect state.SceneManager.Lifes == 1\n"
              "expect state.SceneManager.ComeBackToGame == true\n");
    runScript(gameOver +
              "ads fill off\n"
              "ads show error\n"
              "frames 1\n"
              "press SceneManager.WhatchAds\n"
              "run 2.2\n"
              "expect shown has NoAdsPanel\n"
              "press SceneManager.Close\n"
              "press SceneManager.Cancel\n"
              "expect shown has GameoverPanel\n"
              "expect state.SceneManager.Lifes == 0\n");
}

}  // namespace
}  // namespace swapline::testing
