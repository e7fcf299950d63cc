// Half an hour of a race that never ends: both pairs steered by the lane markers (the player's by
// the auto-run), the special runners out of reach, the computer faster than the player so that the
// two tracks drift apart all the time. The live objects stay flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

class VersusSoak : public Level2Fixture {};

TEST_F(VersusSoak, OverHalfAnHourTheLiveObjectsStayFlat) {
    for (const char* owner : {"SceneManager2", "SceneManager3"})
        ASSERT_TRUE(SetField(std::string(owner) + ".ScoreLimitations", "1000000,1000000,1000000,1000000"));
    StartRunning("Medium");
    ASSERT_TRUE(SetField("PlayerMovement2.IsOnAutoRun", "true"));
    eng::World& world = App().GetWorld();
    constexpr double Minutes = 30;
    std::vector<int64_t> peakByTenMinutes(3, 0);
    while (App().Timing().Game < Minutes * 60) {
        ASSERT_TRUE(Run(1));
        const size_t window = std::min<size_t>(static_cast<size_t>(App().Timing().Game / 600), 2);
        peakByTenMinutes[window] =
            std::max(peakByTenMinutes[window], static_cast<int64_t>(world.LiveObjectCount()));
    }
    EXPECT_FALSE(FieldBool("SceneManager2.IsGameover")) << "the race went on all the time";
    EXPECT_FALSE(FieldBool("SceneManager3.IsGameover"));
    EXPECT_GT(FieldInt("SceneManager3.Score"), 1000);
    EXPECT_GT(FieldInt("SceneManager2.Score"), 1000);
    // The computer's pair is far ahead by now.
    EXPECT_GT(Named("BotPair").Position().z, 5000);
    // Flat: the last ten minutes hold no more than the first, give or take a stretch of groups.
    EXPECT_LE(peakByTenMinutes[2], peakByTenMinutes[0] + 30);
    EXPECT_LE(peakByTenMinutes[1], peakByTenMinutes[0] + 30);
}

}  // namespace
}  // namespace swapline::testing
