// The headless runner as testers, CI and bots use it: the executable, a script, its output and its
// exit status.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "platform/Log.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "tests/app/Swapline.h"
#include "tests/save/TempDir.h"

namespace swapline::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using Json = nlohmann::json;

// Starts the game as a child process and judges it from outside, by its JSON lines on standard
// output, its messages on standard error and its exit status. Scripted tests extend these
// arguments using With and hand the script text to RunSwapline; the kill test drives
// SwaplineProcess itself, because it has to stop the child halfway. In these tests 0 means
// success, 1 a command or expect that failed while the script ran, and 2 input refused before
// anything ran. Where the saved data matters, the test opens the store with PrefsStore after the
// child has ended.
const std::vector<std::string> Headless = {"--headless", "--now", "01/15/2027 10:00:00", "--script", "-"};

// Takes the first list by value, so the shared Headless list is extended in a copy and stays
// unchanged for the next test.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A final newline produces no empty entry, so the size equals the number of lines the child
// completed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A bot run told for a person says what its JSON line says: the scene, the score, the milestones
// and the diamonds, each run on lines of its own.
TEST(Headless, ABotRunsSummaryTellsWhatItsJsonLineHolds) {
    const std::vector<std::string> bot = {"--headless", "--bot", "1", "--runs", "2", "--max-seconds", "40"};
    const Finished json = RunSwapline(bot);
    // The same two runs are played again in a second process, so comparing the numbers relies on a
    // bot run repeating exactly for its seed.
    const Finished summary = RunSwapline(With(bot, {"--summary"}));
    ASSERT_EQ(json.ExitCode, 0) << json.Err;
    ASSERT_EQ(summary.ExitCode, 0) << summary.Err;
    const std::vector<std::string> runs = Lines(json.Out);
    ASSERT_EQ(runs.size(), 2u);
    const std::vector<std::string> told = Lines(summary.Out);
    // Four lines for each of the two runs; the slices below rely on this, the second run taking
    // entries 4 to 7.
    ASSERT_EQ(told.size(), 8u) << summary.Out;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Json run = Json::parse(runs[i]);
        const std::vector<std::string> lines(told.begin() + static_cast<long>(4 * i),
                                             told.begin() + static_cast<long>(4 * i + 4));
        // Runs and seeds both count from 1 when no seed is given, so index 0 is run 1 with seed 1.
        EXPECT_THAT(lines[0],
                    HasSubstr("Run " + std::to_string(i + 1) + " (seed " + std::to_string(i + 1) + ")"));
        EXPECT_THAT(lines[0], HasSubstr("scene \"Level 1\""));
        EXPECT_THAT(lines[0], HasSubstr("cut after 40 s"));  // no run of skill 1 ends that soon
        EXPECT_THAT(lines[1],
                    HasSubstr("score       " + std::to_string(run["score"].get<int>()) +
                              " (best of the run " + std::to_string(run["maxScore"].get<int>()) + ")"));
        // Rebuilds the list as the summary prints it: 100 and 200 would give "100, 200", and an
        // empty array gives "none".
        std::string milestones;
        for (const Json& m : run["milestones"])
            milestones += (milestones.empty() ? "" : ", ") + std::to_string(m.get<int>());
        EXPECT_EQ(lines[2], "  milestones  " + (milestones.empty() ? std::string("none") : milestones));
        EXPECT_EQ(lines[3], "  diamonds    +" + std::to_string(run["coins"].get<int>()));
    }
    // Without the computer player there is nothing to tell.
    EXPECT_EQ(RunSwapline({"--headless", "--summary"}).ExitCode, 2);
}

TEST(Headless, APrefWrittenByTheScriptIsInTheDumpAndHoldsItsExpect) {
    Finished run = RunSwapline(Headless, "pref int X 5\ndump\nexpect prefs.X == 5\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    // A successful expect prints nothing, so the single line of output is the dump.
    ASSERT_EQ(lines.size(), 1u) << run.Out;
    const Json dump = Json::parse(lines[0]);
    EXPECT_EQ(dump["prefs"]["X"], 5);
    EXPECT_EQ(dump["scene"], "Menu") << "the game starts on the menu";
    EXPECT_EQ(dump["clock"], "01/15/2027 10:00:00");
    EXPECT_EQ(run.Err, "");
}

TEST(Headless, TheDumpHasEveryFieldInItsOrder) {
    Finished run = RunSwapline(Headless, "frames 3\ndump\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const Json dump = Json::parse(Lines(run.Out).at(0));
    // Json sorts its keys by name, so the text is parsed a second time into ordered_json, which
    // keeps the order in which the fields were written.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(Lines(run.Out).at(0));
    std::vector<std::string> keys;
    for (const auto& [key, value] : ordered.items()) keys.push_back(key);
    EXPECT_THAT(keys, ::testing::ElementsAre("frame", "time", "realTime", "timeScale", "scene", "clock",
                                             "prefs", "state", "texts", "shown", "buttons", "anims", "audio",
                                             "log", "objects", "ads"));
    EXPECT_EQ(dump["frame"], 3);
    // Three frames take 0.05 s, which is 1/60 s a frame when no --fps is given.
    EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 0.05);
    EXPECT_GT(dump["objects"].get<int>(), 0);
}

TEST(Headless, TheStoreKeepsItsKeysAcrossRunsWithTheSameDataDir) {
    TempDir dir;
    const auto args = With(Headless, {"--data-dir", dir.Path().string()});
    Finished first = RunSwapline(
        args, "pref int TotalCoins 120\npref text HardshipLevel \"Very Hard\"\npref int QaMarker 1\n");
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    Finished second = RunSwapline(args,
                                  "expect prefs.TotalCoins == 120\nexpect prefs.HardshipLevel == \"Very "
                                  "Hard\"\npref int TotalCoins 7\n");
    EXPECT_EQ(second.ExitCode, 0) << second.Err;
    // The second run replaced 120 by 7 after its expects had passed, so this shows that a later
    // run can overwrite a stored key as well as read it.
    Finished third = RunSwapline(args, "expect prefs.TotalCoins == 7\n");
    EXPECT_EQ(third.ExitCode, 0) << third.Err;

    // Without --data-dir each run starts from a fresh store of its own.
    Finished fresh = RunSwapline(Headless, "expect prefs lacks QaMarker\n");
    // QaMarker was written only to the shared folder, so finding it here would mean that a run
    // without --data-dir had picked up an earlier store.
    EXPECT_EQ(fresh.ExitCode, 0) << fresh.Err;
}

TEST(Headless, AFailedExpectNamesItsLineAndTheRunGoesOn) {
    Finished run = RunSwapline(Headless,
                               "# coins\n"
                               "pref int TotalCoins 10\n"
                               "expect prefs.TotalCoins == 11\n"
                               "expect prefs.TotalCoins > 9\n"
                               "expect prefs.Missing == 1\n"
                               "dump\n");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Err, HasSubstr("line 3: expect prefs.TotalCoins == 11: actual 10"));
    EXPECT_THAT(run.Err, Not(HasSubstr("line 4")));
    // A key that does not exist is reported as missing and is not treated as 0.
    EXPECT_THAT(run.Err, HasSubstr("line 5: expect prefs.Missing == 1: actual (missing)"));
    EXPECT_EQ(Lines(run.Out).size(), 1u) << "the dump after the failures still ran";
}

TEST(Headless, ACommandTheGameRefusesFailsTheRunWithItsLine) {
    Finished run =
        RunSwapline(Headless, "frames 1\npress NoSuchButton\nrelease Anything\nexpect scene == Menu\n");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Err,
                HasSubstr("line 2: press NoSuchButton: no button \"NoSuchButton\" in scene \"Menu\""));
    // The second refusal can be reported only if the run carried on after the first one.
    EXPECT_THAT(run.Err, HasSubstr("line 3: release Anything: no finger rests on \"Anything\""));
}

TEST(Headless, MalformedScriptsStopBeforeAnythingRuns) {
    struct Case {
        const char* Script;
        const char* Message;
    };
    const Case cases[] = {
        {"dump\nfrmaes 3\n", "line 3: unknown command \"frmaes\""},
        {"frames\n", "line 2: usage: frames N"},
        {"frames -1\n", "line 2: \"-1\" is not a whole number of frames"},
        {"frames 2.5\n", "line 2: \"2.5\" is not a whole number of frames"},
        {"run soon\n", "line 2: \"soon\" is not a number of seconds"},
        {"tap 10\n", "line 2: usage: tap [X Y]"},
        {"tap 1081 5\n", "line 2: the point 1081 5 lies off the screen"},
        {"touch down 1 10\n", "line 2: usage: touch down ID X Y"},
        {"touch sideways 1\n", "line 2: usage: touch down ID X Y, or touch up ID"},
        {"touch up 100\n", "line 2: the finger ID must be a whole number 0..99"},
        {"press\n", "line 2: usage: press TARGET [ARG]"},
        {"type Field\n", "line 2: usage: type TARGET TEXT"},
        {"pref float X 1\n", "line 2: the kind must be int or text"},
        {"pref int X 2147483648\n", "line 2: \"2147483648\" is not a 32-bit whole number"},
        {"pref int X\n", "line 2: usage: pref int KEY VALUE"},
        {"set Lifes 3\n", "line 2: a field is named Class.Field"},
        {"set NoClass.NoField 3\n", "line 2: no class-wide field \"NoClass.NoField\""},
        {"clock tomorrow\n", "line 2: \"tomorrow\" is neither +HOURS nor a date stamp"},
        {"clock \"13/01/2027 10:00:00\"\n", "line 2: \"13/01/2027 10:00:00\" is neither"},
        {"clock +a\n", "line 2: \"+a\" is not a number of hours"},
        {"dump now\n", "line 2: usage: dump"},
        {"expect prefs.X 5\n", "line 2: usage: expect PATH OP VALUE"},
        {"expect prefs.X =< 5\n", "line 2: \"=<\" is not one of == != < <= > >= has lacks"},
        {"expect nothing.X == 5\n", "line 2: \"nothing.X\" does not start with a field of the dump"},
        {"expect prefs..X == 5\n", "line 2: \"prefs..X\" is not a path"},
        {"scene \"No Such Scene\"\n", "line 2: no scene named \"No Such Scene\""},
        {"press \"Play\n", "line 2: a quote is not closed"},
        {"press \"Play\"x\n", "line 2: a closing quote must end its word"},
        {"ads fill maybe\n", "line 2: expected on or off, not \"maybe\" (usage: ads fill on|off)"},
        {"bot on 1.5\n", "line 2: \"1.5\" is not a skill from 0 to 1"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // The checks are shared by the whole table, so the trace is what tells which script a
        // failure belongs to.
        SCOPED_TRACE(c.Script);
        // A pref first (so each case's lines count from 2): if anything ran, the store would hold it.
        Finished run = RunSwapline(With(Headless, {"--data-dir", dir.Path().string()}),
                                   std::string("pref int Ran 1\n") + c.Script);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_THAT(run.Err, HasSubstr(c.Message));
        // Stays empty even for the script with a correct dump ahead of the bad line, which shows
        // that the whole script is checked before its first command runs.
        EXPECT_EQ(run.Out, "");
    }
    // All cases used this one folder, so a single lookup at the end covers every one of them.
    auto store = PrefsStore::Open(dir.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("Ran"));
}

TEST(Headless, EveryMalformedLineIsReported) {
    Finished run = RunSwapline(Headless, "frames x\ndump\nfoo\n");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_THAT(run.Err, HasSubstr("line 1:"));
    EXPECT_THAT(run.Err, HasSubstr("line 3: unknown command \"foo\""));
}

TEST(Headless, UsageErrorsExitWithTwo) {
    struct Case {
        std::vector<std::string> Args;
        const char* Message;
    };
    TempDir dir;
    const std::string aFile = (dir.Path() / "file").string();
    // Creates a regular file for the --data-dir case, which needs a path that exists but cannot
    // serve as a folder.
    std::ofstream(aFile) << "not a folder";
    // The two dates fail for different reasons: the first lacks its seconds, the second has the
    // right form but names a day that February does not have. Each message is only a fragment,
    // often just the option's name, so the rest of the wording may change without breaking the
    // test.
    const Case cases[] = {
        {{"--headless", "--now", "01/15/2027 10:00"}, "--now"},
        {{"--headless", "--now", "02/30/2027 10:00:00"}, "--now"},
        {{"--headless", "--fps", "0"}, "--fps"},
        {{"--headless", "--seed", "-1"}, "--seed"},
        {{"--headless", "--script", (dir.Path() / "missing.qa").string()}, "cannot read the script"},
        {{"--headless", "--data-dir", aFile}, "--data-dir"},
        {{"--headless", "--settings", (dir.Path() / "missing.toml").string()}, "missing.toml"},
        {{"--headless", "--bot", "--script", "-"}, "--bot plays runs of its own and takes no --script"},
        {{"--headless", "--screenshot", "shot.png"}, "--screenshot"},
        {{"--runs", "3"}, "--runs requires --bot"},
        {{"--no-such-option"}, "--no-such-option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        Finished run = RunSwapline(c.Args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_THAT(run.Err, HasSubstr(c.Message));
    }
}

TEST(Headless, HelpListsTheOptionsOfTheWindowAndOfTheRunner) {
    Finished run = RunSwapline({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    for (const char* option :
         {"--headless", "--seed", "--data-dir", "--now", "--fps", "--script", "--bot", "--runs",
          "--max-seconds", "--screenshot", "--settings", "--width", "--height", "--fullscreen"})
        EXPECT_THAT(run.Out, HasSubstr(option));
}

TEST(Headless, TheSameSeedScriptAndStoreGiveTheSameRun) {
    // Mixes timed runs, taps, a held finger and a clock jump, with dumps at the start, in the
    // middle and at the end, so a difference between the two processes shows up close to the step
    // that caused it.
    const std::string script =
        "pref int TotalCoins 3\n"
        "dump\n"
        "run 1.5\n"
        "tap\n"
        "tap 100 200\n"
        "touch down 2 500 500\n"
        "frames 4\n"
        "touch up 2\n"
        "clock +30\n"
        "dump\n"
        "run 0.75\n"
        "dump\n";
    auto dumpsOf = [&](const std::vector<std::string>& extra) {
        Finished run = RunSwapline(With(Headless, extra), script);
        // Has to be an EXPECT: the ASSERT macros return without a value, which does not compile in
        // a lambda that returns the dumps.
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        std::vector<Json> dumps;
        for (const std::string& line : Lines(run.Out)) {
            Json dump = Json::parse(line);
            dump.erase("realTime");  // the only field allowed to differ
            dumps.push_back(dump);
        }
        return dumps;
    };
    const std::vector<Json> first = dumpsOf({"--seed", "42"});
    const std::vector<Json> second = dumpsOf({"--seed", "42"});
    // Checked before first[1] is read, and it also keeps two empty lists from passing as equal.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first, second);
    // Thirty hours after 10:00 on the 15th is 16:00 on the 16th. The 1.5 s run and the few frames
    // add less than two seconds, so the stamp ends in :01.
    EXPECT_EQ(first[1]["clock"], "01/16/2027 16:00:01") << "the clock moves with the frames and with `clock`";
}

// A run killed with SIGKILL while it writes keys loses no write that it acknowledged (a dump line
// after the write) and leaves a store that opens cleanly.
TEST(Headless, AcknowledgedWritesSurviveSigkill) {
    constexpr int Writes = 400;
    std::string script;
    // Even numbers write integers and odd ones text, so both kinds are tested. Each write is
    // followed by one frame and one dump, so the first k dump lines acknowledge the writes 0 to
    // k-1.
    for (int n = 0; n < Writes; ++n) {
        script += n % 2 == 0 ? "pref int Key" + std::to_string(n) + " " + std::to_string(n) + "\n"
                             : "pref text Key" + std::to_string(n) + " \"value " + std::to_string(n) + "\"\n";
        script += "frames 1\ndump\n";
    }
    // The kill points differ from one test run to the next; the seed is put in the trace so that
    // the points of a failed run can be drawn again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    TempDir dir;
    // Kept across the rounds because they share one folder: what an earlier round acknowledged
    // must also survive the later kills.
    int acknowledged = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SwaplineProcess run(With(Headless, {"--data-dir", dir.Path().string()}), script);
        ASSERT_TRUE(run.Started());
        // At most 399 of the 400 lines are awaited, so at least one dump is still unread when the
        // signal is sent.
        const int killAfter = std::uniform_int_distribution<int>(1, Writes - 1)(random);
        int seen = 0;
        while (seen < killAfter && run.ReadLine()) ++seen;
        run.Kill(SIGKILL);
        ASSERT_EQ(seen, killAfter) << "the run ended before it was killed: " << run.Wait().Err;
        Finished end = run.Wait();
        // The child writes ahead of the reader and may have finished the script before the signal
        // arrives, so a normal exit with 0 is accepted as well.
        EXPECT_TRUE(end.Signal == SIGKILL || end.ExitCode == 0);
        // Lines that were already on their way were acknowledged too; a line cut short was not.
        const int lines = static_cast<int>(std::count(end.Out.begin(), end.Out.end(), '\n'));
        // end.Out must also contain the lines already taken by ReadLine, or the count of
        // acknowledged writes would come out too low.
        ASSERT_GE(lines, seen);
        // A later round may be killed earlier: after 300 lines and then 50, all 300 keys are still
        // checked.
        acknowledged = std::max(acknowledged, lines);

        // Empties the log first, so that whatever Drain returns was logged while this store was
        // being opened.
        eng::Log::Clear();
        auto store = PrefsStore::Open(dir.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_THAT(eng::Log::Drain(), ::testing::IsEmpty()) << "the store was not reopened cleanly";
        // With three lines acknowledged, this expects Key0 to be 0, Key1 to be "value 1" and Key2
        // to be 2. Keys beyond the count may or may not be there, so they are not looked at.
        for (int n = 0; n < acknowledged; ++n) {
            const std::string key = "Key" + std::to_string(n);
            if (n % 2 == 0)
                ASSERT_EQ(store->GetInt(key), n) << "lost acknowledged write " << n;
            else
                ASSERT_EQ(store->GetString(key), "value " + std::to_string(n))
                    << "lost acknowledged write " << n;
        }
    }
}

// A batch race (or run) given --data-dir plays on the store in that folder, set up as the batch sets up
// its own, and leaves it there: what the race saved can be read, and a kill checked, as for a script.
// A folder whose store cannot be opened is a usage error, with the reason, before any run.
TEST(Headless, ABatchKeepsItsStoreInTheDataDir) {
    TempDir dir;
    const Finished race = RunSwapline({"--headless", "--bot", "--scene", "Level 2", "--hardship", "Easy",
                                       "--max-seconds", "30", "--data-dir", dir.Path().string()});
    ASSERT_EQ(race.ExitCode, 0) << race.Err;
    const Json line = Json::parse(race.Out);
    auto store = PrefsStore::Open(dir.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString(keys::HardshipLevel), "Easy");
    // The batch sets its store up with 200 coins, so a race that earns 35 must leave 235.
    EXPECT_EQ(store->GetInt(keys::TotalCoins), 200 + line["coins"].get<int>());
    // Closes the test's own handle before another process is pointed at the same database through
    // the link.
    store.reset();

    std::filesystem::create_directories(dir.Path() / "linked");
    // The folder itself is an ordinary one and only the database inside it is a symbolic link, so
    // the refusal has to come from opening the store, and the message must name that file.
    std::filesystem::create_symlink(dir.Path() / "prefs.sqlite", dir.Path() / "linked" / "prefs.sqlite");
    const Finished refused =
        RunSwapline({"--headless", "--bot", "--max-seconds", "5", "--data-dir", (dir.Path() / "linked").string()});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Out, "");
    EXPECT_THAT(refused.Err, AllOf(HasSubstr("cannot open the saved progress"), HasSubstr("--data-dir"),
                                   HasSubstr("linked/prefs.sqlite: ")));
}

}  // namespace
}  // namespace swapline::testing
