// The runner in process: what goes to the output and the error stream, and when a script stops.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/qa/ScriptRunner.h"
#include "tests/app/ProbeScene.h"
#include "tests/support/GameFixture.h"

namespace swapline::testing {
namespace {

using ::testing::HasSubstr;

// Gives each test a game session with the probe scene added, and two string streams in place of
// standard output and standard error.
class ScriptRunnerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so without this
        // check the next line could use an application that was never set up.
        if (HasFatalFailure()) return;
        RegisterProbeScene(App());
    }
    // Runs the script with the probe scene as the first scene.
    int RunScript(const std::string& text) {
        // The script is checked against the live session, as names of scenes and fields can only
        // be judged there. Parse errors fail the test but do not stop it, since a function that
        // returns a value cannot use ASSERT.
        const qa::Script script = qa::ParseScript(text, qa::CheckAgainst(Session()));
        EXPECT_TRUE(script.Ok()) << ::testing::PrintToString(script.Errors);
        qa::GameDriver driver(Session(), 60, ProbeSceneName);
        qa::Dump dump(Session());
        qa::ScriptRunner runner(driver, dump, out, err);
        // Gives 0 or 1 like an exit status, not the number of failures. The streams are not
        // cleared between calls.
        return runner.Run(script);
    }
    std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, CommandsBeforeTheFirstSceneSetUpWhatItReadsAtStart) {
    // The probe reads its pref only once, in Start, so seeing 7 there proves that the write came
    // before the scene. The field likewise keeps 11 instead of its initial 3.
    EXPECT_EQ(RunScript("pref int ProbeStart 7\nset Probe.Count 11\nframes 1\n"), 0) << err.str();
    EXPECT_EQ(Probe::Seen().StartPref, 7);
    EXPECT_EQ(App().SceneName(), ProbeSceneName);
    EXPECT_EQ(FieldInt("Probe.Count"), 11);
}

TEST_F(ScriptRunnerTest, ASceneCommandFirstReplacesTheFirstScene) {
    // Frame 0 shows that Menu was loaded without first running a frame of the probe scene.
    EXPECT_EQ(RunScript("scene Menu\ndump\nexpect scene == Menu\nexpect frame == 0\n"), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("\"scene\":\"Menu\""));
}

TEST_F(ScriptRunnerTest, AScriptWithoutCommandsStillStartsTheGame) {
    EXPECT_EQ(RunScript("# nothing to do\n"), 0);
    EXPECT_EQ(App().SceneName(), ProbeSceneName);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScriptRunnerTest, FailuresAreCountedAndTheScriptGoesOn) {
    EXPECT_EQ(RunScript("press Locked\npress PlayButton\nexpect texts.Title == Swap!\nexpect frame == 1\n"),
              1);
    EXPECT_EQ(err.str(),
              "line 1: press Locked: button \"Locked\" is not interactable\n"
              "line 4: expect frame == 1: actual 2\n");
}

TEST_F(ScriptRunnerTest, QuittingSkipsTheRestWithoutFailing) {
    // The last expect could not hold if it ran, so a result of 0 shows that it was skipped, and
    // the empty output shows the same for the dump. The notice goes to the error stream although
    // the run succeeds.
    EXPECT_EQ(RunScript("press QuitButton\ndump\nexpect frame == 999\n"), 0);
    EXPECT_EQ(err.str(), "line 1: the game has quit; the rest of the script is skipped\n");
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScriptRunnerTest, HoldAndReleaseSpanTheCommandsBetween) {
    // The tap lands while the held finger is still down, which makes two touches in one frame.
    // Half a second of holding gives just one press call, and the release call comes only with its
    // own command.
    EXPECT_EQ(RunScript("hold SpeedButton\nrun 0.5\ntap\nrelease SpeedButton\nframes 1\n"), 0) << err.str();
    EXPECT_THAT(Probe::Seen().Calls, ::testing::ElementsAre("Probe.SpeedUp", "Probe.SpeedDown"));
    EXPECT_EQ(Probe::Seen().MaxTouches, 2);
}

// `scene NAME` starts the scene as the game's own loads do, with time running, also from a pause;
// a scene whose start stops time (the first run's help) stops it again.
TEST_F(ScriptRunnerTest, ASceneLoadedFromAPauseStartsWithTimeRunning) {
    struct Case {
        const char* Name;
        const char* Then;  // the scene command and what follows it
        float TimeScale;
    };
    // The first two cases must end with time running, the third with time stopped: it sets
    // BestScore to 0 again, which makes the level open its help page.
    const Case cases[] = {
        {"the run again", "scene \"Level 1\"\nrun 5.5\nexpect state.CameraController.speed < 0\n", 1},
        {"the menu", "scene Menu\nrun 1\n", 1},
        {"a first run, on its help page", "pref int BestScore 0\nscene \"Level 1\"\nrun 1\n", 0},
    };
    for (const Case& c : cases) {
        // A new session for each case keeps prefs and the pause from carrying over. It brings a
        // new application, so the probe scene has to be registered again, and the streams are
        // emptied by hand.
        StartSession(DefaultConfig());
        RegisterProbeScene(App());
        out.str("");
        err.str("");
        // The shared beginning ends in a confirmed pause, so a time scale of 1 afterwards can only
        // come from the scene command. BestScore 50 keeps the first load from counting as a first
        // run.
        const std::string script = std::string("pref int BestScore 50\nscene \"Level 1\"\nrun 5\n") +
                                   "press PauseButton\nexpect timeScale == 0\n" + c.Then + "dump\n";
        EXPECT_EQ(RunScript(script), 0) << c.Name << ": " << err.str();
        EXPECT_EQ(App().Timing().Scale, c.TimeScale) << c.Name;
        EXPECT_THAT(out.str(), HasSubstr(c.TimeScale == 1 ? "\"timeScale\":1" : "\"timeScale\":0")) << c.Name;
    }
}

}  // namespace
}  // namespace swapline::testing
