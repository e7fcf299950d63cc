// Both tracks hang from one carrier, and the pairs may run far apart: each side's collector takes
// only its own side's objects, and only once they have passed through it, so both tracks keep
// coming whatever the distance between the pairs, and the computer's lane near the camera keeps
// its ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Collider.h"
#include "platform/Handle.h"
#include "tests/versus/Level2Fixture.h"
#include "versus/PlayerMovement3.h"
#include "versus/TrackPiece.h"

namespace swapline::testing {
namespace {

// What one side took and lost over a stretch of the race. A hit starts the score again from 0, so
// what the pair took is summed.
struct SideTally {
    const char* ScoreField;
    const char* LifesField;
    int64_t LastScore = 0;
    int64_t LastLifes = 0;
    int64_t Taken = 0;
    int64_t HeartsLost = 0;
};

struct Apart {
    const char* Name;
    float Gap;  // how far the computer's pair is ahead of the player's (negative: behind)
};

void PrintTo(const Apart& c, std::ostream* os) { *os << c.Name; }

class TracksApartFixture : public Level2Fixture {
protected:
    float Gap() { return Named("BotPair").Position().z - Named("Pair").Position().z; }

    // The front and back faces of a side's collector volume along the track.
    static float BackFace(const eng::Object& collector) {
        const eng::Collider* volume = collector.Get<eng::Collider>();
        return collector.Position().z + volume->Center.z - volume->Size.z / 2;
    }
};

class VersusTracksApart : public TracksApartFixture, public ::testing::WithParamInterface<Apart> {};
class VersusLaneGround : public TracksApartFixture {};

TEST_P(VersusTracksApart, BothTracksKeepComingAndBothPairsKeepPlaying) {
    const Apart apart = GetParam();
    StartRunning("Easy");
    KeepSpecialRunnersAway();
    // Hearts enough for the whole stretch: both pairs are made to take wrong cubes.
    ASSERT_TRUE(SetField("SceneManager2.Lifes", "100000"));
    ASSERT_TRUE(SetField("SceneManager3.Lifes", "100000"));
    // On "Easy" both pairs run at the same speed; the computer's own motion is stopped or tripled
    // until the gap is made, and then the pairs keep it.
    while (std::abs(Gap() - apart.Gap) > 1) {
        ASSERT_TRUE(SetField("CameraController3.SpeedRatio", Gap() > apart.Gap ? "0" : "3"));
        ASSERT_TRUE(Frames(1));
        ASSERT_LT(App().Timing().Game, 120) << "the gap was not made";
    }
    ASSERT_TRUE(SetField("CameraController3.SpeedRatio", "1"));

    eng::Object& environment = Named("EnvironmentParent");
    TrackLog playerTrack(PlayerSide::TrackX), botTrack(BotSide::TrackX);
    playerTrack.Record(environment);
    botTrack.Record(environment);
    const size_t playerGroupsBefore = playerTrack.Groups.size(), botGroupsBefore = botTrack.Groups.size();
    SideTally sides[] = {{"SceneManager2.Score", "SceneManager2.Lifes"},
                         {"SceneManager3.Score", "SceneManager3.Lifes"}};
    for (SideTally& side : sides) {
        side.LastScore = FieldInt(side.ScoreField);
        side.LastLifes = FieldInt(side.LifesField);
    }
    // The player's pair takes what comes (no taps); the computer's is swapped off its markers now
    // and then, so that it meets wrong cubes until the next marker puts it right.
    PlayerMovement3& botMovement = OnController<PlayerMovement3>("GameController3");
    const double until = App().Timing().Game + 60;
    double nextSwap = App().Timing().Game;
    while (App().Timing().Game < until) {
        if (App().Timing().Game >= nextSwap) {
            botMovement.Change();
            nextSwap += 1.7;
        }
        ASSERT_TRUE(Frames(1));
        playerTrack.Record(environment);
        botTrack.Record(environment);
        for (SideTally& side : sides) {
            const int64_t score = FieldInt(side.ScoreField), lifes = FieldInt(side.LifesField);
            side.Taken += std::max<int64_t>(score - side.LastScore, 0);
            side.HeartsLost += std::max<int64_t>(side.LastLifes - lifes, 0);
            side.LastScore = score;
            side.LastLifes = lifes;
        }
    }
    EXPECT_NEAR(Gap(), apart.Gap, 2) << "the pairs kept their distance";
    // A minute at the slow speed is some 360 units of track: a dozen groups and more on each.
    EXPECT_GE(playerTrack.Groups.size() - playerGroupsBefore, 12u) << "the player's track kept coming";
    EXPECT_GE(botTrack.Groups.size() - botGroupsBefore, 12u) << "the computer's track kept coming";
    EXPECT_GT(sides[0].Taken, 20) << "the player's pair kept scoring";
    EXPECT_GT(sides[1].Taken, 20) << "the computer's pair kept scoring";
    EXPECT_GT(sides[0].HeartsLost, 0) << "the player's pair could still lose hearts";
    EXPECT_GT(sides[1].HeartsLost, 0) << "the computer's pair could still lose hearts";
}

INSTANTIATE_TEST_SUITE_P(Gaps, VersusTracksApart,
                         ::testing::Values(Apart{"ComputerFarBehind", -200}, Apart{"ComputerFarAhead", 200}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A minute of "Medium", where the computer speeds up at "GO" and runs away from the player: every
// ground piece, of either track, goes only once it has passed wholly through its own side's
// collector, and the computer's lane in front of the player's camera always has ground, the
// player's track's own when the computer's has gone on ahead.
TEST_F(VersusLaneGround, GoesOnlyThroughItsOwnSidesCollector) {
    StartRunning("Medium");
    KeepSpecialRunnersAway();
    ASSERT_TRUE(SetField("PlayerMovement2.IsOnAutoRun", "true"));
    eng::Object& environment = Named("EnvironmentParent");
    const std::map<int, eng::Object*> collectors{{PlayerSide::GroupNumber, &Named("Collector")},
                                                 {BotSide::GroupNumber, &Named("Collector3")}};
    struct Seen {
        int Side = 0;
        float X = 0, FarEnd = 0;  // where it was last seen: its x, the end of it farthest along
        float BackFace = 0;       // its side's collector's back face then
    };
    std::vector<std::pair<eng::Handle<eng::Object>, Seen>> pieces;
    // Near the player's pair, where its camera looks: from just behind the pair to 60 ahead.
    constexpr float NearFrom = -6, NearTo = 60;
    int gone = 0, goneUnderTheComputersLane = 0;
    while (App().Timing().Game < 65) {
        ASSERT_TRUE(Frames(1));
        // What went since the last frame had passed through its collector.
        for (auto& [piece, seen] : pieces) {
            if (piece) continue;
            ++gone;
            if (seen.X == BotSide::TrackX) ++goneUnderTheComputersLane;
            EXPECT_LT(seen.FarEnd, seen.BackFace + 1)
                << "a ground piece of side " << seen.Side << " at x " << seen.X
                << " went before it had passed its collector, at " << App().Timing().Game;
        }
        std::erase_if(pieces, [](const auto& entry) { return !entry.first; });
        // Where the computer's lane has ground near the player's pair.
        std::vector<std::pair<float, float>> covered;
        for (eng::Object* child : environment.Children()) {
            if (!child->CompareTag("Ground") || child->IsRemoving()) continue;
            const eng::Collider* contact = child->Get<eng::Collider>();
            ASSERT_NE(contact, nullptr);
            const float z = child->Position().z;
            const float half = contact->Size.z / 2;
            if (child->Position().x == BotSide::TrackX) covered.emplace_back(z - half, z + half);
            const int side = TrackPiece::SideOf(*child);
            ASSERT_TRUE(collectors.contains(side)) << "a ground piece of neither track";
            const Seen seen{side, child->Position().x, z + half, BackFace(*collectors.at(side))};
            auto known = std::find_if(pieces.begin(), pieces.end(),
                                      [&](const auto& entry) { return entry.first.Get() == child; });
            if (known == pieces.end())
                pieces.emplace_back(child, seen);
            else
                known->second = seen;
        }
        std::sort(covered.begin(), covered.end());
        float reached = NearFrom;
        for (const auto& [from, to] : covered)
            if (from <= reached + 0.01f) reached = std::max(reached, to);  // pieces laid end to end
        if (reached < NearTo) {
            std::string spans;
            for (const auto& [from, to] : covered) spans += " " + std::to_string(from) + ".." + std::to_string(to);
            FAIL() << "the computer's lane is bare from " << reached << " ahead of the player at "
                   << App().Timing().Game << " s; its ground covers" << spans;
        }
    }
    EXPECT_GT(Gap(), 200) << "the computer ran away from the player";
    EXPECT_GT(goneUnderTheComputersLane, 10) << "the ground under the computer's lane came and went";
    EXPECT_GT(gone, 30);
}

}  // namespace
}  // namespace swapline::testing
