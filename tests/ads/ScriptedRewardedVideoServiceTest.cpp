// The scripted service answers one pump after each call, as it is told, and keeps the rules every
// service keeps: nothing is delivered inside a call, an ad is shown once, every show ends in closed
// or error.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/ads/ScriptedRewardedVideoService.h"
#include "tests/ads/AdServiceRecorder.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Drives the scripted service through a recorder that turns every callback into a line of text, so
// a test compares plain strings in the order they arrived. SetUp initialises the service and takes
// the resulting line, which leaves each test with an empty record. The tests then repeat one
// cycle: make a call, pump, and take the lines, which empties the record again. Ids come from the
// recorder, which keeps the latest answered one for ShowLast. The tests that need a service not
// yet initialised, or one that fails to initialise, build their own without this fixture.
class ScriptedServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads.Initialize(service, "key");
        Pump();
        // A fatal failure here keeps the test's body from running, so no test goes on with a
        // service that is not ready.
        ASSERT_THAT(ads.Take(), ElementsAre("initialized Scripted"));
    }
    void Pump() {
        // Time moves on a sixtieth of a second before each pump, so the service sees a later time
        // on every call.
        now += 1.0 / 60;
        service.Pump(now);
    }
    // Requests and waits for the answer.
    void Answered(const std::string& zone = "zone") {
        ads.Request(service, zone);
        Pump();
        // Taking the line leaves only later events for the test to compare. A failed assertion
        // returns from this helper alone, and the calling test carries on.
        ASSERT_THAT(ads.Take(), ElementsAre("response " + zone));
    }

    ScriptedRewardedVideoService service;
    test::AdServiceRecorder ads;
    double now = 0;
};

TEST_F(ScriptedServiceTest, AWatchedVideoOpensThenIsRewardedAndClosedOnePumpLater) {
    Answered();
    ads.ShowLast(service);
    EXPECT_THAT(ads.Lines, IsEmpty()) << "nothing is delivered inside Show";
    EXPECT_FALSE(service.Status().VideoOnScreen);
    Pump();
    EXPECT_THAT(ads.Take(), ElementsAre("opened zone"));
    EXPECT_TRUE(service.Status().VideoOnScreen);
    Pump();
    // ElementsAre also checks the order: the reward comes before the close, both in the same pump.
    EXPECT_THAT(ads.Take(), ElementsAre("rewarded zone", "closed zone"));
    EXPECT_FALSE(service.Status().VideoOnScreen);
    EXPECT_TRUE(service.Status().Initialized);
}

TEST_F(ScriptedServiceTest, WithoutAutoCloseTheVideoStaysUntilClosedAndThenIsNotRewarded) {
    service.AutoClose = false;
    Answered();
    ads.ShowLast(service);
    // The first pump opens the video and the other nine must add nothing, so a single line is
    // expected.
    for (int i = 0; i < 10; ++i) Pump();
    EXPECT_THAT(ads.Take(), ElementsAre("opened zone"));
    EXPECT_TRUE(service.Status().VideoOnScreen);

    ASSERT_TRUE(service.CloseVideo());
    EXPECT_THAT(ads.Lines, IsEmpty());
    Pump();
    EXPECT_THAT(ads.Take(), ElementsAre("closed zone"));
    EXPECT_FALSE(service.CloseVideo()) << "no video left to close";
}

TEST_F(ScriptedServiceTest, ACloseAskedBeforeTheVideoOpensClosesItOnceItIsOnScreen) {
    service.AutoClose = false;
    Answered();
    ads.ShowLast(service);
    // The close is accepted although nothing is on screen yet, because a show is already under
    // way. It must not swallow the opening, so both lines are expected, in that order.
    ASSERT_TRUE(service.CloseVideo());
    Pump();
    Pump();
    EXPECT_THAT(ads.Take(), ElementsAre("opened zone", "closed zone"));
}

TEST_F(ScriptedServiceTest, NoFillGivesARequestErrorAndNothingToShow) {
    service.Fill = false;
    ads.Request(service, "zone");
    EXPECT_THAT(ads.Lines, IsEmpty());
    Pump();
    EXPECT_THAT(ads.Take(), ElementsAre("request error scripted no fill"));
    EXPECT_FALSE(service.Status().ReadyAd);

    ads.ShowLast(service);  // no id was ever answered
    Pump();
    const auto lines = ads.Take();
    // Checked fatally, since the next line reads the first element.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("show error no ad was answered yet"));
}

TEST_F(ScriptedServiceTest, ShowRefusalsEndInTheShowErrorAndNeverOpen) {
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        const char* Error;
    };
    // The cases share one service. The stale case plays the ad to its end and drops those lines,
    // so the loop's own show repeats a used id. By the last case just three ads have been
    // requested, so its made-up id was never answered.
    const Case cases[] = {
        {"show error scripted", [this] { service.ShowWorks = false; }, "scripted show error"},
        {"stale id",
         [this] {
             ads.ShowLast(service);
             Pump();
             Pump();
             ads.Take();
         },
         "stale response id"},
        {"unknown id", [this] { ads.LastResponseId = "scripted-77"; }, "unknown response id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Undoes the first case's setting, which would otherwise make the later cases fail for the
        // wrong reason.
        service.ShowWorks = true;
        Answered();
        // Runs after the answer, which would otherwise overwrite the id that a case puts in place.
        c.Arrange();
        ads.ShowLast(service);
        Pump();
        // A show that wrongly went through would open and close within these two pumps, and the
        // line count would give it away.
        Pump();
        const auto lines = ads.Take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr(std::string("show error ") + c.Error));
        EXPECT_FALSE(service.Status().VideoOnScreen);
    }
}

TEST_F(ScriptedServiceTest, AFailedShowLeavesTheAdToBeTriedAgain) {
    Answered();
    service.ShowWorks = false;
    ads.ShowLast(service);
    Pump();
    EXPECT_THAT(ads.Take(), ElementsAre("show error scripted show error"));
    EXPECT_TRUE(service.Status().ReadyAd);
    service.ShowWorks = true;
    // Uses the same id again with no new request, which works because a failed show does not use
    // up the ad.
    ads.ShowLast(service);
    Pump();
    Pump();
    EXPECT_THAT(ads.Take(), ElementsAre("opened zone", "rewarded zone", "closed zone"));
}

TEST_F(ScriptedServiceTest, ASecondShowWhileAVideoIsOnScreenIsRefusedAndTheFirstGoesOn) {
    service.AutoClose = false;
    Answered();
    // Kept because the next answer replaces the recorder's last id. Both ads are then held at
    // once.
    const std::string first = ads.LastResponseId;
    Answered();
    ads.Show(service, first);
    Pump();
    ads.ShowLast(service);
    Pump();
    EXPECT_THAT(ads.Take(), ElementsAre("opened zone", "show error a video is already on screen"));
    service.CloseVideo();
    Pump();
    EXPECT_THAT(ads.Take(), ElementsAre("closed zone"));
    EXPECT_TRUE(service.Status().ReadyAd) << "the refused show did not use up the second ad";
}

TEST_F(ScriptedServiceTest, TheClosedHandlerMayShowTheNextVideoAtOnce) {
    Answered("z1");
    const std::string first = ads.LastResponseId;
    Answered("z2");
    const std::string second = ads.LastResponseId;
    auto callbacks = ads.ShowCallbacks();
    // Replaces only the closing callback, and must record the line itself before it calls Show
    // from inside the delivery.
    callbacks.Closed = [&](const std::string& zone) {
        ads.Lines.push_back("closed " + zone);
        ads.Show(service, second);
    };
    service.Show(first, callbacks);
    Pump();
    Pump();
    // The nested show is accepted, so the first video no longer blocks the screen when its handler
    // runs. Its opening still waits for the next pump.
    EXPECT_THAT(ads.Take(), ElementsAre("opened z1", "rewarded z1", "closed z1"));
    Pump();
    EXPECT_THAT(ads.Take(), ElementsAre("opened z2"));
}

TEST(ScriptedServiceSetUpTest, AFailedInitialiseRefusesRequestsAndShows) {
    ScriptedRewardedVideoService service;
    service.InitializeWorks = false;
    test::AdServiceRecorder ads;
    ads.Request(service, "zone");  // before any initialise
    ads.Initialize(service, "the key");
    ads.Request(service, "zone");
    ads.Show(service, "scripted-1");
    EXPECT_THAT(ads.Lines, IsEmpty());
    service.Pump(0.1);
    // One pump delivers all four answers in the order of the calls.
    EXPECT_THAT(ads.Take(), ElementsAre("request error the service is not initialised",
                                        "init failed scripted initialise failure",
                                        "request error the service is not initialised",
                                        "show error the service is not initialised"));
    EXPECT_EQ(service.LastKey(), "the key");
    const RewardedVideoStatus status = service.Status();
    EXPECT_FALSE(status.Initialized);
    // Refused calls count too: two requests and one show.
    EXPECT_EQ(status.Requests, 2);
    EXPECT_EQ(status.Shows, 1);
}

TEST(ScriptedServiceSetUpTest, StatusCountsCallsAndTracksTheReadyAdAndConsent) {
    ScriptedRewardedVideoService service;
    test::AdServiceRecorder ads;
    ads.Initialize(service, "k");
    service.SetConsent(true);
    ads.Request(service, "zone");
    RewardedVideoStatus status = service.Status();
    EXPECT_TRUE(status.Initialized) << "initialised as soon as Initialize returns; only its callback waits";
    EXPECT_TRUE(status.Consent);
    EXPECT_FALSE(status.ReadyAd) << "not before the answer is delivered";
    service.Pump(0.1);
    EXPECT_TRUE(service.Status().ReadyAd);
    EXPECT_EQ(service.LastRequestedZone(), "zone");
    ads.ShowLast(service);
    // Made without a pump in between, to show that the ad is gone as soon as the first Show
    // returns. This second call still raises the count to 2.
    ads.ShowLast(service);
    status = service.Status();
    EXPECT_FALSE(status.ReadyAd) << "the ad was taken by the first show";
    EXPECT_EQ(status.Requests, 1);
    EXPECT_EQ(status.Shows, 2);
}

}  // namespace
}  // namespace eng
