// How fast the computer player's headless runs go: game seconds per wall second (how many times
// faster than real time a bot run plays), and the cost of one frame of a run that is going (the
// game's frame with the bot's look and its taps). Run with `make bench`.
//
// The orange milestone is moved out of reach so that the track streams all the time (its fight
// stops the track, and a stopped track is cheaper than a run).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/core/GameSession.h"
#include "app/qa/Bot.h"
#include "app/qa/BotRun.h"
#include "app/qa/GameDriver.h"
#include "bench/BotBench.h"
#include "run/SceneManager.h"
#include "save/Keys.h"

namespace {

using namespace swapline;

using bench::OrangeOutOfReach;

// Whole runs of three minutes of game time each.
void BM_BotRun(benchmark::State& state) {
    qa::BotRunSetup setup;
    setup.MaxSeconds = 180;
    setup.Prepare = [](qa::GameDriver& driver) {
        driver.SetField("SceneManager.ScoreLimitations", OrangeOutOfReach);
    };
    double gameSeconds = 0;
    for (auto _ : state) {
        std::string error;
        std::optional<qa::BotRunResult> run = qa::BotRun::Play(setup, error);
        if (!run) {
            state.SkipWithError(error.c_str());
            return;
        }
        gameSeconds += run->Seconds;
        ++setup.Seed;
    }
    // Game seconds per wall second: the times real time.
    state.counters["xRealTime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotRun)->Unit(benchmark::kMillisecond)->UseRealTime();

// One bot step after a minute of play: a frame (two for a tap), with the track full of groups.
void BM_BotRunFrame(benchmark::State& state) {
    std::unique_ptr<GameSession> session = bench::BotBenchSession(state);
    if (!session) return;
    qa::GameDriver driver(*session, 60, "Level 1");
    driver.SetField("SceneManager.ScoreLimitations", OrangeOutOfReach);
    driver.LoadScene("Level 1");
    auto bot = std::make_unique<qa::Bot>(driver, 1, 1);
    bot->Play(60 * 60);

    int64_t frames = 0;
    for (auto _ : state) {
        int64_t ran = 0;
        bot->Step(2, ran);
        frames += ran;
        if (SceneManager::IsGameover) {
            // A lost run starts again, out of the measured time.
            state.PauseTiming();
            bot.reset();
            driver.LoadScene("Level 1");
            bot = std::make_unique<qa::Bot>(driver, 1, static_cast<uint64_t>(frames));
            bot->Play(60 * 60);
            state.ResumeTiming();
        }
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["objects"] = static_cast<double>(session->App().GetWorld().LiveObjectCount());
}
BENCHMARK(BM_BotRunFrame)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
