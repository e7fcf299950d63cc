// The driver acts like a player: it presses only what a player could press, fingers stay in the
// touch list, and the tester's shortcuts refuse what they cannot do without changing anything.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/qa/GameDriver.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/UiRect.h"
#include "save/Keys.h"
#include "tests/app/ProbeScene.h"
#include "tests/support/GameFixture.h"

namespace swapline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs the driver against a small probe scene whose callbacks write what they see into one shared
// record. A test acts through the driver or the fixture's wrappers, lets frames run so that input
// takes effect, then compares the record, the touch count, the frame counter or the clock with
// exact values. Because input is reported first and seen only when a frame runs, the order of
// actions and frames is part of what is tested. The last test builds its own session instead,
// since this setup has already loaded a scene.
class GameDriverTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fatal failure in the base setup only returns from that function, so without this check
        // the lines below would go on with a session that did not start.
        if (HasFatalFailure()) return;
        // Registration comes first because the scene is then loaded by name.
        RegisterProbeScene(App());
        LoadScene(ProbeSceneName);
    }
    const Probe::Record& Seen() const { return Probe::Seen(); }
};

TEST_F(GameDriverTest, PressFindsAButtonByNameOrByBindingAndClicksItOnce) {
    ASSERT_TRUE(Press("PlayButton"));
    ASSERT_TRUE(Press("Probe.Play"));
    ASSERT_TRUE(Press("Probe.Buy", "1"));
    ASSERT_TRUE(Press("BuyRow0", "0"));
    // The object name and the binding reach the same button, so Probe.Play appears twice. The
    // argument tells apart buttons that share a binding: 1 and 0 arrive as two different Buy
    // calls.
    EXPECT_THAT(Seen().Calls, ElementsAre("Probe.Play", "Probe.Play", "Probe.Buy 1", "Probe.Buy 0"));
    // A press is a tap: down for one frame, the lift seen in the next.
    EXPECT_EQ(App().Timing().Frame, 8u);
}

TEST_F(GameDriverTest, PressRefusesWhatAPlayerCouldNotPress) {
    struct Case {
        const char* Target;
        const char* Arg;
        const char* Reason;
    };
    const Case cases[] = {
        {"Locked", "", "is not interactable"},
        {"Probe.Covered", "", "is covered by \"Cover\""},
        {"Hidden", "", "is not shown"},
        {"OffButton", "", "is not shown"},
        {"Probe.Buy", "7", "no button \"Probe.Buy\" with argument \"7\""},
        {"PlayButton", "3", "no button \"PlayButton\" with argument \"3\""},
        {"Nothing.Here", "", "no button \"Nothing.Here\" in scene \"Probe Scene\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Target);
        qa::Result result = Driver().Press(c.Target, c.Arg);
        EXPECT_FALSE(result);
        EXPECT_THAT(result.Error, HasSubstr(c.Reason));
    }
    // Checked once after the loop, so a single stray click from any of the seven cases would show
    // here.
    EXPECT_THAT(Seen().Calls, IsEmpty());
    EXPECT_EQ(App().Timing().Frame, 0u) << "a refused press must not run frames";
}

TEST_F(GameDriverTest, HoldRestsAFingerOnTheButtonUntilRelease) {
    ASSERT_TRUE(Hold("SpeedButton"));
    ASSERT_TRUE(Frames(3));
    // Three frames with the finger down give one SpeedUp: the press fires when the finger lands,
    // not again in each frame it rests.
    EXPECT_THAT(Seen().Calls, ElementsAre("Probe.SpeedUp"));
    EXPECT_EQ(eng::Input::TouchCount(), 1) << "a finger on a button is still a touch";

    // A second finger taps the play area while the first one rests.
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Seen().MaxTouches, 2);

    ASSERT_TRUE(Release("Probe.SpeedUp"));  // released by another of its names
    // Release only reports the lift; SpeedDown is recorded when this frame sees it.
    ASSERT_TRUE(Frames(1));
    EXPECT_THAT(Seen().Calls, ElementsAre("Probe.SpeedUp", "Probe.SpeedDown"));
    EXPECT_FALSE(Release("SpeedButton")) << "nothing rests there any more";
}

// Right after a release, before any frame has seen the lift: a press takes another finger and both
// are seen in that frame; a hold of the same button keeps the released finger down (no release, no
// second press); once a frame has seen the lift, a hold presses again.
TEST_F(GameDriverTest, WhatComesRightAfterAReleaseIsNotLost) {
    struct Case {
        const char* Name;
        const char* Then;  // what follows the release: "press", "hold" or "frame, hold"
        std::vector<std::string> Calls;
        int Touches;  // in the frame after
    };
    const Case cases[] = {
        {"a press of another button", "press", {"Probe.SpeedUp", "Probe.SpeedDown", "Probe.Play"}, 0},
        {"a hold of the same button", "hold", {"Probe.SpeedUp"}, 1},
        {"a hold once the lift was seen",
         "frame, hold",
         {"Probe.SpeedUp", "Probe.SpeedDown", "Probe.SpeedUp"},
         1},
    };
    for (const Case& c : cases) {
        // The framework calls SetUp once per test, so each case calls it again to start with an
        // empty record and no resting finger. Without it the calls of one case would add to those
        // expected of the next.
        SetUp();
        ASSERT_TRUE(Hold("SpeedButton"));
        ASSERT_TRUE(Frames(2));
        ASSERT_TRUE(Release("SpeedButton"));
        const std::string then = c.Then;
        if (then == "press") {
            ASSERT_TRUE(Press("PlayButton"));
            // The lifted finger is still in the touch list for the frame that sees its lift, so it
            // counts beside the new one.
            EXPECT_EQ(Seen().MaxTouches, 2) << "the lift and the press share a frame";
        } else {
            if (then == "frame, hold") {
                ASSERT_TRUE(Frames(1));
            }
            ASSERT_TRUE(Hold("SpeedButton"));
        }
        // A hold runs no frame of its own, so its effect shows only after this one. In the last
        // case that turns Up, Down into Up, Down, Up.
        ASSERT_TRUE(Frames(1));
        EXPECT_EQ(Seen().Calls, c.Calls) << c.Name;
        EXPECT_EQ(eng::Input::TouchCount(), c.Touches) << c.Name;
        // A press has already lifted its finger, so only the two hold cases have something left to
        // release.
        if (then != "press") {
            ASSERT_TRUE(Release("SpeedButton")) << "the script's finger rests there: " << c.Name;
            ASSERT_TRUE(Frames(1));
            EXPECT_EQ(Seen().Calls.back(), "Probe.SpeedDown") << c.Name;
        }
    }
}

TEST_F(GameDriverTest, TapWithoutAPointAvoidsEveryButton) {
    // Cover the middle of the screen with a button: the tap must land beside it.
    eng::Object* play = Find("PlayButton");
    ASSERT_NE(play, nullptr);
    play->Get<eng::UiRect>()->Place({0, 0}, {540, 960}, {700, 700});
    Find("Cover")->SetActive(false);
    Find("CodeField")->SetActive(false);  // a field is no button, but would hide part of the button

    ASSERT_TRUE(Tap());
    // Must be fatal: the next line reads the first element.
    ASSERT_EQ(Seen().Began.size(), 1u);
    const eng::Vec2 at = Seen().Began[0].Position;
    EXPECT_FALSE(play->Get<eng::UiRect>()->CanvasRect().Contains(at)) << at.x << "," << at.y;
    // The rectangle check above knows only the moved button; this asks the UI's own hit test,
    // which would find any other button at that point.
    EXPECT_EQ(App().Ui().ButtonAt(App().GetWorld(), at), nullptr);
    EXPECT_THAT(Seen().Calls, IsEmpty());
}

TEST_F(GameDriverTest, TapAtAPointPressesWhatLiesThere) {
    ASSERT_TRUE(Tap(540, 300));
    EXPECT_THAT(Seen().Calls, ElementsAre("Probe.Play"));
    // Both points lie just off the screen, one left of 0 and one past a height of 1920.
    EXPECT_FALSE(Tap(-1, 300));
    EXPECT_FALSE(Tap(540, 1921));
}

TEST_F(GameDriverTest, FingersAreCheckedAndSeenInTheNextFrame) {
    ASSERT_TRUE(Driver().TouchDown(3, 200, 1700));
    EXPECT_EQ(eng::Input::TouchCount(), 0) << "reported, not yet seen";
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(eng::Input::TouchCount(), 1);

    // Each refusal breaks one rule: finger 3 still rests, finger 4 was never put down, 100 is one
    // past the last id, and 1081 is one past the width.
    EXPECT_THAT(Driver().TouchDown(3, 10, 10).Error, HasSubstr("already down"));
    EXPECT_THAT(Driver().TouchUp(4).Error, HasSubstr("not down"));
    EXPECT_THAT(Driver().TouchDown(100, 10, 10).Error, HasSubstr("from 0 to 99"));
    EXPECT_THAT(Driver().TouchDown(5, 1081, 10).Error, HasSubstr("off the screen"));

    ASSERT_TRUE(Driver().TouchUp(3));
    // The first frame sees the lift and the second runs without the finger. A count of zero also
    // shows that the refused calls left no finger behind.
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(eng::Input::TouchCount(), 0);
}

TEST_F(GameDriverTest, TypeFiltersLikeTypingAndFiresTheChange) {
    ASSERT_TRUE(Type("CodeField", "123456789012345"));
    ASSERT_TRUE(Type("Probe.OnCodeChanged", "abc"));
    ASSERT_TRUE(Type("CodeField", "abc"));  // no change, no event
    // Three calls leave two entries. The fifteen digits are cut to the first ten, and the field is
    // found by its object name as well as by its change binding.
    EXPECT_THAT(Seen().Codes, ElementsAre("1234567890", "abc"));
    EXPECT_THAT(Driver().Type("Nowhere", "1").Error, HasSubstr("input field \"Nowhere\" is not in scene"));
}

TEST_F(GameDriverTest, SetFieldWritesEachKindAndRefusesBadText) {
    ASSERT_TRUE(SetField("Probe.Count", "-4"));
    ASSERT_TRUE(SetField("Probe.Speed", "2.5"));
    ASSERT_TRUE(SetField("Probe.Enabled", "false"));
    ASSERT_TRUE(SetField("Probe.Mode", "Hard Mode"));
    ASSERT_TRUE(SetField("Probe.Limits", "580,670,800,1400"));
    EXPECT_EQ(FieldInt("Probe.Count"), -4);
    EXPECT_FLOAT_EQ(FieldFloat("Probe.Speed"), 2.5f);
    EXPECT_FALSE(FieldBool("Probe.Enabled"));
    EXPECT_EQ(FieldText("Probe.Mode"), "Hard Mode");
    EXPECT_THAT(FieldInts("Probe.Limits"), ElementsAre(580, 670, 800, 1400));

    struct Case {
        const char* Field;
        const char* Value;
        const char* Reason;
    };
    const Case refused[] = {
        {"Probe.Count", "4.5", "is not an integer"},
        {"Probe.Count", "", "is not an integer"},
        {"Probe.Speed", "fast", "is not a number"},
        {"Probe.Enabled", "yes", "is not a bool"},
        {"Probe.Limits", "1,2,3", "is not a list of integers"},
        {"Probe.Nothing", "1", "no class-wide field"},
        {"ProbeCount", "1", "Class.Field"},
    };
    // Some of these name fields written above, so the values checked after the loop would reveal a
    // write that happened before the refusal.
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.Field) + " = " + c.Value);
        EXPECT_THAT(Driver().SetField(c.Field, c.Value).Error, HasSubstr(c.Reason));
    }
    EXPECT_EQ(FieldInt("Probe.Count"), -4) << "a refused write changes nothing";
    // The refused text 1,2,3 holds valid integers but fewer than the four stored here; a write
    // made item by item would have left 1,2,3,1400.
    EXPECT_THAT(FieldInts("Probe.Limits"), ElementsAre(580, 670, 800, 1400));
}

TEST_F(GameDriverTest, ClassWideFieldsStartAgainWithANewSession) {
    ASSERT_TRUE(SetField("Probe.Count", "9"));
    StartSession(DefaultConfig());
    // 3 is the value the field starts with, so the 9 written in the old session did not survive.
    EXPECT_EQ(FieldInt("Probe.Count"), 3);
}

TEST_F(GameDriverTest, RunCoversTheTimeInWholeFramesAndMovesTheSetClock) {
    // Time is rounded up to whole frames of 1/60 s: 0.5 s gives 30, exactly 1/60 s gives one and
    // not two, and 0.001 s still costs a full frame.
    ASSERT_TRUE(Run(0.5));
    EXPECT_EQ(App().Timing().Frame, 30u);
    ASSERT_TRUE(Run(1.0 / 60));
    EXPECT_EQ(App().Timing().Frame, 31u);
    ASSERT_TRUE(Run(0.001));
    EXPECT_EQ(App().Timing().Frame, 32u);
    EXPECT_FALSE(Driver().Run(-1));
    ASSERT_TRUE(Run(31.0 / 60));  // 63 frames, 1.05 s in all
    // The set clock follows the frames run, not the seconds asked for: 63 frames are 1.05 s, which
    // prints as one second past 10:00:00.
    EXPECT_EQ(eng::FormatStamp(Session().Clock().Now()), "01/15/2027 10:00:01");

    // The amount is in hours: 25.5 takes 10:00:01 to 11:30:01 on the next day.
    ASSERT_TRUE(Driver().MoveClock(25.5));
    EXPECT_EQ(eng::FormatStamp(Session().Clock().Now()), "01/16/2027 11:30:01");
    ASSERT_TRUE(Driver().SetClock({2028, 2, 29, 23, 59, 59}));
    EXPECT_EQ(eng::FormatStamp(Session().Clock().Now()), "02/29/2028 23:59:59");
    // February 29 is accepted for 2028, a leap year, and refused for 2027.
    EXPECT_FALSE(Driver().SetClock({2027, 2, 29, 0, 0, 0}));
}

TEST_F(GameDriverTest, PrefsGoToTheStoreOfTheSession) {
    ASSERT_TRUE(Driver().SetPref(keys::TotalCoins, 250));
    ASSERT_TRUE(Driver().SetPref(keys::HardshipLevel, std::string_view("Hard")));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 250);
    EXPECT_EQ(Prefs().GetString(keys::HardshipLevel), "Hard") << "the session's store is the bound one";
    EXPECT_FALSE(Driver().SetPref("", 1));
}

TEST_F(GameDriverTest, NoFramesRunOnceTheGameHasQuit) {
    ASSERT_TRUE(Press("QuitButton"));
    // Read after the press, which runs frames itself, so that only frames run after the quit could
    // change it.
    const uint64_t frame = App().Timing().Frame;
    EXPECT_THAT(Driver().Frames(1).Error, HasSubstr("quit"));
    EXPECT_EQ(App().Timing().Frame, frame);
}

TEST(GameDriverScene, TheFirstOperationLoadsTheFirstSceneWhenNoneIsLoaded) {
    SessionConfig config = GameFixture::DefaultConfig();
    std::string error;
    auto session = GameSession::Create(config, error);
    ASSERT_NE(session, nullptr) << error;
    ASSERT_FALSE(session->HasScene());
    ASSERT_TRUE(session->Store().SetInt(keys::TotalCoins, 5)) << "written before any scene starts";

    // Declared after the session it refers to, so it is destroyed first.
    qa::GameDriver driver(*session);
    ASSERT_TRUE(driver.Frames(1));
    EXPECT_EQ(session->App().SceneName(), "Menu");
    // Loading the first scene costs no frame; the count is just the one asked for.
    EXPECT_EQ(session->App().Timing().Frame, 1u);
    EXPECT_THAT(driver.LoadScene("No Such Scene").Error, HasSubstr("no scene named \"No Such Scene\""));
    // A refused load leaves the current scene in place.
    EXPECT_EQ(session->App().SceneName(), "Menu");
}

}  // namespace
}  // namespace swapline::testing
