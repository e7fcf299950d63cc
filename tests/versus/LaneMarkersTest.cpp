// The lane markers of the versus run's groups: a pair that obeys them takes every cube of every red
// and blue group with the runner of its colour, whatever order and colours it comes in with; a pair
// that ignores them does not. The pair here is the game's own rule for a pair: it knows its order
// only by its swaps (PlayerMovement's State), the markers' fit table decides a swap
// (RobotController), and a line recolours the runner in its lane.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "content/GroupPatterns.h"
#include "run/PlayerMovement.h"
#include "versus/RobotController.h"
#include "versus/Side.h"

namespace swapline {
namespace {

enum class Colour { Red, Blue };

struct Pair {
    std::string State;            // the order the pair believes it is in
    std::array<Colour, 2> Lanes;  // the runners' colours in the left and right lane
};

struct Walk {
    int WrongCubes = 0;
    int Swaps = 0;           // swaps after the group's first row
    std::string FirstWrong;  // where the first wrong cube lay
};

// Walks one group along the track: markers and rows in the order the pair meets them.
Walk WalkGroup(const GroupPattern& group, Pair pair, bool obeysMarkers) {
    Walk walk;
    size_t marker = 0;
    for (size_t row = 0; row < group.Rows.size(); ++row) {
        for (; marker < group.Markers.size() && group.Markers[marker].Row == row; ++marker) {
            if (!obeysMarkers || !RobotController::NeedsChange(pair.State, group.Markers[marker].Stete))
                continue;
            pair.State = PlayerMovementOf<BotSide>::ExchangedWords(pair.State);
            std::swap(pair.Lanes[0], pair.Lanes[1]);
            if (row > 0) ++walk.Swaps;
        }
        const PatternRow& r = group.Rows[row];
        for (size_t lane = 0; lane < 2; ++lane) {
            const LaneMark mark = r.Lanes[lane];
            const bool cube = mark == LaneMark::RedCube || mark == LaneMark::BlueCube;
            if (cube && pair.Lanes[lane] != (mark == LaneMark::RedCube ? Colour::Red : Colour::Blue)) {
                if (walk.WrongCubes++ == 0)
                    walk.FirstWrong =
                        "row at z " + std::to_string(r.Z) + ", file line " + std::to_string(r.Line);
            }
        }
        for (size_t lane = 0; lane < 2; ++lane) {
            if (r.Lanes[lane] == LaneMark::RedLine) pair.Lanes[lane] = Colour::Red;
            if (r.Lanes[lane] == LaneMark::BlueLine) pair.Lanes[lane] = Colour::Blue;
        }
    }
    return walk;
}

// Every way a pair can reach a group: either order it may believe in, any colours in its lanes.
std::vector<Pair> Arrivals() {
    std::vector<Pair> arrivals;
    for (const char* state : {"B R", "R B"})
        for (Colour left : {Colour::Red, Colour::Blue})
            for (Colour right : {Colour::Red, Colour::Blue}) arrivals.push_back({state, {left, right}});
    return arrivals;
}

const std::vector<GroupPattern>& SetNamed(const GroupPatterns& patterns, const std::string& name) {
    return name == "red" ? patterns.Red : patterns.Blue;
}

class LaneMarkersTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LaneMarkersTest, APairObeyingTheMarkersTakesEveryCubeWithItsColourAndOneIgnoringThemDoesNot) {
    const std::vector<GroupPattern>& set = SetNamed(GroupPatterns::Game(), GetParam());
    // The versus run draws indexes 0 to 13.
    ASSERT_GE(set.size(), 14u);
    int steeredGroups = 0;
    for (const GroupPattern& group : set) {
        SCOPED_TRACE("group " + group.Set + " " + std::to_string(group.Index));
        ASSERT_FALSE(group.Markers.empty()) << "a group of the versus run without lane markers";
        bool needsSteering = false;
        for (const Pair& arrival : Arrivals()) {
            const Walk obeying = WalkGroup(group, arrival, true);
            EXPECT_EQ(obeying.WrongCubes, 0)
                << "arriving as \"" << arrival.State << "\": " << obeying.FirstWrong;
            if (obeying.Swaps > 0) {
                needsSteering = true;
                // Without its swaps the same pair meets a cube in the wrong colour.
                EXPECT_GT(WalkGroup(group, arrival, false).WrongCubes, 0)
                    << "arriving as \"" << arrival.State << "\"";
            }
        }
        steeredGroups += needsSteering ? 1 : 0;
    }
    // Most groups ask for swaps: the markers are what steers the computer.
    EXPECT_GT(steeredGroups, static_cast<int>(set.size()) / 2);
}

INSTANTIATE_TEST_SUITE_P(Sets, LaneMarkersTest, ::testing::Values("red", "blue"),
                         [](const auto& info) { return info.param; });

// The patterns file's words for lane markers, and the mistakes it refuses.
struct MarkerText {
    const char* Name;
    const char* Rows;
    const char* Error;  // "" when it parses
};

void PrintTo(const MarkerText& c, std::ostream* os) { *os << c.Name; }

class LaneMarkerParseTest : public ::testing::TestWithParam<MarkerText> {};

TEST_P(LaneMarkerParseTest, MarkersAreReadBeforeTheRowTheyAnnounce) {
    const MarkerText text = GetParam();
    std::vector<std::string> errors;
    const GroupPatterns patterns =
        GroupPatterns::Parse(std::string("group red 0\n") + text.Rows, "test", errors);
    if (std::string(text.Error).empty()) {
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_EQ(patterns.Red.size(), 1u);
        const GroupPattern& group = patterns.Red[0];
        ASSERT_EQ(group.Markers.size(), 2u);
        EXPECT_EQ(group.Markers[0].Stete, "R B");
        EXPECT_EQ(group.Markers[0].Row, 0u);
        EXPECT_EQ(group.Markers[1].Stete, "N R");
        EXPECT_EQ(group.Markers[1].Row, 1u);
        EXPECT_FLOAT_EQ(group.Markers[1].Z, 3);
    } else {
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(text.Error), std::string::npos) << errors.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LaneMarkerParseTest,
    ::testing::Values(MarkerText{"Read", "-1 > R B\n0 r b\n3 > N R\n6 B R\n", ""},
                      MarkerText{"NoRowAfter", "0 r b\n3 > N R\n", "announces no row"},
                      MarkerText{"TooEarly", "-2 > R B\n0 r b\n", "marker's distance"},
                      MarkerText{"BadWord", "-1 > R X\n0 r b\n", "lane marker is written"},
                      MarkerText{"AfterItsRow", "0 r b\n0 > R B\n6 B R\n", "stand before the row"},
                      MarkerText{"RowNotBeyond", "0 r b\n5 > R B\n5 B R\n", "beyond the lane marker"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace swapline
