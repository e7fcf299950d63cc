// Once a run has warmed up, playing it hardly touches the heap: groups laid ahead and taken away,
// cubes taken right and wrong, lines, hits, effects, swaps and the speed button all run on memory
// that the engine's block pool got back from what went before. What is left are the first times
// more of something is alive at once than ever before (a pool's class grows by a block); without
// the pool, each minute of play made hundreds of allocations.
//
// This file holds the test program's counting allocation functions.

#include <gtest/gtest.h>

#include "app/qa/Bot.h"
#include "platform/Audio.h"
#include "platform/BlockPool.h"
#include "run/Activations.h"
#include "run/PlayerCollisions.h"
#include "run/SceneManager.h"
#include "tests/run/Level1Fixture.h"
#include "tests/support/CountingAllocator.h"
#include "tests/support/SilentOutput.h"

namespace swapline::testing {
namespace {

class SteadyRunAllocationTest : public Level1Fixture {
protected:
    void SetUp() override {
        SessionConfig config = DefaultConfig();
        config.Sound = &silent;
        StartSession(std::move(config));
    }

    // The bot plays this many seconds; the hearts never run out and no milestone comes, so the run
    // streams on. Returns the allocations made.
    size_t Play(qa::Bot& bot, double seconds) {
        AllocationCounter counter;
        const int steps = static_cast<int>(seconds * 30);  // a step is a tap's two frames at most
        for (int i = 0; i < steps; ++i) {
            if (SceneManager::Lifes < 3) SceneManager::Lifes = 3;  // two hits in a step must not end it
            int64_t ran = 0;
            EXPECT_TRUE(bot.Step(2, ran));
        }
        return counter.Stop();
    }

    SilentOutput silent;
};

TEST_F(SteadyRunAllocationTest, AWarmedUpRunAllocatesOnlyWhenItReachesANewPeak) {
    if (!eng::BlockPool::Pooling) GTEST_SKIP() << "memory is not pooled under AddressSanitizer";
    StartRunning();
    Activations& parts = Controller<Activations>();
    for (PlayerCollisions* slot : {parts.LeftPlayerCollisions, parts.RightPlayerCollisions}) {
        slot->CanActivePurple = false;
        slot->CanActiveGreen = false;
        slot->CanActiveBlack = false;
        slot->CanActiveOrange = false;
    }
    qa::Bot bot(Driver(), 0.6, 3);  // misses often: hits, hearts and shields as well as swaps
    const size_t warmUp = Play(bot, 180);
    const qa::Bot::Counts before = bot.Done();
    EXPECT_GT(warmUp, 0u) << "the counter sees the warm-up";
    EXPECT_LE(Play(bot, 120), 8u) << "run with SWAPLINE_TRACE_ALLOCATIONS=1 to see where they come from";
    EXPECT_GT(bot.Done().Swaps, before.Swaps) << "the bot played";
    EXPECT_GT(bot.Done().Late, before.Late) << "cubes were taken wrong";
}

}  // namespace
}  // namespace swapline::testing
