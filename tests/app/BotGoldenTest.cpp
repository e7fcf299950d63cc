// The computer player's whole runs and races, line for line, as recorded in tests/app/golden/. The
// bot plays every rule of the single run that scores, hurts, speeds up or fights, and in a race every
// rule of both sides, so a change to any of them shows here first. A change that is meant to alter
// play records the new lines with it and says why in its commit: run the file's command (its
// arguments below, after --headless) and write its output over the file, or run this test with
// SWAPLINE_RECORD_GOLDEN=1, which writes every file afresh instead of comparing.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/Swapline.h"

namespace swapline::testing {
namespace {

struct GoldenRun {
    const char* File;
    std::vector<std::string> Args;
};

void PrintTo(const GoldenRun& run, std::ostream* out) { *out << run.File; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class BotGolden : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(BotGolden, PlaysTheRecordedRuns) {
    const GoldenRun& golden = GetParam();
    const std::string path = std::string(SWAPLINE_SOURCE_DIR) + "/tests/app/golden/" + golden.File;
    std::vector<std::string> args = {"--headless"};
    args.insert(args.end(), golden.Args.begin(), golden.Args.end());
    const Finished run = RunSwapline(args);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    if (std::getenv("SWAPLINE_RECORD_GOLDEN")) {
        std::ofstream(path) << run.Out;
        GTEST_SKIP() << "recorded " << path;
    }
    const std::string expected = ReadFile(path);
    ASSERT_FALSE(expected.empty()) << "missing golden file " << golden.File;
    EXPECT_EQ(run.Out, expected);
}

std::string GoldenName(const ::testing::TestParamInfo<GoldenRun>& info) {
    std::string name = info.param.File;
    name = name.substr(0, name.rfind('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotGolden,
                         ::testing::Values(GoldenRun{"bot-1-seed-1.jsonl", {"--bot", "1", "--runs", "3", "--seed", "1"}},
                                           GoldenRun{"bot-0.5-seed-7.jsonl",
                                                     {"--bot", "0.5", "--runs", "3", "--seed", "7"}}),
                         GoldenName);

// Races of scene "Level 2" at every hardship level, the bot on the player's side at two skills:
// three races a file, capped at two minutes each.
GoldenRun Race(const char* file, const char* hardship, const char* skill, const char* seed) {
    return {file,
            {"--bot", skill, "--scene", "Level 2", "--hardship", hardship, "--runs", "3", "--seed", seed,
             "--max-seconds", "120"}};
}

INSTANTIATE_TEST_SUITE_P(Races, BotGolden,
                         ::testing::Values(Race("race-easy-bot-1-seed-1.jsonl", "Easy", "1", "1"),
                                           Race("race-easy-bot-0.5-seed-7.jsonl", "Easy", "0.5", "7"),
                                           Race("race-medium-bot-1-seed-11.jsonl", "Medium", "1", "11"),
                                           Race("race-medium-bot-0.5-seed-3.jsonl", "Medium", "0.5", "3"),
                                           Race("race-hard-bot-1-seed-21.jsonl", "Hard", "1", "21"),
                                           Race("race-hard-bot-0.5-seed-7.jsonl", "Hard", "0.5", "7")),
                         GoldenName);

}  // namespace
}  // namespace swapline::testing
