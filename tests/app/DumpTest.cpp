// The dump lists what a player could see and what a tester needs, by the rules in Dump.h.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/qa/Dump.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/app/ProbeScene.h"
#include "tests/support/GameFixture.h"

namespace swapline::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Each test starts from a newly loaded probe scene, may change objects, prefs or time, then
// compares the resulting JSON dump with exact values. Dump() gives a new snapshot per call, so a
// test calls it again after a change rather than reusing an old result. Tests that need the
// difference between peeking and taking, or the one-line form, build a qa::Dump over Session()
// themselves. Strings turns a JSON list of names into a vector so that the gmock matchers can work
// on it; get throws if an item is not a string.
std::vector<std::string> Strings(const qa::Json& list) {
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(item.get<std::string>());
    return out;
}

class DumpTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the scene would be loaded into a game that did not start.
        if (HasFatalFailure()) return;
        RegisterProbeScene(App());
        // The scene has to be registered before it can be loaded by name.
        LoadScene(ProbeSceneName);
    }
};

// 120 frames make 2.0 real seconds, so one frame is 1/60 s. Game time is 90/60 = 1.5 s at full
// speed plus 30/60 * 0.5 = 0.25 s at half speed, 1.75 in all. Loading the scene adds no frames to
// the count.
TEST_F(DumpTest, TimeSceneAndClockComeFirst) {
    ASSERT_TRUE(Frames(90));
    eng::Time::SetTimeScale(0.5f);
    ASSERT_TRUE(Frames(30));
    const qa::Json dump = Dump();
    EXPECT_EQ(dump["frame"], 120);
    EXPECT_EQ(dump["time"], 1.75);
    EXPECT_EQ(dump["realTime"], 2.0);
    EXPECT_EQ(dump["timeScale"], 0.5);
    EXPECT_EQ(dump["scene"], ProbeSceneName);
    EXPECT_EQ(dump["clock"], "01/15/2027 10:00:02");
}

TEST_F(DumpTest, PrefsHoldEveryKeyWithItsKind) {
    ASSERT_TRUE(Store().SetInt("TotalCoins", 300));
    ASSERT_TRUE(Store().SetString("HardshipLevel", "Hard"));
    const qa::Json dump = Dump();
    // Comparing the whole object also fails on an extra key, so the store must hold nothing else
    // when the test starts.
    EXPECT_EQ(dump["prefs"], (qa::Json{{"HardshipLevel", "Hard"}, {"TotalCoins", 300}}));
}

TEST_F(DumpTest, StateHoldsTheFieldsOfTheClassesInTheScene) {
    // The value goes in as text and must come out as the number 5.
    ASSERT_TRUE(SetField("Probe.Count", "5"));
    const qa::Json state = Dump()["state"];
    // An ASSERT, because reading a missing key of a const Json with [] is undefined.
    ASSERT_TRUE(state.contains("Probe"));
    EXPECT_EQ(state["Probe"]["Count"], 5);
    // 0.1f widened to double is about 0.1000000015, which would not equal 0.1.
    EXPECT_EQ(state["Probe"]["Speed"], 0.1) << "a float reads as the decimal it was written as";
    EXPECT_EQ(state["Probe"]["Enabled"], true);
    EXPECT_EQ(state["Probe"]["Mode"], "Easy");
    EXPECT_EQ(state["Probe"]["Limits"], (qa::Json{30, 70, 200, 500}));

    // A class with no component in the scene is left out, fields or not.
    LoadScene("Menu");
    EXPECT_FALSE(Dump()["state"].contains("Probe"));
}

TEST_F(DumpTest, TextsAreTheDrawnOnesByName) {
    const qa::Json texts = Dump()["texts"];
    EXPECT_EQ(texts, (qa::Json{{"Title", "Swap!"}}))
        << "not the unnamed one, not the one under a canvas that does not draw";

    // An inactive object loses its entry altogether; it is not kept with an empty text.
    Find("Title")->SetActive(false);
    EXPECT_FALSE(Dump()["texts"].contains("Title"));
}

TEST_F(DumpTest, ShownListsUiRunnersAndThePairButNotHelpers) {
    const std::vector<std::string> shown = Strings(Dump()["shown"]);
    for (const char* name :
         {"Canvas", "Title", "PlayButton", "Locked", "Cover", "CodeField", "Pair", "Red Runner", "Marker"})
        EXPECT_THAT(shown, Contains(name));
    // The empty string checks that unnamed objects add no blank entries.
    for (const char* name : {"Hidden", "Off Canvas", "OffText", "OffButton", "_Helper", "Probe", ""})
        EXPECT_THAT(shown, Not(Contains(name)));
}

TEST_F(DumpTest, ACanvasThatStopsDrawingTakesItsElementsOutOfTheDump) {
    // Only the canvas is switched here, and the elements under it are left alone, so a change in
    // the dump must come from the canvas they belong to.
    App().GetWorld().Find("Off Canvas")->Get<eng::Canvas>()->DrawEnabled = true;
    qa::Json dump = Dump();
    EXPECT_THAT(Strings(dump["shown"]), Contains("OffButton"));
    EXPECT_EQ(dump["texts"]["OffText"], "not drawn");

    App().GetWorld().Find("Canvas")->Get<eng::Canvas>()->DrawEnabled = false;
    dump = Dump();
    EXPECT_THAT(Strings(dump["shown"]), Not(Contains("PlayButton")));
    EXPECT_THAT(Strings(dump["shown"]), Contains("Red Runner")) << "the runners are no UI";
}

TEST_F(DumpTest, ButtonsGiveTheirFirstBindingAndWhetherTheyTakePresses) {
    const qa::Json buttons = Dump()["buttons"];
    std::vector<std::string> names;
    for (const auto& button : buttons) names.push_back(button["name"]);
    // ElementsAre also checks the order, and the indexes 1, 3 and 5 below rely on it. Locked and
    // Covered are listed as well, so a button need not take presses to appear.
    EXPECT_THAT(names, ElementsAre("PlayButton", "BuyRow0", "BuyRow1", "Locked", "Covered", "SpeedButton",
                                   "QuitButton"));
    EXPECT_EQ(
        buttons[1],
        (qa::Json{{"name", "BuyRow0"}, {"binding", "Probe.Buy"}, {"argument", "0"}, {"interactable", true}}));
    EXPECT_EQ(buttons[3]["interactable"], false);
    EXPECT_EQ(buttons[5]["binding"], "Probe.SpeedUp") << "a press binding when there is no click";
}

TEST_F(DumpTest, AnimsGiveTheStateEachShownAnimatorPlays) {
    EXPECT_EQ(Dump()["anims"], (qa::Json{{"Red Runner", "Run In Place"}}));
    Find("Red Runner")->Get<eng::Animator>()->AddPose("Idle", eng::Pose::Idle).Play("Idle");
    EXPECT_EQ(Dump()["anims"]["Red Runner"], "Idle");
    // Hiding Pair takes Red Runner out too, and what remains is an empty object, not null.
    Find("Pair")->SetActive(false);
    EXPECT_EQ(Dump()["anims"], qa::Json::object());
}

TEST_F(DumpTest, AudioAndLogHoldWhatCameSinceTheLastDump) {
    // Static because the source is handed a pointer to the clip, which must outlive this test
    // body.
    static const eng::AudioClip blip{"Blip", 8000, std::vector<float>(800, 0.0f)};
    auto* source = Find("Probe")->Get<eng::AudioSource>();
    source->SetVolume(0.8f);
    source->PlayOneShot(&blip, 0.5f);
    eng::Log::Write("ad service answered");

    // Built after the sound and the log line, yet it must still report both. The qa:: prefix picks
    // the class, since plain Dump is the fixture's function here.
    qa::Dump dump(Session());
    const qa::Json peeked = dump.Peek();
    // The volume is the source's times the shot's, 0.8 * 0.5 = 0.4. Json::array keeps the outer
    // braces a list of one entry.
    EXPECT_EQ(
        peeked["audio"],
        (qa::Json::array({{{"source", "Probe"}, {"event", "once"}, {"clip", "Blip"}, {"volume", 0.4}}})));
    EXPECT_EQ(peeked["log"], (qa::Json::array({"ad service answered"})));
    // The whole dumps can be compared because no frame runs between the two calls, so frame and
    // time stay equal.
    EXPECT_EQ(dump.Take(), peeked) << "a peek leaves them for the dump";
    const qa::Json next = dump.Take();
    EXPECT_EQ(next["audio"], qa::Json::array());
    EXPECT_EQ(next["log"], qa::Json::array());
}

TEST_F(DumpTest, ObjectsCountsTheLiveOnes) {
    const int before = Dump()["objects"];
    eng::World& world = App().GetWorld();
    eng::Object& extra = world.Create("Extra");
    world.Create("Child", &extra);
    // Objects count as soon as they are created, without a frame in between.
    EXPECT_EQ(Dump()["objects"], before + 2);
    // Removing the parent takes Child with it, so the count drops by two. A frame runs before the
    // count is read again.
    eng::World::Remove(&extra);
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(Dump()["objects"], before);
}

TEST_F(DumpTest, TheLineIsOneLineOfJsonEvenForTextsThatAreNotUtf8) {
    // The byte ff never occurs in UTF-8. The space after it matters: a hex escape takes every hex
    // digit that follows, so it would swallow the b of "byte".
    Find("Title")->Get<eng::Text>()->Content = "bad \xff byte\nand a newline";
    const std::string line = qa::Dump(Session()).TakeLine();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const qa::Json parsed = qa::Json::parse(line);
    // The bad byte comes back as U+FFFD, whose UTF-8 form is EF BF BD, while the newline survives
    // because JSON escapes it within the line.
    EXPECT_EQ(parsed["texts"]["Title"], "bad \xEF\xBF\xBD byte\nand a newline");
}

}  // namespace
}  // namespace swapline::testing
