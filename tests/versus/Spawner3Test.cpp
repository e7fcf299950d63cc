// The computer's track is laid relative to its moving pair: the first stretch 30 ahead of it, each
// group at x 5 pulling toward the pair with the computer's magnet. Later stretches of both versus
// tracks start 35 (plus a spilled double group's 17) beyond the ground piece that was the farthest
// when they became due: where the computer's pair stood 75 ahead of it, or the player's track 85
// from the origin, at that moment, however far the track moved on before the frame saw it.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "run/LineGroups.h"
#include "tests/versus/Level2Fixture.h"
#include "versus/Spawner2.h"
#include "versus/Spawner3.h"

namespace swapline::testing {
namespace {

class Spawner3Test : public Level2Fixture {};

TEST_F(Spawner3Test, TheFirstStretchStarts30AheadOfThePair) {
    StartRace("Easy");
    TrackLog bot(BotSide::TrackX);
    bot.Record(Named("EnvironmentParent"));
    ASSERT_FALSE(bot.Groups.empty());
    EXPECT_FLOAT_EQ(bot.Groups.front().Z, Named("BotPair").Position().z + 30);
}

struct StretchCase {
    const char* Name;
    bool Computer;  // the computer's track, else the player's
    int Fps;
};

void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.Name; }

class NewStretches : public Level2Fixture, public ::testing::WithParamInterface<StretchCase> {
protected:
    // Half a minute at the fast speed: each new stretch, laid in one frame, starts 35 + ZOffset
    // beyond the ground piece that was the last before that frame.
    template <class TrackSpawner>
    void Check(TrackSpawner& spawner, float trackX) {
        eng::Object& environment = Named("EnvironmentParent");
        TrackLog track(trackX);
        track.Record(environment);
        int stretches = 0;
        while (App().Timing().Game < 40) {
            const eng::Handle<eng::Object> ground = spawner.LastGround;
            const int spill = spawner.ZOffset;
            const size_t before = track.Groups.size();
            ASSERT_TRUE(Frames(1));
            track.Record(environment);
            if (track.Groups.size() == before) continue;
            ++stretches;
            ASSERT_NE(ground.Get(), nullptr);
            EXPECT_NEAR(track.Groups[before].Z, ground.Get()->Position().z + 35 + static_cast<float>(spill),
                        1e-3)
                << "stretch " << stretches << " at " << App().Timing().Game << " s";
        }
        EXPECT_GT(stretches, 5);
    }
};

TEST_P(NewStretches, StartWhereTheirGroundBeginsWhicheverFrameSawThemDue) {
    const StretchCase& c = GetParam();
    StartSession(DefaultConfig(), c.Fps);
    StartRunning("Easy");
    ASSERT_TRUE(SetField("SceneManager2.Lifes", "100000"));
    ASSERT_TRUE(SetField("SceneManager3.Lifes", "100000"));
    ASSERT_TRUE(SetField("CameraController3.speed", "0.24"));
    ASSERT_TRUE(SetField("CameraController2.speed", "-0.24"));
    if (c.Computer)
        Check(OnController<Spawner3>("GameController3"), BotSide::TrackX);
    else
        Check(OnController<Spawner2>("GameController2"), PlayerSide::TrackX);
}

INSTANTIATE_TEST_SUITE_P(Tracks, NewStretches,
                         ::testing::Values(StretchCase{"Computer60fps", true, 60},
                                           StretchCase{"Computer10fps", true, 10},
                                           StretchCase{"Computer48fps", true, 48},
                                           StretchCase{"Player60fps", false, 60},
                                           StretchCase{"Player10fps", false, 10}),
                         [](const auto& info) { return std::string(info.param.Name); });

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
