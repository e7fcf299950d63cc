// A patterns file that is wrong in any way does not stop the game: the run starts, lays no groups,
// and the log names the file's bad lines (a bounded number of them).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/app/Swapline.h"
#include "tests/save/ScopedEnv.h"
#include "tests/save/TempDir.h"

namespace swapline::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::SizeIs;

TEST(BadGroupPatterns, AHugeIndexIsReportedWithItsLineAndTheRunStillStarts) {
    TempDir content;
    {
        std::ofstream out(content.Path() / "groups.txt");
        out << "group red 0\n 4 R .\ngroup red 3000000\n 4 B .\n";
        for (int i = 0; i < 1000; ++i) out << "group blue " << 4000000000LL + i << "\n";
    }
    ScopedEnv contentDir("SWAPLINE_CONTENT_DIR", content.Path().c_str());
    const Finished run = RunSwapline({"--headless", "--now", "01/15/2027 10:00:00", "--script", "-"},
                                     "pref int BestScore 100\nscene \"Level 1\"\nrun 3\ndump\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    std::istringstream lines(run.Out);
    std::string last;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = line;
    const nlohmann::json dump = nlohmann::json::parse(last);
    const auto log = dump["log"].get<std::vector<std::string>>();
    EXPECT_THAT(log, Contains(HasSubstr("groups.txt:3: the index 3000000 is above the highest")));
    EXPECT_THAT(log, Contains(HasSubstr("more problems")));
    EXPECT_LT(log.size(), 100u);
    EXPECT_EQ(dump["scene"], "Level 1");
}

}  // namespace
}  // namespace swapline::testing
