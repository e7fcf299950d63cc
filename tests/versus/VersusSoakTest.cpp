// Long races that never end: both pairs steered by the lane markers (the player's by the auto-run),
// the special runners out of reach, the computer faster than the player so that the two tracks
// drift apart all the time. The live objects stay flat, and the markers alone keep both pairs'
// hearts; with the magnets on often, what they pulled off the track goes too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "run/MagneticField.h"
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

// The magnet turned on for a third of the time on both sides: every cube in reach is pulled, and
// those that miss the runners swing beside the pairs on the spring, which has no damping. What the
// pairs have left behind goes all the same: the cubes with the double groups they were pulled off,
// and the live objects stay bounded. Ten minutes here; SWAPLINE_LONG_SOAK=1 plays two hours.
TEST_F(VersusSoak, WithTheMagnetOftenOnTheLiveObjectsStayBounded) {
    const double minutes = std::getenv("SWAPLINE_LONG_SOAK") ? 120 : 10;
    StartRunning("Medium");
    KeepSpecialRunnersAway();
    ASSERT_TRUE(SetField("PlayerMovement2.IsOnAutoRun", "true"));
    // A pulled cube may swing into the runner of the other colour: hearts enough for the whole race.
    ASSERT_TRUE(SetField("SceneManager2.Lifes", "1000000"));
    ASSERT_TRUE(SetField("SceneManager3.Lifes", "1000000"));
    eng::World& world = App().GetWorld();
    // The live objects' peak in each third of the race, and the pulled cubes alive at most at once.
    std::vector<int64_t> peakByThird(3, 0);
    size_t pulledPeak = 0, pulledCubeSeconds = 0;
    std::vector<MagneticField*> cubes;
    while (App().Timing().Game < minutes * 60) {
        const bool on = std::fmod(App().Timing().Game, 15.0) < 5;
        ASSERT_TRUE(SetField("SceneManager2.MagnetIsOn", on ? "true" : "false"));
        ASSERT_TRUE(SetField("SceneManager3.MagnetIsOn", on ? "true" : "false"));
        ASSERT_TRUE(Run(1));
        cubes.clear();
        for (eng::Object* root : world.Roots()) root->GetAllInChildren(cubes, true);
        const size_t pulled = static_cast<size_t>(
            std::count_if(cubes.begin(), cubes.end(), [](const MagneticField* cube) { return cube->StartMove; }));
        pulledPeak = std::max(pulledPeak, pulled);
        pulledCubeSeconds += pulled;
        const size_t third = std::min<size_t>(static_cast<size_t>(App().Timing().Game / (minutes * 20)), 2);
        peakByThird[third] = std::max(peakByThird[third], static_cast<int64_t>(world.LiveObjectCount()));
    }
    ASSERT_FALSE(FieldBool("SceneManager2.IsGameover"));
    ASSERT_FALSE(FieldBool("SceneManager3.IsGameover"));
    EXPECT_GT(pulledCubeSeconds, 100u) << "the magnets pulled cubes";
    // What is pulled at one time comes from the groups in reach of the pairs.
    EXPECT_LE(pulledPeak, 40u);
    EXPECT_LE(peakByThird[2], peakByThird[0] + 30);
    EXPECT_LE(peakByThird[1], peakByThird[0] + 30);
}

}  // namespace
}  // namespace swapline::testing
