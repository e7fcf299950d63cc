// The command line: every option lands in its field, defaults hold, and bad values stop with 2.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/core/LaunchOptions.h"

namespace swapline {
namespace {

using ::testing::HasSubstr;

// Checks ParseCommandLine from argument words to the CommandLine it returns. The tests pass their
// words through Parse, which puts a program name in front as argv[0], then take one of two paths:
// filled Options for a run, or empty Options with an exit code and text in Output or Error. The
// vector of pointers borrows from the strings in args, so it is built only after the insert, which
// may move them, and args lives until the call returns. No null pointer closes argv, so the count
// alone marks its end.
CommandLine Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "swapline");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(LaunchOptions, DefaultsWithoutArguments) {
    CommandLine line = Parse({});
    // An assertion that stops the test, since the next line dereferences the optional.
    ASSERT_TRUE(line.Options.has_value()) << line.Error;
    const LaunchOptions& o = *line.Options;
    EXPECT_FALSE(o.Headless);
    EXPECT_EQ(o.Seed, 1u);
    EXPECT_FALSE(o.DataDir);
    EXPECT_FALSE(o.Now);
    EXPECT_EQ(o.Fps, 60);
    EXPECT_FALSE(o.Script);
    EXPECT_FALSE(o.Bot);
    EXPECT_EQ(o.Runs, 1);
    EXPECT_EQ(o.MaxSeconds, 600);
    EXPECT_FALSE(o.Screenshot);
    EXPECT_FALSE(o.SettingsFile);
    EXPECT_EQ(o.Width, 540);
    EXPECT_EQ(o.Height, 960);
    EXPECT_FALSE(o.Fullscreen);
}

// Each value differs from its default, so an option that was parsed but not stored would show up
// here. The seed is the largest 64-bit value, the folder name holds a space yet stays one
// argument, and the lone "-" after --script is a value, not an option.
TEST(LaunchOptions, EveryOptionLandsInItsField) {
    CommandLine line = Parse({"--headless",
                              "--seed",
                              "18446744073709551615",
                              "--data-dir",
                              "/tmp/sw data",
                              "--now",
                              "12/31/2027 23:59:59",
                              "--fps",
                              "30",
                              "--script",
                              "-",
                              "--bot",
                              "0.3",
                              "--runs",
                              "5",
                              "--max-seconds",
                              "90",
                              "--screenshot",
                              "shot.png",
                              "--settings",
                              "my.toml",
                              "--width",
                              "1080",
                              "--height",
                              "1920",
                              "--fullscreen"});
    ASSERT_TRUE(line.Options.has_value()) << line.Error;
    const LaunchOptions& o = *line.Options;
    EXPECT_TRUE(o.Headless);
    EXPECT_EQ(o.Seed, UINT64_MAX);
    EXPECT_EQ(o.DataDir, std::filesystem::path("/tmp/sw data"));
    EXPECT_EQ(o.Now, "12/31/2027 23:59:59");
    EXPECT_EQ(o.Fps, 30);
    EXPECT_EQ(o.Script, "-");
    EXPECT_EQ(o.Bot, 0.3);
    EXPECT_EQ(o.Runs, 5);
    EXPECT_EQ(o.MaxSeconds, 90);
    EXPECT_EQ(o.Screenshot, std::filesystem::path("shot.png"));
    EXPECT_EQ(o.SettingsFile, std::filesystem::path("my.toml"));
    EXPECT_EQ(o.Width, 1080);
    EXPECT_EQ(o.Height, 1920);
    EXPECT_TRUE(o.Fullscreen);
}

TEST(LaunchOptions, ABareBotPlaysWithFullSkill) {
    CommandLine line = Parse({"--headless", "--bot", "--runs", "2"});
    ASSERT_TRUE(line.Options.has_value()) << line.Error;
    EXPECT_EQ(line.Options->Bot, 1.0);
    EXPECT_EQ(line.Options->Runs, 2);
}

TEST(LaunchOptions, HelpIsAnExitWithTheOptionsOnStandardOutput) {
    CommandLine line = Parse({"--help"});
    EXPECT_FALSE(line.Options.has_value());
    EXPECT_EQ(line.ExitCode, 0);
    EXPECT_THAT(line.Output, HasSubstr("--headless"));
    EXPECT_THAT(line.Output, HasSubstr("--fullscreen"));
    EXPECT_EQ(line.Error, "");
}

TEST(LaunchOptions, VersionIsAnExitWithTheNameAndVersionOnStandardOutput) {
    // The second case shows that --version ends the run even after another valid option.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--version"}, {"--headless", "--version"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        CommandLine line = Parse(args);
        EXPECT_FALSE(line.Options.has_value());
        EXPECT_EQ(line.ExitCode, 0);
        // The macro has to be a string literal, because it is joined to its neighbours at compile
        // time. Comparing the whole text also rules out extra output.
        EXPECT_EQ(line.Output, "swapline " SWAPLINE_VERSION "\n");
        EXPECT_EQ(line.Error, "");
    }
    EXPECT_THAT(Parse({"--help"}).Output, HasSubstr("--version"));
}

TEST(LaunchOptions, BadValuesAreUsageErrors) {
    // Some cases have a fault other than the value itself: --runs 2, --max-seconds 10 and
    // --speed-up-max 4 are refused for standing without --headless and --bot. The --max-seconds
    // cases that do have both must therefore fail on the number. The seed ending in 616 is one
    // above the largest 64-bit value, and -1 must not wrap round to it.
    const std::vector<std::vector<std::string>> cases = {
        {"--now", "2027-01-15 10:00:00"},
        {"--now", "01/15/2027 24:00:00"},
        {"--fps", "0"},
        {"--fps", "1001"},
        {"--fps", "sixty"},
        {"--seed", "x"},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--bot", "1.5"},
        // NaN passes every range by comparison, and an infinity is no number of seconds or skill.
        {"--bot", "nan"},
        {"--bot", "-nan"},
        {"--bot", "inf"},
        {"--headless", "--bot", "--max-seconds", "nan"},
        {"--headless", "--bot", "--max-seconds", "NAN"},
        {"--headless", "--bot", "--max-seconds", "infinity"},
        {"--headless", "--bot", "--max-seconds", "-inf"},
        {"--fps", "nan"},
        {"--width", "inf"},
        {"--runs", "2"},
        {"--max-seconds", "10"},
        {"--speed-up-max", "4"},
        {"--width", "10"},
        {"--unknown"},
        {"stray"},
    };
    // Every case has to give the same shape of failure: no options, status 2, and a message that
    // names the program and points to --help.
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        CommandLine line = Parse(args);
        EXPECT_FALSE(line.Options.has_value());
        EXPECT_EQ(line.ExitCode, 2);
        EXPECT_THAT(line.Error, HasSubstr("swapline: "));
        EXPECT_THAT(line.Error, HasSubstr("--help"));
    }
}

// A batch of a player further on: the speed-up upgrade, within the shop's bounds.
TEST(LaunchOptions, TheSpeedUpUpgradeOfABatchIsOneTheShopSells) {
    CommandLine none = Parse({"--headless", "--bot"});
    ASSERT_TRUE(none.Options.has_value()) << none.Error;
    EXPECT_FALSE(none.Options->SpeedUpMax) << "without it, the first upgrade's value";
    // Both ends of the range are accepted, so the bounds are inclusive.
    for (const char* value : {"2", "6"}) {
        CommandLine line = Parse({"--headless", "--bot", "--scene", "Level 2", "--speed-up-max", value});
        ASSERT_TRUE(line.Options.has_value()) << line.Error;
        EXPECT_EQ(line.Options->SpeedUpMax, std::stoi(value));
    }
    // 1 and 7 lie just outside the range; the others are a fraction, a word and a negative number.
    for (const char* value : {"1", "7", "4.5", "four", "-3"}) {
        SCOPED_TRACE(value);
        // With --headless and --bot present, the value is the only thing left to refuse, and the
        // message must repeat it as typed, such as "not 4.5".
        CommandLine line = Parse({"--headless", "--bot", "--speed-up-max", value});
        EXPECT_FALSE(line.Options.has_value());
        EXPECT_EQ(line.ExitCode, 2);
        EXPECT_THAT(line.Error, HasSubstr("a whole number from 2 to 6, not " + std::string(value)));
    }
}

}  // namespace
}  // namespace swapline
