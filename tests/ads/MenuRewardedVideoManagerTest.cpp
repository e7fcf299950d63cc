// The menu's rewarded-video component on a stand-in wheel: it starts the service with the build's
// key, always requests afresh, shows 2 seconds later and reports to the wheel beside it, with the
// log lines in their exact words.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/MenuRewardedVideoManager.h"
#include "ads/VideoRewardReceiver.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "save/BuildSettings.h"
#include "tests/support/GameFixture.h"

namespace swapline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* SceneName = "Menu Video Probe";
// The two ids differ so that LastRequestedZone tells which of them a show number led to.
const std::string MenuZone = "bbbbbbbbbbbbbbbbbbbbbbbb";
const std::string FightZone = "cccccccccccccccccccccccc";

// Writes down what the manager asks of the wheel.
class WheelProbe : public eng::Component, public VideoRewardReceiver {
    ENG_COMPONENT(WheelProbe)
public:
    // Static, so the list outlives the component when a scene load destroys it. It grows through a
    // whole scene and is emptied only by BuildProbe, so the expectations below list every call
    // since the load.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    void ActiveWaitPanel() override { Calls().push_back("ActiveWaitPanel"); }
    void SetNoAdsPanel() override { Calls().push_back("SetNoAdsPanel"); }
    void OnReward() override { Calls().push_back("OnReward"); }
};

void BuildProbe(eng::World& world) {
    WheelProbe::Calls().clear();
    eng::Object& wheel = world.Create("Chance Circle");
    // Probe and manager sit on one object because the manager reports to the receiver beside it.
    wheel.Add<WheelProbe>();
    wheel.Add<MenuRewardedVideoManager>();
}

class MenuVideoTest : public GameFixture {
protected:
    void SetUp() override {
        settings_.Ads.AppKey = "the-build-key";
        settings_.Ads.ZoneMenu = MenuZone;
        settings_.Ads.ZoneFight = FightZone;
        Begin(&service_);
    }
    // Can be called again inside a test to replace the session, as the test without a service
    // does.
    void Begin(eng::RewardedVideoService* service) {
        SessionConfig config = DefaultConfig();
        config.Ads = service;
        config.Settings = settings_;
        StartSession(std::move(config));
        App().RegisterScene(SceneName, BuildProbe);
        LoadScene(SceneName);
        // This frame lets the manager start and the service answer its initialise.
        ASSERT_TRUE(Frames(1));
    }
    // Runs frames until the manager has asked something more of the wheel; false after maxFrames.
    bool FramesUntilACall(int maxFrames) {
        // Counted from here, so calls made before do not satisfy the wait.
        const size_t before = Calls().size();
        for (int i = 0; i < maxFrames; ++i) {
            if (!Frames(1)) return false;
            if (Calls().size() > before) return true;
        }
        return false;
    }
    // Looked up on every use, because a scene load replaces the manager; a reference kept across
    // LoadScene would point to the old one.
    MenuRewardedVideoManager& Manager() {
        return Found(Found(Find("Chance Circle"), "no shown Chance Circle").Get<MenuRewardedVideoManager>(),
                     "no MenuRewardedVideoManager on Chance Circle");
    }
    std::vector<std::string>& Calls() { return WheelProbe::Calls(); }

    BuildSettings settings_;
    eng::ScriptedRewardedVideoService service_;
};

TEST_F(MenuVideoTest, TheSceneStartInitialisesTheServiceWithTheBuildKeyAndGivesConsent) {
    EXPECT_EQ(service_.LastKey(), "the-build-key");
    EXPECT_TRUE(service_.Status().Initialized);
    EXPECT_TRUE(service_.Status().Consent);
    EXPECT_THAT(eng::Log::Drain(), ElementsAre("Scripted Initialized Successfully."));
    // Show number 1 stands for the menu zone and number 2 for the fight zone.
    EXPECT_EQ(Manager().ZONE_ID_1, MenuZone);
    EXPECT_EQ(Manager().ZONE_ID_2, FightZone);
    EXPECT_FALSE(FieldBool("MenuRewardedVideoManager.AdIsReady"));

    // The service is the same one as before. Loading the scene again makes a new manager, which
    // initialises it once more and this time logs the failure.
    service_.InitializeWorks = false;
    LoadScene(SceneName);
    ASSERT_TRUE(Frames(1));
    EXPECT_THAT(eng::Log::Drain(), ElementsAre("scripted initialise failure"));
}

TEST_F(MenuVideoTest, AVideoSpinRequestsWaitsTwoSecondsShowsAndGrantsOneSpin) {
    // Drops the line about the initialise, so the log below holds only this sequence.
    eng::Log::Drain();
    Manager().WaitToShowAds(1);
    // Checked without a frame between, so the request goes out inside the call and only the show
    // is put off.
    EXPECT_EQ(service_.LastRequestedZone(), MenuZone);
    ASSERT_TRUE(Run(1.9));
    EXPECT_THAT(Calls(), IsEmpty()) << "the show waits 2 seconds of game time";
    // The ad is there well before the two seconds are over, yet nothing was shown: the wait is
    // fixed and does not end early on an answer.
    EXPECT_TRUE(FieldBool("MenuRewardedVideoManager.AdIsReady"));
    // Twelve frames are room enough for the last tenth of a second, from 1.9 to 2.0.
    ASSERT_TRUE(FramesUntilACall(12));
    EXPECT_THAT(Calls(), ElementsAre("ActiveWaitPanel"));
    ASSERT_TRUE(Frames(2));
    EXPECT_THAT(Calls(), ElementsAre("ActiveWaitPanel", "OnReward"));
    EXPECT_EQ(Manager().Counter, 0);
    // The exact words count, down to the missing space after "on response".
    EXPECT_THAT(eng::Log::Drain(), ElementsAre("on response" + MenuZone, "onOpenAd " + MenuZone,
                                               "onCloseAd " + MenuZone, "onReward " + MenuZone));
    EXPECT_TRUE(FieldBool("MenuRewardedVideoManager.AdIsReady")) << "a show does not clear it";
}

TEST_F(MenuVideoTest, ZoneTwoNeedsTwoClosedVideosWithAFreshRequestBetween) {
    service_.AutoClose = false;
    Manager().WaitToShowAds(2);
    ASSERT_TRUE(Run(2.1));
    ASSERT_TRUE(service_.Status().VideoOnScreen);
    EXPECT_EQ(service_.LastRequestedZone(), FightZone);
    ASSERT_TRUE(service_.CloseVideo());
    ASSERT_TRUE(Frames(1));
    // The first close only raises the count; the reward waits for the second, and the count is
    // back at 0 after it.
    EXPECT_EQ(Manager().Counter, 1);
    EXPECT_EQ(service_.Status().Requests, 2) << "the second video is requested afresh";
    ASSERT_TRUE(Run(1.9));
    EXPECT_EQ(service_.Status().Shows, 1) << "the second show waits 2 seconds";
    ASSERT_TRUE(FramesUntilACall(12));
    // The wait panel is asked for before the video opens, so one more frame is needed before there
    // is a video to close.
    ASSERT_TRUE(Frames(1));
    ASSERT_TRUE(service_.CloseVideo());
    ASSERT_TRUE(Frames(2));
    // The wait panel comes once for each show, the reward once for the pair.
    EXPECT_THAT(Calls(), ElementsAre("ActiveWaitPanel", "ActiveWaitPanel", "OnReward"));
    EXPECT_EQ(Manager().Counter, 0);
}

TEST_F(MenuVideoTest, NoFillEndsOnTheNoAdsPanelAndLogsBothErrors) {
    service_.Fill = false;
    eng::Log::Drain();
    Manager().WaitToShowAds(1);
    // The failed request does not end the sequence. The show is still tried at two seconds and
    // fails too, for want of an answered ad, which is why the log has one error from the request
    // and one from the show.
    ASSERT_TRUE(Run(2.2));
    EXPECT_THAT(Calls(), ElementsAre("ActiveWaitPanel", "SetNoAdsPanel"));
    EXPECT_FALSE(FieldBool("MenuRewardedVideoManager.AdIsReady"));
    const std::vector<std::string> log = eng::Log::Drain();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "Error scripted no fill");
    EXPECT_EQ(log[1], "onError no ad was answered yet (empty response id)");
}

TEST_F(MenuVideoTest, WithoutAServiceAShowEndsOnTheNoAdsPanelAtOnce) {
    // Replaces the session from SetUp with one that has no service. The two seconds still pass
    // first; then wait panel and no-ads panel follow without an answer from anyone.
    Begin(nullptr);
    Manager().WaitToShowAds(1);
    ASSERT_TRUE(Run(2.1));
    EXPECT_THAT(Calls(), ElementsAre("ActiveWaitPanel", "SetNoAdsPanel"));
}

// A second press of the button while the first video is fetched or on screen starts nothing: one
// request, one show, one reward; after the reward (or a show error) the button works again.
TEST_F(MenuVideoTest, APressWhileAVideoIsFetchedOrShownStartsNothing) {
    // Keeps the video on screen until the test closes it, so there is a time to press during it.
    service_.AutoClose = false;
    Manager().WaitToShowAds(1);
    // The first show is due at 2 seconds. A second sequence started by the press at 1 second would
    // have its own due at 3, and the waits below run past that.
    ASSERT_TRUE(Run(1));
    EXPECT_TRUE(Manager().ShowUnderWay());
    Manager().WaitToShowAds(1);  // in the two seconds of the fetch
    EXPECT_EQ(service_.Status().Requests, 1);
    ASSERT_TRUE(Run(1.2));
    ASSERT_TRUE(service_.Status().VideoOnScreen);
    Manager().WaitToShowAds(1);  // while the video plays
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(service_.Status().Requests, 1);
    EXPECT_EQ(service_.Status().Shows, 1);
    ASSERT_TRUE(service_.CloseVideo());
    // Long enough for a delayed show from either ignored press to have come up and ended on the
    // no-ads panel.
    ASSERT_TRUE(Run(3));
    EXPECT_THAT(Calls(), ElementsAre("ActiveWaitPanel", "OnReward")) << "no stale no-ads panel after it";
    EXPECT_FALSE(Manager().ShowUnderWay());

    // The next press is a new sequence; so is one after a show error.
    service_.ShowWorks = false;
    Manager().WaitToShowAds(1);
    ASSERT_TRUE(Run(2.2));
    // ShowWorks stops only the show, so the request is made and counted as usual.
    EXPECT_EQ(service_.Status().Requests, 2);
    EXPECT_THAT(Calls(), ElementsAre("ActiveWaitPanel", "OnReward", "ActiveWaitPanel", "SetNoAdsPanel"));
    // A show error ends the sequence just as a reward does; if it did not, the next press would be
    // ignored.
    EXPECT_FALSE(Manager().ShowUnderWay());
    service_.ShowWorks = true;
    service_.AutoClose = true;
    Manager().WaitToShowAds(1);
    ASSERT_TRUE(Run(2.2));
    EXPECT_EQ(service_.Status().Requests, 3);
    EXPECT_THAT(Calls(), ElementsAre("ActiveWaitPanel", "OnReward", "ActiveWaitPanel", "SetNoAdsPanel",
                                     "ActiveWaitPanel", "OnReward"));
}

// The gap between the two videos of zone 2 belongs to the sequence too.
TEST_F(MenuVideoTest, APressBetweenTheTwoVideosOfZoneTwoStartsNothing) {
    service_.AutoClose = false;
    Manager().WaitToShowAds(2);
    ASSERT_TRUE(Run(2.1));
    ASSERT_TRUE(service_.CloseVideo());
    // The first video closed at 2.1 seconds and the second show is due about two seconds later, so
    // the press at 2.6 falls in the gap.
    ASSERT_TRUE(Run(0.5));
    ASSERT_EQ(Manager().Counter, 1);
    Manager().WaitToShowAds(2);
    // The sequence had already made its second request at the close; a press that was taken would
    // make it 3.
    EXPECT_EQ(service_.Status().Requests, 2) << "only the sequence's own second request";
    ASSERT_TRUE(Run(2));
    ASSERT_TRUE(service_.CloseVideo());
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(service_.Status().Shows, 2);
    EXPECT_THAT(Calls(), ElementsAre("ActiveWaitPanel", "ActiveWaitPanel", "OnReward"));
}

TEST_F(MenuVideoTest, ACallbackAfterTheSceneEndedChangesNothing) {
    service_.AutoClose = false;
    // Zone 2 is used because its first close normally leads to another request, so an old manager
    // still at work would show in the request count.
    Manager().WaitToShowAds(2);
    ASSERT_TRUE(Run(2.1));
    ASSERT_TRUE(service_.Status().VideoOnScreen);
    LoadScene(SceneName);  // the old manager and wheel are gone
    ASSERT_TRUE(service_.CloseVideo());
    // Clears the lines of the old scene. The new manager's initialise is answered only in the
    // frames that follow, so its line comes after this.
    eng::Log::Drain();
    ASSERT_TRUE(Run(3));
    // The list was emptied when the scene was built again, so any entry would come from the late
    // callback or the new manager.
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Manager().Counter, 0);
    EXPECT_EQ(service_.Status().Requests, 1) << "no second video was asked for by the ended scene";
    // The late close still writes its "onReward" line, but it reaches neither the new manager's
    // count nor the new wheel.
    EXPECT_THAT(eng::Log::Drain(),
                ElementsAre("Scripted Initialized Successfully.", "onReward " + FightZone));
}

}  // namespace
}  // namespace swapline::testing
