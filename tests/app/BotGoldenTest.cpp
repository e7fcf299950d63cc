// The computer player's whole runs, line for line, as recorded in tests/app/golden/. The bot plays
// every rule of the single run that scores, hurts, speeds up or fights, so a change to any of them
// shows here first. A change that is meant to alter a run records the new lines with it (run the
// command of the file's name and write its output over the file) and says why in its commit.

#include <gtest/gtest.h>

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
    const std::string expected = ReadFile(std::string(SWAPLINE_SOURCE_DIR) + "/tests/app/golden/" + golden.File);
    ASSERT_FALSE(expected.empty()) << "missing golden file " << golden.File;
    std::vector<std::string> args = {"--headless"};
    args.insert(args.end(), golden.Args.begin(), golden.Args.end());
    const Finished run = RunSwapline(args);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotGolden,
                         ::testing::Values(GoldenRun{"bot-1-seed-1.jsonl", {"--bot", "1", "--runs", "3", "--seed", "1"}},
                                           GoldenRun{"bot-0.5-seed-7.jsonl",
                                                     {"--bot", "0.5", "--runs", "3", "--seed", "7"}}),
                         [](const ::testing::TestParamInfo<GoldenRun>& info) {
                             std::string name = info.param.File;
                             name = name.substr(0, name.find('.', 6));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace swapline::testing
