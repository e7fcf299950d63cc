// With no attacks, the computer's pair keeps its hearts by the lane markers alone, its own purple,
// green and black runners included, whatever the seed and the frame rate: each special runner hands
// the pair back in the order that PlayerMovement3.State names and in the colours the track has
// given it, and every stretch of track stands where the track before it ends however late in its
// frame it was seen to be due.
//
// The default run plays a slice of the table, races that used to lose hearts within their first
// minutes (special runners that brought the pair back the wrong way round, stretches laid up to a
// frame's motion late at 10 and 48 fps and at the fast speed even at 60, an extra cube coloured for
// the hidden red runner of a special one). SWAPLINE_LONG_RACES=1 plays the whole table: seeds 1 to
// 30 at every hardship and at 10 to 240 fps, ten minutes each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

struct RaceCell {
    int Seed;
    const char* Hardship;
    int SpeedUpMax;  // on "Hard" the computer's ratio limit
    int Fps;
    double Seconds;  // after "GO"
};

void PrintTo(const RaceCell& c, std::ostream* os) {
    *os << c.Hardship << " (upgrade " << c.SpeedUpMax << "), seed " << c.Seed << ", " << c.Fps << " fps, "
        << c.Seconds << " s";
}

std::vector<RaceCell> Cells() {
    if (!std::getenv("SWAPLINE_LONG_RACES")) {
        constexpr double Short = 180;
        return {
            // Special runners that came back opposite to State (the first heart went at 47 to 50 s).
            {6, "Easy", 2, 60, Short},
            {17, "Easy", 2, 10, Short},
            {7, "Easy", 2, 25, Short},
            {18, "Easy", 2, 165, Short},
            {28, "Easy", 2, 240, Short},
            // Stretches laid late (47, 61 and 69 s).
            {13, "Medium", 2, 10, Short},
            {20, "Medium", 2, 60, Short},
            {13, "Medium", 2, 48, Short},
            // An extra cube laid while the green runner blinked (44 s).
            {28, "Medium", 2, 144, Short},
        };
    }
    std::vector<RaceCell> cells;
    struct Level {
        const char* Hardship;
        int SpeedUpMax;
    };
    // "Hard" at the first upgrade plays as "Medium"; at the last its ratio climbs to 5.
    for (const Level level : {Level{"Easy", 2}, Level{"Medium", 2}, Level{"Hard", 6}})
        for (const int fps : {10, 25, 30, 48, 60, 75, 90, 120, 144, 165, 240})
            for (int seed = 1; seed <= 30; ++seed)
                cells.push_back({seed, level.Hardship, level.SpeedUpMax, fps, 600});
    return cells;
}

class ComputerHearts : public Level2Fixture, public ::testing::WithParamInterface<RaceCell> {};

TEST_P(ComputerHearts, TheComputersPairKeepsItsHeartsThroughItsOwnSpecialRunners) {
    const RaceCell& c = GetParam();
    SessionConfig config = DefaultConfig();
    config.Seed = static_cast<uint64_t>(c.Seed);
    StartSession(config, c.Fps);
    StartRunning(c.Hardship, c.SpeedUpMax);
    // The player attacks nothing and steers by the markers too, its own boosts out of reach, so that
    // the race goes on; the computer's milestones stay where they are.
    KeepSpecialRunnersAwayOn<PlayerSide>(OnController<Activations2>("GameController2"));
    ASSERT_TRUE(SetField("PlayerMovement2.IsOnAutoRun", "true"));
    const PlayerCollisions3& left = *OnController<Activations3>("GameController3").LeftPlayerCollisions;

    // The special runners shown, one after another or one cutting the other short.
    int specialRunners = 0;
    const eng::Object* shownSpecial = nullptr;
    double firstHeartLost = -1;
    const double end = App().Timing().Game + c.Seconds;
    while (App().Timing().Game < end) {
        ASSERT_TRUE(Run(0.5));
        ASSERT_FALSE(FieldBool("SceneManager2.IsGameover")) << "the player's pair ran out";
        const eng::Object* special = left.IsColored ? left.TempColoredPlayer : nullptr;
        if (special && special != shownSpecial) ++specialRunners;
        shownSpecial = special;
        if (firstHeartLost < 0 && FieldInt("SceneManager3.Lifes") < 3) firstHeartLost = App().Timing().Game;
        if (FieldBool("SceneManager3.IsGameover")) break;
    }
    EXPECT_EQ(FieldInt("SceneManager3.Lifes"), 3) << "the first heart went at " << firstHeartLost << " s";
    EXPECT_FALSE(FieldBool("SceneManager3.IsGameover"));
    EXPECT_GE(specialRunners, 2) << "the computer's own special runners came";
}

INSTANTIATE_TEST_SUITE_P(Races, ComputerHearts, ::testing::ValuesIn(Cells()), [](const auto& info) {
    const RaceCell& c = info.param;
    return std::string(c.Hardship) + std::to_string(c.SpeedUpMax) + "_Seed" + std::to_string(c.Seed) + "_" +
           std::to_string(c.Fps) + "fps";
});

}  // namespace
}  // namespace swapline::testing
