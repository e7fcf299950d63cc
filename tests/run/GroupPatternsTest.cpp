// The designers' group patterns (content/groups.txt): complete, fair, harder by wave, and built into
// templates that lay their cubes in the two lanes.
//
// The fairness rule checked here, as the file states it: the pair is two runners, each red or blue,
// one per lane. A runner that crosses a line takes its colour; a cube must be taken by a runner of
// its colour. Between two rows the player may swap the runners only when the rows are at least
// MinSwapGap apart: at the fast speed (0.24 * 50 / 75 per step at 75 steps a second, 12 units a
// second) that leaves about a quarter of a second once a cube's and a runner's depth are taken off.
// Rows closer than that are one move. A pattern is fair when some sequence of swaps takes every cube
// with the right runner. Wave groups must be fair whatever colours the pair comes in with; the
// tutorial's groups come after a fresh start or after each other, so they start from one red and
// one blue runner and must leave the pair that way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "content/GroupPatterns.h"
#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/LineGroups.h"
#include "run/MagneticField.h"
#include "scenes/SceneKit.h"
#include "tests/save/TempDir.h"

namespace swapline {
namespace {

constexpr float FastUnitsPerSecond = 0.24f * 50 / 75 * 75;
constexpr float ReactionSeconds = 0.25f;
constexpr float CubeAndRunnerDepth = (0.8f + 0.9f) / 2;
constexpr float MinSwapGap = 4;
constexpr float TightGap = 6;  // a swap in a gap below this counts double in the difficulty

static_assert(MinSwapGap >= FastUnitsPerSecond * ReactionSeconds + CubeAndRunnerDepth);

const GroupPatterns& FilePatterns() {
    static const GroupPatterns patterns = [] {
        std::vector<std::string> errors;
        GroupPatterns loaded = GroupPatterns::Load(SWAPLINE_SOURCE_DIR "/content/groups.txt", errors);
        for (const std::string& error : errors) ADD_FAILURE() << error;
        return loaded;
    }();
    return patterns;
}

// ---- the pair model -------------------------------------------------------------------------------

// Bit 0: the runner in the left lane is red; bit 1: the one in the right lane is.
using PairState = int;
constexpr PairState AllStates[] = {0, 1, 2, 3};
constexpr PairState MixedStates[] = {1, 2};

bool RedIn(PairState s, int lane) { return (s >> lane) & 1; }
PairState Swapped(PairState s) { return ((s & 1) << 1) | ((s >> 1) & 1); }
bool IsMixed(PairState s) { return s == 1 || s == 2; }

// The state after the row, or -1 when a cube meets a runner of the other colour.
PairState Cross(PairState s, const PatternRow& row) {
    PairState after = s;
    for (int lane = 0; lane < 2; ++lane) {
        switch (row.Lanes[lane]) {
            case LaneMark::RedCube:
                if (!RedIn(s, lane)) return -1;
                break;
            case LaneMark::BlueCube:
                if (RedIn(s, lane)) return -1;
                break;
            case LaneMark::RedLine: after |= 1 << lane; break;
            case LaneMark::BlueLine: after &= ~(1 << lane); break;
            case LaneMark::None: break;
        }
    }
    return after;
}

struct Walk {
    bool Fair = false;
    int FailedLine = 0;              // the row no state gets through
    std::set<PairState> Exits;       // states the pair can leave in (before any later swap)
    int Difficulty = 0;              // fewest swaps, those in tight gaps counted twice
};

// Every way through the pattern from one entry state; a swap before the first row is free.
Walk WalkFrom(const GroupPattern& pattern, PairState entry) {
    constexpr int Unreached = std::numeric_limits<int>::max();
    std::array<int, 4> cost;
    cost.fill(Unreached);
    cost[entry] = 0;
    cost[Swapped(entry)] = 0;
    float lastZ = -std::numeric_limits<float>::infinity();
    Walk walk;
    for (const PatternRow& row : pattern.Rows) {
        const float gap = row.Z - lastZ;
        if (gap >= MinSwapGap && lastZ > -std::numeric_limits<float>::infinity()) {
            const int price = gap < TightGap ? 2 : 1;
            std::array<int, 4> withSwaps = cost;
            for (PairState s : AllStates)
                if (cost[Swapped(s)] != Unreached) withSwaps[s] = std::min(withSwaps[s], cost[Swapped(s)] + price);
            cost = withSwaps;
        }
        std::array<int, 4> next;
        next.fill(Unreached);
        for (PairState s : AllStates) {
            if (cost[s] == Unreached) continue;
            const PairState after = Cross(s, row);
            if (after >= 0) next[after] = std::min(next[after], cost[s]);
        }
        cost = next;
        if (std::all_of(cost.begin(), cost.end(), [](int c) { return c == Unreached; })) {
            walk.FailedLine = row.Line;
            return walk;
        }
        lastZ = row.Z;
    }
    walk.Fair = true;
    walk.Difficulty = Unreached;
    for (PairState s : AllStates)
        if (cost[s] != Unreached) {
            walk.Exits.insert(s);
            walk.Difficulty = std::min(walk.Difficulty, cost[s]);
        }
    return walk;
}

std::string Name(const GroupPattern& p) { return p.Set + " " + std::to_string(p.Index) + " (line " + std::to_string(p.Line) + ")"; }

bool HasLine(const GroupPattern& p) {
    for (const PatternRow& row : p.Rows)
        for (LaneMark m : row.Lanes)
            if (m == LaneMark::RedLine || m == LaneMark::BlueLine) return true;
    return false;
}

int Difficulty(const GroupPattern& p) {
    int worst = 0;
    for (PairState entry : AllStates) worst = std::max(worst, WalkFrom(p, entry).Difficulty);
    return worst;
}

// ---- the file -------------------------------------------------------------------------------------

TEST(GroupPatternsFile, HasEveryIndexTheSpawnerDraws) {
    const GroupPatterns& p = FilePatterns();
    // Waves draw 11-13, 7-13, 1-13 and 1-14, one index for both colours.
    EXPECT_GE(p.Red.size(), 15u);
    EXPECT_GE(p.Blue.size(), 15u);
    // The tutorial draws cubes 0-3 and 4-5, lines 0-3, 4-5 and 6-7.
    EXPECT_GE(p.TutorialCubes.size(), 6u);
    EXPECT_GE(p.TutorialLines.size(), 8u);
    for (const auto* set : {&p.Red, &p.Blue, &p.TutorialCubes, &p.TutorialLines})
        for (size_t i = 0; i < set->size(); ++i) {
            EXPECT_EQ((*set)[i].Index, static_cast<int>(i));
            EXPECT_FALSE((*set)[i].Rows.empty()) << Name((*set)[i]);
        }
}

TEST(GroupPatternsFile, DoubleGroupsFillTwoTrackSlotsAndSinglesOne) {
    const GroupPatterns& p = FilePatterns();
    int doubles = 0;
    for (const auto* set : {&p.Red, &p.Blue, &p.TutorialCubes, &p.TutorialLines})
        for (const GroupPattern& group : *set) {
            const float last = group.Rows.back().Z;
            if (group.Double) {
                ++doubles;
                // Reaching into the second slot of 17, short of the next group 34 on (33 at a
                // stretch's end).
                EXPECT_GE(last, 17) << Name(group) << " is double but fits one slot";
                EXPECT_LT(last, GroupPatterns::DoubleLength) << Name(group);
            } else {
                EXPECT_LT(last, GroupPatterns::SingleLength) << Name(group);
            }
        }
    EXPECT_GE(doubles, 2) << "a few groups should be \"6Line\" double groups";
    for (const GroupPattern& group : p.TutorialCubes) EXPECT_FALSE(group.Double) << "the tutorial lays 17 apart";
    for (const GroupPattern& group : p.TutorialLines) EXPECT_FALSE(group.Double) << "the tutorial lays 17 apart";
}

TEST(GroupPatternsFile, WaveGroupsAreFairWhateverColoursThePairBrings) {
    const GroupPatterns& p = FilePatterns();
    for (const auto* set : {&p.Red, &p.Blue})
        for (const GroupPattern& group : *set)
            for (PairState entry : AllStates) {
                const Walk walk = WalkFrom(group, entry);
                EXPECT_TRUE(walk.Fair) << Name(group) << " entered with state " << entry << ": no way through line "
                                       << walk.FailedLine;
            }
}

TEST(GroupPatternsFile, TutorialGroupsStartAndEndWithOneRunnerOfEachColour) {
    const GroupPatterns& p = FilePatterns();
    for (const auto* set : {&p.TutorialCubes, &p.TutorialLines})
        for (const GroupPattern& group : *set) {
            // A first row with a cube leaves room to swap after the group before, which starts 17
            // earlier and may reach to just below SingleLength.
            const PatternRow& first = group.Rows.front();
            const bool cubeFirst = std::any_of(first.Lanes.begin(), first.Lanes.end(), [](LaneMark m) {
                return m == LaneMark::RedCube || m == LaneMark::BlueCube;
            });
            if (cubeFirst) {
                EXPECT_GE(first.Z + 17 - GroupPatterns::SingleLength, MinSwapGap - 1e-4f) << Name(group);
            }
            for (PairState entry : MixedStates) {
                const Walk walk = WalkFrom(group, entry);
                ASSERT_TRUE(walk.Fair) << Name(group) << ": no way through line " << walk.FailedLine;
                for (PairState exit : walk.Exits)
                    EXPECT_TRUE(IsMixed(exit)) << Name(group) << " can leave both runners one colour";
            }
        }
    for (const GroupPattern& group : p.TutorialCubes) EXPECT_FALSE(HasLine(group)) << Name(group) << " teaches cubes";
    for (const GroupPattern& group : p.TutorialLines) EXPECT_TRUE(HasLine(group)) << Name(group) << " teaches lines";
}

TEST(GroupPatternsFile, WavesGetHarder) {
    // Wave n draws the indexes (first, last); each wave's groups ask for more (and quicker) swaps
    // on average than the wave before.
    struct Wave {
        int First, Last;
    };
    const Wave waves[] = {{11, 13}, {7, 13}, {1, 13}, {1, 14}};
    const GroupPatterns& p = FilePatterns();
    for (const auto* set : {&p.Red, &p.Blue}) {
        ASSERT_GE(set->size(), 15u);
        double previous = -1;
        for (const Wave& wave : waves) {
            double sum = 0;
            for (int i = wave.First; i <= wave.Last; ++i) sum += Difficulty((*set)[static_cast<size_t>(i)]);
            const double mean = sum / (wave.Last - wave.First + 1);
            EXPECT_GT(mean, previous) << set->front().Set << " wave " << wave.First << "-" << wave.Last;
            previous = mean;
        }
        // The hardest group comes only in the last wave.
        const int hardest = Difficulty((*set)[14]);
        for (int i = 1; i < 14; ++i) EXPECT_LE(Difficulty((*set)[static_cast<size_t>(i)]), hardest) << i;
        // The first wave asks for no swap at all once past the gate.
        for (int i = 11; i <= 13; ++i) EXPECT_EQ(Difficulty((*set)[static_cast<size_t>(i)]), 0) << i;
    }
}

// The model itself, on patterns whose answer is known.
TEST(GroupPatternsFairness, KnowsFairFromUnfair) {
    struct Case {
        const char* Text;
        bool FairFromMixed;
        int Difficulty;
    };
    const Case cases[] = {
        {"group red 0\n 4 R B\n", true, 0},
        {"group red 0\n 4 R R\n", false, 0},               // one red runner cannot take two red cubes
        {"group red 0\n 4 R .\n 10 B .\n", true, 1},       // one swap in good time
        {"group red 0\n 4 R .\n 8 B .\n", true, 2},        // a quick swap counts double
        {"group red 0\n 4 R .\n 7 B .\n", false, 0},       // too close to swap
        {"group red 0\n 0 r r\n 5 R R\n", true, 0},        // both turned red first
        {"group red 0\n 0 r b\n 2 B R\n", false, 0},       // no time to swap after the lines
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const GroupPatterns parsed = GroupPatterns::Parse(c.Text, "case", errors);
        ASSERT_TRUE(errors.empty()) << c.Text << errors.front();
        const Walk walk = WalkFrom(parsed.Red[0], 1);
        EXPECT_EQ(walk.Fair, c.FairFromMixed) << c.Text;
        if (c.FairFromMixed) {
            EXPECT_EQ(walk.Difficulty, c.Difficulty) << c.Text;
        }
    }
}

// ---- parsing --------------------------------------------------------------------------------------

TEST(GroupPatternsParse, ReadsSetsIndexesRowsAndMarks) {
    std::vector<std::string> errors;
    const GroupPatterns p = GroupPatterns::Parse(
        "# a comment\n"
        "group blue 1 double\n"
        "  0  r  b   # gate\n"
        "  20 . B\n"
        "group blue 0\n"
        "  3.5 R .\n"
        "group cubes 0\n"
        "  4 . R\n",
        "test", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(p.Blue.size(), 2u);
    EXPECT_TRUE(p.Blue[1].Double);
    ASSERT_EQ(p.Blue[1].Rows.size(), 2u);
    EXPECT_EQ(p.Blue[1].Rows[0].Lanes[0], LaneMark::RedLine);
    EXPECT_EQ(p.Blue[1].Rows[0].Lanes[1], LaneMark::BlueLine);
    EXPECT_EQ(p.Blue[1].Rows[1].Z, 20);
    EXPECT_EQ(p.Blue[1].Rows[1].Lanes[0], LaneMark::None);
    EXPECT_EQ(p.Blue[0].Rows[0].Z, 3.5f);
    EXPECT_EQ(p.Blue[0].Rows[0].Lanes[0], LaneMark::RedCube);
    EXPECT_EQ(p.TutorialCubes[0].Rows[0].Lanes[1], LaneMark::RedCube);
    EXPECT_TRUE(p.Red.empty());
}

TEST(GroupPatternsParse, NamesTheLineAndTheProblemAndKeepsNothing) {
    struct Case {
        const char* Text;
        const char* Expected;  // part of the message, after "file:line: "
    };
    const Case cases[] = {
        {"  4 R .\n", "file:1: a row before the first \"group\""},
        {"group green 0\n 4 R .\n", "file:1: unknown set \"green\""},
        {"group red x\n 4 R .\n", "file:1: the index \"x\""},
        {"group red -1\n 4 R .\n", "file:1: the index \"-1\""},
        {"group red 0 triple\n 4 R .\n", "file:1: unknown word \"triple\""},
        {"group red 0\n 4 X .\n", "file:2: unknown lane mark \"X\""},
        {"group red 0\n 4 R\n", "file:2: a row is written"},
        {"group red 0\n 16 R .\n", "file:2: the distance \"16\""},
        {"group red 0 double\n 33 R .\n", "file:2: the distance \"33\""},
        {"group red 0\n far R .\n", "file:2: the distance \"far\""},
        {"group red 0\n 4 . .\n", "file:2: the row lays nothing"},
        {"group red 0\n 6 R .\n 6 B .\n", "file:3: rows must go forward"},
        {"group red 0\n", "file:1: group red 0 has no rows"},
        {"group red 0\n 4 R .\ngroup red 0\n 4 B .\n", "file:3: group red 0 is already defined on line 1"},
        {"group red 1\n 4 R .\n", "group red 0 is missing"},
        {"group red 100\n 4 R .\n", "file:1: the index 100 is above the highest, 99"},
        {"group blue 3000000\n 4 R .\n", "file:1: the index 3000000 is above the highest"},
        {"group red 99999999999\n 4 R .\n", "file:1: the index \"99999999999\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const GroupPatterns p = GroupPatterns::Parse(c.Text, "file", errors);
        ASSERT_FALSE(errors.empty()) << c.Text;
        EXPECT_NE(errors.front().find(c.Expected), std::string::npos) << errors.front();
        EXPECT_TRUE(p.Red.empty() && p.Blue.empty()) << c.Text;
    }
}

TEST(GroupPatternsParse, TheHighestIndexIsAllowed) {
    std::string text;
    for (int i = 0; i <= GroupPatterns::MaxIndex; ++i) text += "group cubes " + std::to_string(i) + "\n 4 R .\n";
    std::vector<std::string> errors;
    const GroupPatterns p = GroupPatterns::Parse(text, "file", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(p.TutorialCubes.size(), static_cast<size_t>(GroupPatterns::MaxIndex) + 1);
}

TEST(GroupPatternsParse, AGroupHasAtMostMaxRowsRows) {
    std::string text = "group red 0 double\n";
    for (size_t i = 0; i < GroupPatterns::MaxRows; ++i) text += " " + std::to_string(i * 0.5) + " R .\n";
    std::vector<std::string> errors;
    GroupPatterns p = GroupPatterns::Parse(text, "file", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(p.Red[0].Rows.size(), GroupPatterns::MaxRows);

    text += " 32.5 R .\n";
    p = GroupPatterns::Parse(text, "file", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("file:66: group red 0 has more than 64 rows"), std::string::npos) << errors[0];
    EXPECT_TRUE(p.Red.empty());
}

// A file of nothing but problems gives a bounded list: the first ones with their lines, then a count.
TEST(GroupPatternsParse, ManyProblemsAreListedUpToALimitThenCounted) {
    std::string text = "group red 0\n 4 R .\n";
    for (int i = 0; i < 100000; ++i) text += "group red " + std::to_string(3000000 + i) + "\n";
    std::vector<std::string> errors;
    const GroupPatterns p = GroupPatterns::Parse(text, "file", errors);
    ASSERT_EQ(errors.size(), GroupPatterns::MaxReported + 1);
    EXPECT_NE(errors[0].find("file:3: the index 3000000 is above the highest"), std::string::npos) << errors[0];
    EXPECT_EQ(errors.back(), "file: and " + std::to_string(100000 - GroupPatterns::MaxReported) + " more problems");
    EXPECT_TRUE(p.Red.empty());
}

TEST(GroupPatternsParse, AFileTooLargeToBeAPatternsFileIsRefusedUnread) {
    testing::TempDir dir;
    const std::filesystem::path file = dir.Path() / "groups.txt";
    {
        std::ofstream out(file, std::ios::binary);
        const std::string line = "# padding\n";
        for (size_t written = 0; written <= GroupPatterns::MaxFileBytes; written += line.size()) out << line;
    }
    std::vector<std::string> errors;
    const GroupPatterns p = GroupPatterns::Load(file, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("larger than a patterns file can be"), std::string::npos) << errors[0];
    EXPECT_TRUE(p.Red.empty());
}

TEST(GroupPatternsParse, AMissingFileIsOneClearError) {
    std::vector<std::string> errors;
    const GroupPatterns p = GroupPatterns::Load("/nonexistent/groups.txt", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/groups.txt: cannot be read"), std::string::npos);
    EXPECT_TRUE(p.Red.empty());
}

// Only a regular file is read: a folder, a device that never ends (/dev/zero, also behind a link), a
// FIFO no one writes to, and a file with nothing in it each give one error naming the file, no groups,
// and no wait.
TEST(GroupPatternsParse, WhatIsNoPatternsFileIsRefusedWithItsPath) {
    testing::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "folder");
    ASSERT_EQ(mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
    std::ofstream(dir.Path() / "empty").flush();
    std::ofstream(dir.Path() / "comments") << "# nothing but a comment\n\n";
    std::filesystem::create_symlink("/dev/zero", dir.Path() / "zero-link");
    struct Case {
        std::filesystem::path File;
        const char* Says;
    };
    const Case cases[] = {
        {dir.Path() / "folder", "not a regular file"},   {"/dev/zero", "not a regular file"},
        {dir.Path() / "zero-link", "not a regular file"}, {dir.Path() / "fifo", "not a regular file"},
        {dir.Path() / "empty", "holds no groups"},       {dir.Path() / "comments", "holds no groups"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File.string());
        std::vector<std::string> errors;
        auto loading = std::async(std::launch::async, [&] { return GroupPatterns::Load(c.File, errors); });
        if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let a reader that waits on the FIFO go, so that the test can end.
            const int writer = open((dir.Path() / "fifo").c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) close(writer);
            ADD_FAILURE() << "the load did not end";
        }
        const GroupPatterns p = loading.get();
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(c.File.string() + ": "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.Says), std::string::npos) << errors[0];
        EXPECT_TRUE(p.Red.empty() && p.Blue.empty() && p.TutorialCubes.empty() && p.TutorialLines.empty());
    }
}

TEST(GroupPatternsParse, TheGamePlaysTheFileBuiltIn) {
    // The tests run without SWAPLINE_CONTENT_DIR, so the game plays the copy built from the file.
    ASSERT_TRUE(GroupPatterns::Locate().empty());
    EXPECT_EQ(GroupPatterns::Game().Red.size(), FilePatterns().Red.size());
    EXPECT_EQ(GroupPatterns::Game().TutorialLines.size(), FilePatterns().TutorialLines.size());
}

// ---- templates ------------------------------------------------------------------------------------

TEST(GroupTemplates, LayCubesAndLinesInTheLanesWithTheirTags) {
    eng::Application app({});
    eng::World& world = app.GetWorld();
    const GroupPatterns& p = FilePatterns();
    for (const auto* set : {&p.Red, &p.Blue, &p.TutorialCubes, &p.TutorialLines})
        for (const GroupPattern& group : *set) {
            const eng::Vec3 at{0, 0.3f, 40};
            eng::Object& root = world.Instantiate(kit::GroupTemplate(group), at);
            EXPECT_EQ(root.Tag(), group.Double ? "6Line" : "LineGPs") << Name(group);
            auto* lineGroups = root.Get<LineGroups>();
            ASSERT_NE(lineGroups, nullptr) << Name(group);
            size_t cubes = 0, lines = 0;
            for (const eng::Object* child : root.Children()) {
                const eng::Vec3 pos = child->Position();
                EXPECT_TRUE(pos.x == -1.5f || pos.x == 1.5f) << Name(group) << " x " << pos.x;
                EXPECT_GE(pos.z, at.z);
                const std::string_view tag = child->Tag();
                if (tag == "Red Cube" || tag == "Blue Cube") {
                    ++cubes;
                    EXPECT_NE(child->Get<MagneticField>(), nullptr);
                } else {
                    EXPECT_TRUE(tag == "Red Line" || tag == "Blue Line") << tag;
                    ++lines;
                }
            }
            size_t expectedCubes = 0, expectedLines = 0;
            for (const PatternRow& row : group.Rows)
                for (LaneMark m : row.Lanes) {
                    expectedCubes += m == LaneMark::RedCube || m == LaneMark::BlueCube;
                    expectedLines += m == LaneMark::RedLine || m == LaneMark::BlueLine;
                }
            EXPECT_EQ(cubes, expectedCubes) << Name(group);
            EXPECT_EQ(lines, expectedLines) << Name(group);
            // The magnet reaches every cube through its group.
            EXPECT_EQ(lineGroups->Cubes.size(), expectedCubes) << Name(group);
            eng::World::Remove(&root);
        }
}

}  // namespace
}  // namespace swapline
