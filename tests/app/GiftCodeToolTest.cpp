// The gift-code tool as an operator runs it: batches of one grant never share a code (one after the
// other or at the same time), the ledger says how many remain and runs out cleanly, and `check`
// tells an issued code from a genuine one that was never handed out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "menu/GiftCode.h"
#include "tests/save/TempDir.h"

namespace swapline::testing {
namespace {

using ::testing::HasSubstr;

// Runs the tool through the shell and compares what it prints with what GiftCode computes in the
// test from the same key. Issue and the direct calls go through Run, which has Command build the
// line, std::system execute it and Collect read the two output files back. Codes arrive one per
// line on standard output, messages about a batch on standard error. Within a test the ledger file
// carries over from one run to the next, so the order of the runs decides what each may issue.
constexpr const char* Tool = SWAPLINE_BINARY_DIR "/swapline-giftcode";
// This key goes both into the settings file and into codes_, so codes computed in the test are the
// ones the tool issues. KeyB has to differ from it, or the check that a ledger keeps keys apart
// would prove nothing.
constexpr const char* KeyA = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
constexpr const char* KeyB = "f0e0d0c0b0a090807060504030201000f0e0d0c0b0a090807060504030201000";

struct ToolRun {
    // Stays -1 when the status shows no normal exit; WEXITSTATUS yields 0 to 255, so the two
    // cannot be confused.
    int Exit = -1;
    std::string Out;
    std::string Err;
    // A final newline adds no empty entry and empty output gives no lines, so the size is the
    // number of codes printed.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(Out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// Inside single quotes the shell takes everything literally except the quote itself, which has to
// close the string, appear escaped and open it again: it's becomes 'it'\''s'. Without this, a
// space or a dollar sign in a path would change the command.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A file that cannot be opened reads as an empty string, so a missing output looks the same as an
// empty one.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GiftCodeToolTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without a folder,
    // the tool or its settings file.
    void SetUp() override {
        ASSERT_FALSE(dir_.Path().empty());
        ASSERT_TRUE(std::filesystem::exists(Tool)) << Tool << " is not built";
        settings_ = WriteSettings("settings.toml", KeyA);
    }

    // The stream is a temporary that closes with its statement, so the whole file is written
    // before a tool can read it.
    std::filesystem::path WriteSettings(const std::string& name, const std::string& key) {
        const std::filesystem::path file = dir_.Path() / name;
        std::ofstream(file) << "[giftcode]\nkey = \"" << key << "\"\n";
        return file;
    }

    // The command line that runs the tool with the settings and the arguments, its outputs to files.
    std::string Command(const std::vector<std::string>& args, const std::string& tag) const {
        // Each argument is quoted on its own, so a ledger path stays one word. The tag names the
        // two output files; commands that run at the same time need different tags, or they would
        // write over each other's output.
        std::string command = Quoted(Tool) + " --settings " + Quoted(settings_.string());
        for (const std::string& arg : args) command += " " + Quoted(arg);
        return command + " >" + Quoted((dir_.Path() / (tag + ".out")).string()) + " 2>" +
               Quoted((dir_.Path() / (tag + ".err")).string());
    }
    ToolRun Collect(const std::string& tag, int status) const {
        ToolRun run;
        // std::system returns a wait status and not the exit code itself, so it must be unpacked
        // before it can be compared with 0, 1 or 2.
        run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Out = ReadFile(dir_.Path() / (tag + ".out"));
        run.Err = ReadFile(dir_.Path() / (tag + ".err"));
        return run;
    }
    // Every call reuses the tag "run" and overwrites the files of the call before; earlier results
    // stay valid because a ToolRun holds copies of the text.
    ToolRun Run(const std::vector<std::string>& args) const {
        return Collect("run", std::system(Command(args, "run").c_str()));
    }
    // The extra arguments land after the count, which suits options of the issue command such as
    // --first. The --ledger option stands before the command word, so the test that needs it calls
    // Run directly.
    ToolRun Issue(int grant, int count, std::vector<std::string> more = {}) const {
        std::vector<std::string> args{"issue", "--grant", std::to_string(grant), "--count",
                                      std::to_string(count)};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }

    // The grant's codes as the game knows them.
    static int CodesOfGrant(const GiftCode& codes, int grant) {
        int count = 0;
        // Issue gives an empty string for a number that has no code, so the total is counted and
        // not taken to be CodesPerGrant.
        for (int number = 0; number < GiftCode::CodesPerGrant; ++number)
            count += codes.Issue(grant, number).empty() ? 0 : 1;
        return count;
    }

    // GoogleTest builds a new fixture object for each test, so each one begins in its own folder
    // without a ledger.
    TempDir dir_;
    // Command reads this on each call, so a test can switch to another key halfway by assigning a
    // new file.
    std::filesystem::path settings_;
    // Bound to KeyA for good: it does not follow when settings_ is pointed at a file with another
    // key.
    const GiftCode codes_{KeyA};
};

TEST_F(GiftCodeToolTest, TwoBatchesOfOneGrantShareNoCodeAndTheToolSaysHowManyRemain) {
    const int all = CodesOfGrant(codes_, 500);
    const ToolRun first = Issue(500, 5000);
    ASSERT_EQ(first.Exit, 0) << first.Err;
    const ToolRun second = Issue(500, 5000);
    ASSERT_EQ(second.Exit, 0) << second.Err;
    EXPECT_THAT(first.Err,
                HasSubstr("issued 5000 codes of 500 diamonds; " + std::to_string(all - 5000) + " remain"));
    EXPECT_THAT(second.Err, HasSubstr("; " + std::to_string(all - 10000) + " remain"));

    std::set<std::string> seen;
    for (const ToolRun* run : {&first, &second}) {
        const std::vector<std::string> lines = run->Lines();
        ASSERT_EQ(lines.size(), 5000u);
        for (const std::string& code : lines) {
            EXPECT_EQ(codes_.Check(code), 500) << code;
            // insert reports false for a code already in the set, and the set spans both runs, so
            // a repeat is caught within a batch as well as between the two.
            EXPECT_TRUE(seen.insert(code).second) << code << " issued twice";
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir_.Path() / "giftcode-ledger.sqlite")) << "beside the settings";

    const ToolRun remaining = Run({"remaining"});
    ASSERT_EQ(remaining.Exit, 0) << remaining.Err;
    EXPECT_THAT(remaining.Out,
                HasSubstr("500 diamonds: 10000 issued, " + std::to_string(all - 10000) + " remain"));
    EXPECT_THAT(remaining.Out,
                HasSubstr("200 diamonds: 0 issued, " + std::to_string(CodesOfGrant(codes_, 200)) + " remain"))
        << "each grant has its own codes";
}

// Four batches take every code of the grant, each once; then nothing more is issued, and a batch
// larger than what remains issues nothing at all.
TEST_F(GiftCodeToolTest, TheGrantRunsOutAfterEveryCodeWasIssuedOnce) {
    const int all = CodesOfGrant(codes_, 1000);
    std::set<std::string> seen;
    int issued = 0;
    // Takes full batches while one still fits. With 19990 codes, for example, three batches would
    // run and leave 4990; the tool would then refuse 4991 and issue the 4990.
    while (issued + 5000 <= all) {
        const ToolRun run = Issue(1000, 5000);
        ASSERT_EQ(run.Exit, 0) << run.Err;
        for (const std::string& code : run.Lines()) EXPECT_TRUE(seen.insert(code).second) << code;
        issued += 5000;
    }
    const int left = all - issued;
    const ToolRun tooMany = Issue(1000, left + 1);
    EXPECT_EQ(tooMany.Exit, 2);
    EXPECT_EQ(tooMany.Out, "");
    EXPECT_THAT(tooMany.Err, HasSubstr("only " + std::to_string(left) + " codes of 1000 diamonds remain"));
    EXPECT_THAT(tooMany.Err, HasSubstr("none issued"));
    // Nothing is left when the total is a multiple of 5000, and then there is no last batch to ask
    // for.
    if (left > 0) {
        const ToolRun rest = Issue(1000, left);
        ASSERT_EQ(rest.Exit, 0) << rest.Err;
        for (const std::string& code : rest.Lines()) EXPECT_TRUE(seen.insert(code).second) << code;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), all);
    const ToolRun none = Issue(1000, 1);
    EXPECT_EQ(none.Exit, 2);
    EXPECT_EQ(none.Out, "");
    EXPECT_THAT(Run({"remaining"}).Out,
                HasSubstr("1000 diamonds: " + std::to_string(all) + " issued, 0 remain"));
}

// Tools started at the same time wait for each other's batch.
TEST_F(GiftCodeToolTest, BatchesIssuedAtTheSameTimeShareNoCode) {
    std::string both;
    for (int i = 0; i < 3; ++i)
        both += "( " + Command({"issue", "--grant", "200", "--count", "2000"}, "at" + std::to_string(i)) +
                " ) & ";
    // A bare wait returns 0 once the background jobs have ended, whatever their own results, so it
    // is the 2000 lines demanded from each output that show the batches succeeded.
    ASSERT_EQ(std::system((both + "wait").c_str()), 0);
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        // The tools have no separate status here; the 0 only fills the parameter, and run.Exit
        // carries no information.
        const ToolRun run = Collect("at" + std::to_string(i), 0);
        ASSERT_EQ(run.Lines().size(), 2000u) << run.Err;
        for (const std::string& code : run.Lines()) EXPECT_TRUE(seen.insert(code).second) << code << " twice";
    }
    EXPECT_THAT(Run({"remaining"}).Out, HasSubstr("200 diamonds: 6000 issued"));
}

TEST_F(GiftCodeToolTest, ConsecutiveNumbersPassOverThoseIssuedBefore) {
    const ToolRun first = Issue(200, 3, {"--first", "10"});
    ASSERT_EQ(first.Exit, 0) << first.Err;
    const ToolRun again = Issue(200, 3, {"--first", "10"});
    ASSERT_EQ(again.Exit, 0) << again.Err;
    std::vector<std::string> expected;
    // Collects the first six codes from number 10 upwards, skipping numbers without one. If 10 to
    // 15 all have codes, the first run takes 10 to 12 and the second, though told to start at 10
    // again, takes 13 to 15.
    for (int number = 10; expected.size() < 6; ++number)
        if (std::string code = codes_.Issue(200, number); !code.empty()) expected.push_back(code);
    std::vector<std::string> got = first.Lines();
    const std::vector<std::string> more = again.Lines();
    got.insert(got.end(), more.begin(), more.end());
    EXPECT_EQ(got, expected);
    EXPECT_THAT(again.Err, HasSubstr("passed over"));

    // Starting at the last number leaves room for one code at most, so a batch of two must fail
    // and print none.
    const ToolRun pastTheEnd = Issue(200, 2, {"--first", std::to_string(GiftCode::CodesPerGrant - 1)});
    EXPECT_EQ(pastTheEnd.Exit, 2);
    EXPECT_EQ(pastTheEnd.Out, "");
}

TEST_F(GiftCodeToolTest, CheckTellsAnIssuedCodeFromOneNeverHandedOut) {
    const ToolRun run = Issue(500, 1, {"--first", "0"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    ASSERT_EQ(run.Lines().size(), 1u);
    const std::string issued = run.Lines()[0];

    const ToolRun checked = Run({"check", issued});
    EXPECT_EQ(checked.Exit, 0);
    EXPECT_THAT(checked.Out,
                ::testing::MatchesRegex("valid: 500 diamonds; issued [0-9]{4}-[0-9]{2}-[0-9]{2}T.*Z\n"));

    std::string genuine;
    // Searches down from the highest number, while the issued code came from the first usable
    // number counting up from 0, so the two are different codes.
    for (int number = GiftCode::CodesPerGrant - 1; genuine.empty(); --number)
        genuine = codes_.Issue(500, number);
    const ToolRun never = Run({"check", genuine});
    EXPECT_EQ(never.Exit, 0) << "the game accepts it all the same";
    EXPECT_THAT(never.Out, HasSubstr("valid: 500 diamonds; not issued"));

    std::string forged = issued;
    // Changes only the last character, and always to a different one: a 7 becomes an 8, and a 9
    // turns into 0 so that a digit stays a digit.
    forged.back() = forged.back() == '9' ? '0' : static_cast<char>(forged.back() + 1);
    const ToolRun bad = Run({"check", forged});
    EXPECT_EQ(bad.Exit, 1);
    EXPECT_EQ(bad.Out, "not valid\n");
}

// A ledger given by path is used instead of the one beside the settings; a ledger files what it
// issued by key, so another key starts with everything to issue.
TEST_F(GiftCodeToolTest, TheLedgerCanLiveElsewhereAndKeepsKeysApart) {
    std::filesystem::create_directory(dir_.Path() / "books");
    const std::string ledger = (dir_.Path() / "books" / "codes.sqlite").string();
    // Gives the default ledger a count of 7 against the 4 in the other one, so a mix-up of the two
    // files would show in the totals below.
    ASSERT_EQ(Issue(500, 7).Exit, 0);  // beside the settings
    const ToolRun elsewhere = Run({"--ledger", ledger, "issue", "--grant", "500", "--count", "4"});
    ASSERT_EQ(elsewhere.Exit, 0) << elsewhere.Err;
    EXPECT_TRUE(std::filesystem::exists(ledger));
    EXPECT_THAT(Run({"--ledger", ledger, "remaining"}).Out, HasSubstr("500 diamonds: 4 issued"));
    EXPECT_THAT(Run({"remaining"}).Out, HasSubstr("500 diamonds: 7 issued"));

    // Only the key changes while the ledger file stays the same, so the 4 codes filed under KeyA
    // must not count here.
    settings_ = WriteSettings("other.toml", KeyB);
    EXPECT_THAT(Run({"--ledger", ledger, "remaining"}).Out, HasSubstr("500 diamonds: 0 issued"));
}

TEST_F(GiftCodeToolTest, AFileThatIsNoLedgerIsRefusedAndLeftAlone) {
    const std::filesystem::path ledger = dir_.Path() / "giftcode-ledger.sqlite";
    // Puts plain text under the name the tool uses by default, so the tool finds this file without
    // being given a path.
    std::ofstream(ledger) << "these are my notes, not a ledger";
    const ToolRun run = Issue(200, 3);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_THAT(run.Err, HasSubstr("ledger"));
    EXPECT_EQ(ReadFile(ledger), "these are my notes, not a ledger");
    EXPECT_EQ(Run({"remaining"}).Exit, 2);
}

}  // namespace
}  // namespace swapline::testing
