// The QA runner's `ads` commands: their forms, what they switch on the scripted service, their
// refusals, and the service's state in the dump.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/qa/Script.h"
#include "app/qa/ScriptRunner.h"
#include "platform/ads/LocalRewardedVideoService.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "tests/ads/AdServiceRecorder.h"
#include "tests/support/GameFixture.h"

namespace swapline::testing {
namespace {

using ::testing::HasSubstr;

// This is a plain TEST because the parser runs here without a session; the commands' effects are
// tested below on a running game.
TEST(AdsScriptParse, EachFormGivesItsCommandAndEveryOtherIsRefusedWithTheUsage) {
    struct Good {
        const char* Line;
        qa::CommandKind Kind;
        // Compared with the command's Count, which carries the switch: 1 for "on" or "ok", 0 for
        // "off" or "error". "ads close" has no switch and leaves 0.
        int64_t Switch;
    };
    const Good goods[] = {
        {"ads fill on", qa::CommandKind::AdsFill, 1}, {"ads fill off", qa::CommandKind::AdsFill, 0},
        {"ads show ok", qa::CommandKind::AdsShow, 1}, {"ads show error", qa::CommandKind::AdsShow, 0},
        {"ads auto on", qa::CommandKind::AdsAuto, 1}, {"ads auto off", qa::CommandKind::AdsAuto, 0},
        {"ads close", qa::CommandKind::AdsClose, 0},
    };
    for (const Good& g : goods) {
        SCOPED_TRACE(g.Line);
        const qa::Script script = qa::ParseScript(g.Line);
        ASSERT_TRUE(script.Ok()) << script.Errors.front();
        ASSERT_EQ(script.Commands.size(), 1u);
        EXPECT_EQ(script.Commands[0].Kind, g.Kind);
        EXPECT_EQ(script.Commands[0].Count, g.Switch);
    }

    struct Bad {
        const char* Line;
        const char* Error;
    };
    // The more of a line is understood, the narrower its error. A missing or unknown second word
    // gets the usage of the whole family, a wrong number of words gets the usage of that one
    // command, and a wrong switch word is quoted as well. "on" is right for fill yet refused for
    // show, so each command has its own pair of words.
    const Bad bads[] = {
        {"ads", "usage: ads fill on|off, ads show ok|error, ads close, or ads auto on|off"},
        {"ads pause", "usage: ads fill on|off, ads show ok|error, ads close, or ads auto on|off"},
        {"ads fill", "usage: ads fill on|off"},
        {"ads fill on now", "usage: ads fill on|off"},
        {"ads fill yes", "expected on or off, not \"yes\" (usage: ads fill on|off)"},
        {"ads show on", "expected ok or error, not \"on\" (usage: ads show ok|error)"},
        {"ads auto ok", "expected on or off, not \"ok\" (usage: ads auto on|off)"},
        {"ads close now", "usage: ads close"},
    };
    for (const Bad& b : bads) {
        SCOPED_TRACE(b.Line);
        const qa::Script script = qa::ParseScript(b.Line);
        // One mistake gives exactly one error. The ASSERT also guards the index below, and the
        // number is 1 because each bad line is parsed as a script of its own.
        ASSERT_EQ(script.Errors.size(), 1u);
        EXPECT_EQ(script.Errors[0], std::string("line 1: ") + b.Error);
    }
}

class AdsCommandsTest : public GameFixture {
protected:
    void SetUp() override {
        SessionConfig config = DefaultConfig();
        // The session gets a pointer to the fixture's own service, so a test can set and read the
        // switches directly while the script works on the same object.
        config.Ads = &service;
        config.FirstScene = "Menu";
        StartSession(std::move(config));
    }
    // Runs a script on the fixture's session; its error output.
    std::string RunScript(const std::string& text, int expectedStatus) {
        // Parsing has to succeed even for the commands a test expects to be refused: those
        // refusals come from the runner, when it meets the state of the service.
        const qa::Script script = qa::ParseScript(text, qa::CheckAgainst(Session()));
        EXPECT_TRUE(script.Ok());
        std::ostringstream out, err;
        // Dump and runner are new on every call, but session and service are not, so what one
        // script switches is still in force for the next.
        qa::Dump dump(Session());
        qa::ScriptRunner runner(Driver(), dump, out, err);
        EXPECT_EQ(runner.Run(script), expectedStatus) << err.str();
        dumped = out.str();
        return err.str();
    }

    eng::ScriptedRewardedVideoService service;
    std::string dumped;
};

TEST_F(AdsCommandsTest, TheSwitchesReachTheScriptedService) {
    // The three switches go off together and then on together. Whatever their values were at the
    // start, a command that did nothing would fail one of the two halves.
    RunScript("ads fill off\nads show error\nads auto off\n", 0);
    EXPECT_FALSE(service.Fill);
    EXPECT_FALSE(service.ShowWorks);
    EXPECT_FALSE(service.AutoClose);
    RunScript("ads fill on\nads show ok\nads auto on\n", 0);
    EXPECT_TRUE(service.Fill);
    EXPECT_TRUE(service.ShowWorks);
    EXPECT_TRUE(service.AutoClose);
}

TEST_F(AdsCommandsTest, CloseShutsTheVideoOnScreenAndIsRefusedWithoutOne) {
    // Nothing has been shown yet, so the refusal gives status 1 and names the line.
    EXPECT_THAT(RunScript("ads close\n", 1), HasSubstr("line 1: ads close: no video is on screen"));

    eng::test::AdServiceRecorder ads;
    ads.Initialize(service, "key");
    ads.Request(service, "zone");
    ASSERT_TRUE(Frames(1));
    // With AutoClose on, the video would end by itself and leave "ads close" nothing to shut.
    service.AutoClose = false;
    ads.ShowLast(service);
    ASSERT_TRUE(Frames(3));
    // Drops the lines from the start, the request and the opening, so that the last check sees
    // only what the command caused.
    ads.Take();
    ASSERT_TRUE(service.Status().VideoOnScreen);
    // The frame after the command lets the service deliver its callback. Only "closed" arrives,
    // with no "rewarded", because the video was cut short.
    RunScript("ads close\nframes 1\n", 0);
    EXPECT_THAT(ads.Take(), ::testing::ElementsAre("closed zone"));
}

TEST_F(AdsCommandsTest, TheDumpShowsTheServicesState) {
    eng::test::AdServiceRecorder ads;
    ads.Initialize(service, "key");
    ads.Request(service, "zone");
    // The second request makes the two counters differ (2 requests, 1 show), so a dump that
    // swapped them would fail.
    ads.Request(service, "zone");
    ASSERT_TRUE(Frames(1));
    service.AutoClose = false;
    ads.ShowLast(service);
    ASSERT_TRUE(Frames(1));
    const qa::Json state = Dump()["ads"];
    // The whole object is compared, so an added, missing or renamed key fails as well as a wrong
    // value.
    EXPECT_EQ(state, qa::Json::parse(R"({"initialized": true, "readyAd": true, "videoOnScreen": true,
                                         "requests": 2, "shows": 1})"));
    // A failed "expect" would change the status, so the 0 stands for both expectations, before and
    // after the close.
    RunScript("expect ads.videoOnScreen == true\nads close\nframes 1\nexpect ads.videoOnScreen == false\n",
              0);
}

TEST_F(AdsCommandsTest, TheCommandsAreRefusedWhenTheGameRunsWithAnotherServiceOrNone) {
    eng::LocalRewardedVideoService local({});
    struct Case {
        eng::RewardedVideoService* Service;
        const char* Why;
    };
    // The case without a service comes last, so the session still in place after the loop holds no
    // pointer to `local`, which is destroyed when the test body ends.
    const Case cases[] = {
        {&local, "the game runs with another ad service than the scripted one"},
        {nullptr, "the game runs without an ad service"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        SessionConfig config = DefaultConfig();
        config.Ads = c.Service;
        config.FirstScene = "Menu";
        StartSession(std::move(config));
        // A refusal does not stop the script: four commands give four messages, one for each line,
        // and a final status of 1.
        const std::string err = RunScript("ads fill off\nads show error\nads auto on\nads close\n", 1);
        for (int line = 1; line <= 4; ++line)
            EXPECT_THAT(err, HasSubstr("line " + std::to_string(line) + ": ads ")) << err;
        EXPECT_THAT(err, HasSubstr(c.Why));
        if (c.Service == nullptr) {
            // Without a service the dump has a null here, not an object of false and zero values.
            EXPECT_EQ(Dump()["ads"], nullptr);
        }
    }
}

}  // namespace
}  // namespace swapline::testing
