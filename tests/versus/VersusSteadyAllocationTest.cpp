// Once a race has warmed up, playing it hardly touches the heap: both tracks' groups laid and taken
// away, both pairs' swaps by the markers, cubes, lines and the shared index sequence all run on
// memory the engine's block pool and the reserved lists got back from what went before.
//
// This file holds the test program's counting allocation functions.

#include <gtest/gtest.h>

#include "platform/Audio.h"
#include "platform/BlockPool.h"
#include "save/Keys.h"
#include "tests/support/CountingAllocator.h"
#include "tests/support/SilentOutput.h"
#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

class VersusSteadyAllocationTest : public Level2Fixture {
protected:
    void SetUp() override {
        SessionConfig config = DefaultConfig();
        config.Sound = &silent;
        StartSession(std::move(config));
    }

    size_t Play(double seconds) {
        AllocationCounter counter;
        EXPECT_TRUE(Run(seconds));
        return counter.Stop();
    }

    SilentOutput silent;
};

TEST_F(VersusSteadyAllocationTest, AWarmedUpRaceAllocatesOnlyWhenItReachesANewPeak) {
    if (!eng::BlockPool::Pooling) GTEST_SKIP() << "memory is not pooled under AddressSanitizer";
    for (const char* owner : {"SceneManager2", "SceneManager3"})
        ASSERT_TRUE(SetField(std::string(owner) + ".ScoreLimitations", "1000000,1000000,1000000,1000000"));
    StartRunning("Medium");
    ASSERT_TRUE(SetField("PlayerMovement2.IsOnAutoRun", "true"));
    // How many objects of both tracks are alive at once wanders with the groups drawn (some 320 to
    // 420 in this race), and the pools grow at each new high: this race sees its highest some
    // twelve minutes in, and fifteen have seen its range.
    const size_t warmUp = Play(900);
    EXPECT_GT(warmUp, 0u) << "the counter sees the warm-up";
    const int scoreBefore = FieldInt("SceneManager3.Score");
    EXPECT_LE(Play(120), 8u) << "run with SWAPLINE_TRACE_ALLOCATIONS=1 to see where they come from";
    EXPECT_GT(FieldInt("SceneManager3.Score"), scoreBefore) << "the race went on";
    EXPECT_FALSE(FieldBool("SceneManager2.IsGameover"));
    // Both pairs on the markers keep their hearts: no score started again.
    EXPECT_EQ(FieldInt("SceneManager2.Lifes"), 3);
    EXPECT_EQ(FieldInt("SceneManager3.Lifes"), 3);
}

}  // namespace
}  // namespace swapline::testing
