// Cost of one frame of a versus race that is going (scene "Level 2"): two tracks laid and taken
// away, both pairs steered by the lane markers (the player's by the auto-run), the computer faster,
// so the tracks drift apart. Besides the time it reports the heap allocations per frame, which stay
// at 0 in steady state, and the live objects, which stay flat. Run with `make bench`.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/core/GameSession.h"
#include "app/qa/GameDriver.h"
#include "bench/BotBench.h"
#include "save/Keys.h"
#include "tests/support/CountingAllocator.h"

namespace {

using namespace swapline;

// The special runners out of reach, on both sides, so that the race streams all the time.
constexpr const char* MilestonesOutOfReach = "1000000,1000000,1000000,1000000";

void BM_VersusRaceFrame(benchmark::State& state) {
    std::unique_ptr<GameSession> session = bench::BotBenchSession(state);
    if (!session) return;
    session->Store().SetString(keys::HardshipLevel, "Medium");
    qa::GameDriver driver(*session, 60, "Level 2");
    driver.SetField("SceneManager2.ScoreLimitations", MilestonesOutOfReach);
    driver.SetField("SceneManager3.ScoreLimitations", MilestonesOutOfReach);
    driver.LoadScene("Level 2");
    driver.Run(5);
    driver.SetField("PlayerMovement2.IsOnAutoRun", "true");
    // Warmed up: a few minutes of race, so that the pools hold what the tracks need at once.
    driver.Run(180);

    int64_t frames = 0;
    testing::AllocationCounter counter;
    for (auto _ : state) {
        driver.Frames(1);
        ++frames;
    }
    const size_t allocations = counter.Stop();
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["objects"] = static_cast<double>(session->App().GetWorld().LiveObjectCount());
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VersusRaceFrame)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
