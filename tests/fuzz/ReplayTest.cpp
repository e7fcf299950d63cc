// Every input kept for a fuzz harness, replayed through the harness's entry by the normal build: the
// seed corpus (inputs that reach the parser's paths) and the regressions (inputs that once broke
// something; a new one goes into tests/fuzz/<Name>/regressions). No libFuzzer is needed here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

// A broken property aborts the test program, as it does a fuzzer's; the line before says which
// input it was.
[[noreturn]] void swapline::fuzz::Broken(std::string_view what) {
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

namespace swapline::fuzz {
namespace {

struct Harness {
    const char* Name;  // its folder under tests/fuzz
    int (*Entry)(const uint8_t*, size_t);
};

const Harness Harnesses[] = {
    {"QaScript", QaScript},
    {"GroupPatterns", GroupPatternsFile},
    {"DateStamp", DateStamp},
    {"Settings", SettingsFile},
    {"StoreFile", StoreFile},
    {"CommandLine", CommandLine},
    {"GiftCodeEntry", GiftCodeEntry},
    {"QaExpect", QaExpect},
};

std::vector<std::filesystem::path> Inputs(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> inputs;
    if (!std::filesystem::is_directory(folder)) return inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Dot files keep an empty folder in git.
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

class FuzzReplayTest : public ::testing::TestWithParam<Harness> {
protected:
    std::filesystem::path Folder(const char* kind) const {
        return std::filesystem::path(SWAPLINE_SOURCE_DIR) / "tests" / "fuzz" / GetParam().Name / kind;
    }
    void Replay(const std::filesystem::path& input) const {
        std::ifstream in(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::fprintf(stderr, "replaying %s\n", input.string().c_str());
        EXPECT_EQ(GetParam().Entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0) << input;
    }
};

TEST_P(FuzzReplayTest, TheSeedCorpusPasses) {
    const auto inputs = Inputs(Folder("corpus"));
    EXPECT_FALSE(inputs.empty()) << "each harness keeps a seed corpus in " << Folder("corpus");
    for (const auto& input : inputs) Replay(input);
}

TEST_P(FuzzReplayTest, EveryRegressionPasses) {
    ASSERT_TRUE(std::filesystem::is_directory(Folder("regressions"))) << Folder("regressions");
    for (const auto& input : Inputs(Folder("regressions"))) Replay(input);
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzReplayTest, ::testing::ValuesIn(Harnesses),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace swapline::fuzz
