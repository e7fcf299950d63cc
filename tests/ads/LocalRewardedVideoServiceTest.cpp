// The desktop's local service: the forms of key and zones at start, answers after the delay, fill and
// failure by chance that repeats by seed, and the stand-in video over the game with its countdown,
// its early close and its close button.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ads/LocalRewardedVideoService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "tests/ads/AdServiceRecorder.h"
#include "tests/support/GameFixture.h"

namespace swapline::testing {
namespace {

using eng::LocalRewardedVideoService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* SceneName = "Ad Service Probe";
// Seventy characters is the length Initialize accepts; the short-key case below cuts one off and
// is refused with "69 characters".
const std::string Key(70, 'k');
// Both zones have the accepted form: 24 characters, digits or lowercase a to f.
const std::string ZoneA = "aaaaaaaaaaaaaaaaaaaaaaaa";
const std::string ZoneB = "0123456789abcdef01234567";

// Kept outside the fixture because the scene builder is a free function and its click handler
// captures nothing. Each load of the scene sets it back to 0.
int gameClicks = 0;

// A scene whose whole screen is one button of the game: the stand-in video must cover it.
void BuildProbe(eng::World& world) {
    gameClicks = 0;
    eng::Object& canvas = world.Create("Canvas");
    canvas.Add<eng::Canvas>().SortOrder = 100;
    // The canvas's own full-screen rectangle takes no touches, which leaves the button as the
    // scene's only target.
    canvas.Add<eng::UiRect>().Stretch().RaycastTarget = false;
    eng::Object& button = world.Create("GameButton", &canvas);
    button.Add<eng::UiRect>().Stretch();
    button.Add<eng::Button>().OnClick("Probe.Game", [] { ++gameClicks; });
}

LocalRewardedVideoService::Options TwoZones() {
    LocalRewardedVideoService::Options options;
    // The names beside the ids are what an initialise error uses to say which zone is wrong.
    options.Zones = {{"zone_continue", ZoneA}, {"zone_fight", ZoneB}};
    return options;
}

class LocalServiceTest : public GameFixture {
protected:
    // Until a test calls Start or StartWithAnAd, service_ is null and Service() must not be used.
    void SetUp() override {}  // each test starts with its own options

    void Start(LocalRewardedVideoService::Options options, uint64_t seed = 1) {
        // The running session holds a raw pointer to the old service, so it has to end before the
        // next line replaces that service. This matters in tests that call Start several times in
        // a loop.
        TearDown();
        service_ = std::make_unique<LocalRewardedVideoService>(std::move(options));
        SessionConfig config = DefaultConfig();
        config.Ads = service_.get();
        config.Seed = seed;
        StartSession(std::move(config));
        App().RegisterScene(SceneName, BuildProbe);
        LoadScene(SceneName);
    }
    // Started, initialised with a good key, and an ad answered.
    void StartWithAnAd(LocalRewardedVideoService::Options options = TwoZones(), uint64_t seed = 1) {
        // Overrides the caller's delay, so the answer is there after a single frame.
        options.RequestDelaySeconds = 0;
        Start(std::move(options), seed);
        ads.Initialize(Service(), Key);
        ads.Request(Service(), ZoneA);
        ASSERT_TRUE(Frames(1));
        // Initialise and request were both made before the frame, and their results arrive in that
        // order. A failed ASSERT leaves only this helper, not the test, which is why callers check
        // HasFatalFailure() after it.
        ASSERT_THAT(ads.Take(), ElementsAre("initialized Local Stand-in", "response " + ZoneA));
    }
    void ShowAndOpen() {
        ads.ShowLast(Service());
        // A show reports on the next frame, not inside the call.
        ASSERT_TRUE(Frames(1));
        ASSERT_THAT(ads.Take(), ElementsAre("opened " + ZoneA));
    }

    LocalRewardedVideoService& Service() { return *service_; }

    std::unique_ptr<LocalRewardedVideoService> service_;
    eng::test::AdServiceRecorder ads;
};

TEST_F(LocalServiceTest, InitialiseChecksTheKeyAndEveryZoneAndFailsWithTheReason) {
    struct Case {
        const char* Name;
        std::string Key;
        std::string MenuZone;
        std::vector<const char*> Problems;  // empty: it initialises
    };
    // The last case breaks key and zone at once: both problems must stand in one message, joined
    // by "; ", so that a wrong setup is not found out one error at a time.
    const Case cases[] = {
        {"all good", Key, "ffffffffffffffffffffffff", {}},
        {"short key", Key.substr(1), "ffffffffffffffffffffffff", {"application key", "69 characters"}},
        {"bad zone", Key, "FFFFFFFFFFFFFFFFFFFFFFFF", {"zone_menu", "uppercase letter"}},
        {"both", "", "", {"application key is not set", "; ", "zone id zone_menu is not set"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LocalRewardedVideoService::Options options = TwoZones();
        // Added to the two good zones, so a zone error can only come from this one.
        options.Zones.push_back({"zone_menu", c.MenuZone});
        Start(options);
        ads.Initialize(Service(), c.Key);
        // Initialize reports nothing from inside the call; success and failure alike wait for the
        // next frame.
        EXPECT_THAT(ads.Lines, IsEmpty());
        ASSERT_TRUE(Frames(1));
        const auto lines = ads.Take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(Service().Status().Initialized, c.Problems.empty());
        if (c.Problems.empty()) {
            EXPECT_EQ(lines[0], "initialized Local Stand-in");
            continue;
        }
        EXPECT_THAT(lines[0], HasSubstr("init failed "));
        for (const char* problem : c.Problems) EXPECT_THAT(lines[0], HasSubstr(problem));
        // Looks for ten characters rather than the whole key, so that quoting even a part of it,
        // or the 69-character one, would fail.
        EXPECT_THAT(lines[0], ::testing::Not(HasSubstr(Key.substr(0, 10)))) << "the key stays secret";

        ads.Request(Service(), ZoneA);
        // The request delay is left at its default here, hence the many frames. A request after a
        // failed start is still answered, with an error, so the caller is not left waiting.
        ASSERT_TRUE(Frames(70));
        EXPECT_THAT(ads.Take(), ElementsAre("request error the service is not initialised"));
    }
}

TEST_F(LocalServiceTest, ARequestIsAnsweredAfterTheDelayAndAnUnknownZoneIsAnError) {
    LocalRewardedVideoService::Options options = TwoZones();
    options.RequestDelaySeconds = 1.0;
    Start(options);
    ads.Initialize(Service(), Key);
    ASSERT_TRUE(Frames(1));
    ads.Take();

    ads.Request(Service(), ZoneB);
    ads.Request(Service(), "bbbbbbbbbbbbbbbbbbbbbbbb");
    // Just short of the 1.0 second delay neither request is answered; a tenth later, at 1.05, both
    // are, in the order they were made. The unknown zone waits as long as the good one.
    ASSERT_TRUE(Run(0.95));
    EXPECT_THAT(ads.Lines, IsEmpty());
    ASSERT_TRUE(Run(0.1));
    EXPECT_THAT(ads.Take(), ElementsAre("response " + ZoneB,
                                        "request error unknown zone id \"bbbbbbbbbbbbbbbbbbbbbbbb\""));
    // The request for the unknown zone counts too.
    EXPECT_EQ(Service().Status().Requests, 2);
}

// What a run of requests finds, and the game's next draw after them.
struct FillRun {
    // One entry for each request in order, true when an ad was answered and false on a request
    // error.
    std::vector<bool> Filled;
    uint64_t NextGameDraw = 0;
};

class LocalServiceFillTest : public LocalServiceTest {
protected:
    // Gives its result through `out` because the ASSERT macros need a function that returns void.
    void RunFills(double fillRate, uint64_t seed, FillRun& out) {
        LocalRewardedVideoService::Options options = TwoZones();
        options.FillRate = fillRate;
        options.RequestDelaySeconds = 0;
        Start(options, seed);
        ads.Initialize(Service(), Key);
        ASSERT_TRUE(Frames(1));
        ads.Take();
        out = {};
        // Forty requests, each given its own frame. With no delay each frame brings exactly one
        // line, so entry i belongs to request i.
        for (int i = 0; i < 40; ++i) {
            ads.Request(Service(), ZoneA);
            ASSERT_TRUE(Frames(1));
            const auto lines = ads.Take();
            ASSERT_EQ(lines.size(), 1u);
            out.Filled.push_back(lines[0].starts_with("response"));
        }
        // Taken from the game's generator after the last request, so a draw the service made there
        // would show as a shifted sequence.
        out.NextGameDraw = App().GetRandom().NextBits();
    }
};

TEST_F(LocalServiceFillTest, FillByChanceRepeatsBySeedAndSureRatesLeaveTheGamesDrawsAlone) {
    FillRun first, again;
    RunFills(0.5, 7, first);
    ASSERT_FALSE(HasFatalFailure());
    RunFills(0.5, 7, again);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(first.Filled, again.Filled) << "the same seed finds the same ads";
    // Without both outcomes in the run, the equality above would also hold for a service that
    // ignored chance altogether.
    EXPECT_THAT(first.Filled, ::testing::Contains(true));
    EXPECT_THAT(first.Filled, ::testing::Contains(false));

    for (double sure : {0.0, 1.0}) {
        SCOPED_TRACE(sure);
        FillRun run;
        RunFills(sure, 7, run);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_THAT(run.Filled, ::testing::Each(sure == 1.0));
        // A fresh generator with the session's seed gives its first number. The game's next draw
        // equals it only if nothing, neither the 40 requests nor the start of the session, has
        // drawn before.
        eng::RandomGenerator untouched(7);
        EXPECT_EQ(run.NextGameDraw, untouched.NextBits()) << "a sure rate draws nothing";
    }
}

TEST_F(LocalServiceTest, AVideoWatchedToTheEndIsRewardedAndClosedByItsCloseButton) {
    LocalRewardedVideoService::Options options = TwoZones();
    // Sets the times checked below: the text is "3" at the opening, "2" after one second, and the
    // reward comes after three.
    options.VideoSeconds = 3;
    StartWithAnAd(options);
    ASSERT_FALSE(HasFatalFailure());
    ShowAndOpen();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(Shown(LocalRewardedVideoService::OverlayName));
    EXPECT_EQ(Text(LocalRewardedVideoService::CountdownName), "3");
    EXPECT_TRUE(Shown(LocalRewardedVideoService::CloseEarlyName));
    EXPECT_FALSE(Shown(LocalRewardedVideoService::CloseName));
    EXPECT_TRUE(Service().Status().VideoOnScreen);
    // The game below takes no touch while the video plays.
    qa::Result covered = Driver().Press("Probe.Game");
    EXPECT_THAT(covered.Error, HasSubstr("is covered by \"LocalAdVideo\""));
    ASSERT_TRUE(Tap(540, 300));
    EXPECT_EQ(gameClicks, 0);

    ASSERT_TRUE(Run(1.0));
    EXPECT_EQ(Text(LocalRewardedVideoService::CountdownName), "2");
    ASSERT_TRUE(Run(2.0));
    // The reward is reported when the countdown ends, before the video is closed. Code that
    // listens for both gets "rewarded" first and "closed" later.
    EXPECT_THAT(ads.Take(), ElementsAre("rewarded " + ZoneA));
    EXPECT_EQ(Text(LocalRewardedVideoService::CountdownName), "Reward earned");
    EXPECT_TRUE(Shown(LocalRewardedVideoService::CloseName));
    EXPECT_FALSE(Shown(LocalRewardedVideoService::CloseEarlyName));

    ASSERT_TRUE(Run(10));
    EXPECT_THAT(ads.Lines, IsEmpty()) << "the video waits for its close button";
    ASSERT_TRUE(Press("LocalRewardedVideoService.Close"));
    EXPECT_THAT(ads.Take(), ElementsAre("closed " + ZoneA));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(Find(LocalRewardedVideoService::OverlayName), nullptr);
    EXPECT_FALSE(Service().Status().VideoOnScreen);
    // The same press that was refused as covered now counts, so the overlay no longer takes the
    // touches.
    ASSERT_TRUE(Press("Probe.Game"));
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(LocalServiceTest, ClosingEarlyEndsTheShowWithClosedButNoReward) {
    StartWithAnAd();
    ASSERT_FALSE(HasFatalFailure());
    ShowAndOpen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Run(1));
    ASSERT_TRUE(Press(LocalRewardedVideoService::CloseEarlyName));
    EXPECT_THAT(ads.Take(), ElementsAre("closed " + ZoneA));
    // Long after the close, a countdown that had been left running would have reported its reward
    // by now.
    ASSERT_TRUE(Run(10));
    EXPECT_THAT(ads.Lines, IsEmpty()) << "no reward comes after an early close";
}

TEST_F(LocalServiceTest, TheCountdownRunsInRealTimeWhileTheGameClockStands) {
    LocalRewardedVideoService::Options options = TwoZones();
    options.VideoSeconds = 2;
    StartWithAnAd(options);
    ASSERT_FALSE(HasFatalFailure());
    // Stopped only after the ad is ready, so the opening and the countdown both run at time scale
    // 0. A countdown on game time would never leave 2.
    eng::Time::SetTimeScale(0);
    ShowAndOpen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Run(2.1));
    EXPECT_THAT(ads.Take(), ElementsAre("rewarded " + ZoneA));
}

TEST_F(LocalServiceTest, ASceneLoadThatTakesTheVideoAwayClosesIt) {
    StartWithAnAd();
    ASSERT_FALSE(HasFatalFailure());
    ShowAndOpen();
    ASSERT_FALSE(HasFatalFailure());
    // The overlay goes with the scene's objects while the service lives on. It has to notice this
    // and report "closed", or a listener would wait for an end that never comes. There is no
    // reward, since the countdown was not finished.
    LoadScene(SceneName);
    ASSERT_TRUE(Frames(1));
    EXPECT_THAT(ads.Take(), ElementsAre("closed " + ZoneA));
    EXPECT_FALSE(Service().Status().VideoOnScreen);
}

TEST_F(LocalServiceTest, AFailingShowPutsNothingOnScreenAndKeepsTheAdForAnotherTry) {
    LocalRewardedVideoService::Options options = TwoZones();
    options.ShowFailureRate = 0.5;
    // The seed fixes the draws, so the number of failed shows is the same on every run.
    StartWithAnAd(options, 7);
    ASSERT_FALSE(HasFatalFailure());
    int failures = 0;
    std::vector<std::string> lines;
    while (lines.empty() || lines[0] != "opened " + ZoneA) {
        ASSERT_LT(failures, 30) << "at a rate of one half a show plays at last";
        // Each turn shows the same answered ad again without a new request, which is how the test
        // knows that a failure does not use it up.
        ads.ShowLast(Service());
        ASSERT_TRUE(Frames(1));
        lines = ads.Take();
        ASSERT_EQ(lines.size(), 1u);
        // Leaves before the checks below, which hold only for a failed show.
        if (lines[0] == "opened " + ZoneA) break;
        EXPECT_EQ(lines[0], "show error the video could not be played");
        EXPECT_EQ(Find(LocalRewardedVideoService::OverlayName), nullptr);
        ++failures;
    }
    EXPECT_TRUE(Shown(LocalRewardedVideoService::OverlayName));
    EXPECT_GT(failures, 0) << "with seed 7 the first show fails, so the retry is what played";
}

}  // namespace
}  // namespace swapline::testing
