// The computer's track is laid relative to its moving pair: the first stretch 30 ahead of it,
// later ones 75 (plus a spilled double group's 17) ahead, each group at x 5 pulling toward the pair
// with the computer's magnet.
#include <gtest/gtest.h>

#include <cmath>

#include "run/LineGroups.h"
#include "tests/versus/Level2Fixture.h"
#include "versus/Spawner3.h"

namespace swapline::testing {
namespace {

class Spawner3Test : public Level2Fixture {};

TEST_F(Spawner3Test, TheFirstStretchStarts30AheadOfThePairAndLaterOnes75PlusTheSpillAhead) {
    StartRace("Easy");
    eng::Object& environment = Named("EnvironmentParent");
    eng::Object& pair = Named("BotPair");
    auto& spawner3 = OnController<Spawner3>("GameController3");
    TrackLog bot(BotSide::TrackX);
    bot.Record(environment);
    ASSERT_FALSE(bot.Groups.empty());
    EXPECT_FLOAT_EQ(bot.Groups.front().Z, pair.Position().z + 30);
    ASSERT_TRUE(Run(CountdownSeconds + 0.1));
    ASSERT_TRUE(SetField("SceneManager2.Lifes", "100000"));
    ASSERT_TRUE(SetField("SceneManager3.Lifes", "100000"));
    ASSERT_TRUE(SetField("CameraController3.speed", "0.24"));
    // Each new stretch is laid in one frame: its first group then stands 75 + ZOffset ahead of the pair.
    int stretches = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        const int spill = spawner3.ZOffset;
        const size_t before = bot.Groups.size();
        ASSERT_TRUE(Frames(1));
        bot.Record(environment);
        if (bot.Groups.size() == before) continue;
        ++stretches;
        EXPECT_NEAR(bot.Groups[before].Z, pair.Position().z + 75 + static_cast<float>(spill), 1e-3)
            << "stretch " << stretches;
    }
    EXPECT_GT(stretches, 5);
}

TEST_F(Spawner3Test, TheComputersGroupsStandAtItsLaneAndPullTowardItsPair) {
    StartRace();
    eng::Object& environment = Named("EnvironmentParent");
    eng::Object& pair = Named("BotPair");
    int groups = 0;
    for (const eng::Object* child : environment.Children()) {
        const LineGroups* lineGroups = child->Get<LineGroups>();
        if (!lineGroups || child->Position().x != BotSide::TrackX) continue;
        ++groups;
        EXPECT_FALSE(lineGroups->IsSingleGame);
        EXPECT_EQ(lineGroups->GPNum, 3);
        EXPECT_EQ(lineGroups->FollowedGO, &pair);
    }
    EXPECT_GE(groups, 3);
}

}  // namespace
}  // namespace swapline::testing
