// Half an hour of a race that never ends: both pairs steered by the lane markers (the player's by
// the auto-run), the special runners out of reach, the computer faster than the player so that the
// two tracks drift apart all the time. The live objects stay flat, and the markers alone keep both
// pairs' hearts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

class VersusSoak : public Level2Fixture {};

TEST_F(VersusSoak, OverHalfAnHourTheLiveObjectsStayFlat) {
    StartRunning("Medium");
    KeepSpecialRunnersAway();
    ASSERT_TRUE(SetField("PlayerMovement2.IsOnAutoRun", "true"));
    eng::World& world = App().GetWorld();
    constexpr double Minutes = 30;
    std::vector<int64_t> peakByTenMinutes(3, 0);
    // The score drops now and then (a wrong cube, a boost bought), so what the pairs took is summed.
    const char* scores[] = {"SceneManager2.Score", "SceneManager3.Score"};
    int64_t lastScore[] = {FieldInt(scores[0]), FieldInt(scores[1])};
    int64_t taken[] = {0, 0};
    while (App().Timing().Game < Minutes * 60) {
        // A game over stops time; a race that ends or stands still fails here instead of hanging.
        ASSERT_FALSE(FieldBool("SceneManager2.IsGameover"))
            << "the player's pair ran out at " << App().Timing().Game;
        ASSERT_FALSE(FieldBool("SceneManager3.IsGameover"))
            << "the computer's pair ran out at " << App().Timing().Game;
        const double before = App().Timing().Game;
        ASSERT_TRUE(Run(1));
        ASSERT_GT(App().Timing().Game, before) << "game time stood still";
        for (int side = 0; side < 2; ++side) {
            const int64_t score = FieldInt(scores[side]);
            taken[side] += std::max<int64_t>(score - lastScore[side], 0);
            lastScore[side] = score;
        }
        const size_t window = std::min<size_t>(static_cast<size_t>(App().Timing().Game / 600), 2);
        peakByTenMinutes[window] =
            std::max(peakByTenMinutes[window], static_cast<int64_t>(world.LiveObjectCount()));
    }
    EXPECT_FALSE(FieldBool("SceneManager2.IsGameover")) << "the race went on all the time";
    EXPECT_FALSE(FieldBool("SceneManager3.IsGameover"));
    // Steered by the markers, neither pair meets a wrong cube, extra cubes included.
    EXPECT_EQ(FieldInt("SceneManager2.Lifes"), 3);
    EXPECT_EQ(FieldInt("SceneManager3.Lifes"), 3);
    EXPECT_GT(taken[0], 1000) << "the player's pair kept taking cubes";
    EXPECT_GT(taken[1], 1000) << "the computer's pair kept taking cubes";
    // The computer's pair is far ahead by now.
    EXPECT_GT(Named("BotPair").Position().z, 5000);
    // Flat: the last ten minutes hold no more than the first, give or take a stretch of groups.
    EXPECT_LE(peakByTenMinutes[2], peakByTenMinutes[0] + 30);
    EXPECT_LE(peakByTenMinutes[1], peakByTenMinutes[0] + 30);
}

}  // namespace
}  // namespace swapline::testing
