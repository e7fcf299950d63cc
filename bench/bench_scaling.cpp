// How the frame of the single run's streaming track grows with the scene: the computer player's
// frame after a minute of play, with extra objects added to "Level 1" when it starts:
//   Carried  - trigger boxes on the track carrier, 80 to the side in four columns 2 apart and
//              2 apart along the track (no contacts: they cost the broad phase only);
//   Scripted - objects whose component has an (empty) Update, run every frame;
//   Inert    - plain shown objects without components.
// The extras are those of the Godot peer's scaling arguments (extra_areas, extra_scripted,
// extra_spatial), so that tools/peer-compare.py can set the two side by side.
// Counts 0, 250, 1000 and 4000; the 0 rows are the empty track. Run with `make bench`, or
// `build/bench_bench_scaling --benchmark_filter=Carried` for one column.
//
// The orange milestone is moved out of reach so that the track streams all the time.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/core/GameSession.h"
#include "app/qa/Bot.h"
#include "app/qa/GameDriver.h"
#include "bench/BotBench.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/SceneManager.h"
#include "save/Keys.h"

namespace {

using namespace swapline;

using bench::OrangeOutOfReach;

enum class Extra { Carried, Scripted, Inert };

// A script with nothing to do: what a pass costs per object it visits.
class EmptyUpdate : public eng::Component {
    ENG_COMPONENT(EmptyUpdate)
public:
    void Update() override {}
};

void AddExtras(eng::World& world, Extra kind, int count) {
    eng::Object* carrier = world.Find("EnvironmentParent");
    eng::Object& holder = world.Create("BenchExtras");
    for (int i = 0; i < count; ++i) {
        if (kind == Extra::Carried) {
            eng::Object& object = world.Create("BenchCarried", carrier);
            object.SetLocalPosition(
                {80.0f + 2.0f * static_cast<float>(i % 4), 0.5f, 2.0f * static_cast<float>(i / 4)});
            object.Add<eng::Collider>().Size = {0.8f, 0.8f, 0.8f};
        } else if (kind == Extra::Scripted) {
            world.Create("BenchScripted", &holder).Add<EmptyUpdate>();
        } else {
            world.Create("BenchInert", &holder);
        }
    }
}

void BM_StreamingTrackFrame(benchmark::State& state, Extra kind) {
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<GameSession> session = bench::BotBenchSession(state);
    if (!session) return;
    qa::GameDriver driver(*session, 60, "Level 1");
    driver.SetField("SceneManager.ScoreLimitations", OrangeOutOfReach);
    auto start = [&](uint64_t seed) {
        driver.LoadScene("Level 1");
        AddExtras(session->App().GetWorld(), kind, count);
        auto bot = std::make_unique<qa::Bot>(driver, 1, seed);
        bot->Play(60 * 60);
        return bot;
    };
    std::unique_ptr<qa::Bot> bot = start(1);

    int64_t frames = 0;
    for (auto _ : state) {
        int64_t ran = 0;
        bot->Step(2, ran);
        frames += ran;
        if (SceneManager::IsGameover) {
            // A lost run starts again, out of the measured time.
            state.PauseTiming();
            bot.reset();
            bot = start(static_cast<uint64_t>(frames));
            state.ResumeTiming();
        }
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["objects"] = static_cast<double>(session->App().GetWorld().LiveObjectCount());
    state.counters["colliders"] = static_cast<double>(session->App().GetPhysics().ProxyCount());
    state.counters["parked"] = static_cast<double>(session->App().GetPhysics().ParkedCount());
}

void Counts(benchmark::internal::Benchmark* b) {
    for (int count : {0, 250, 1000, 4000}) b->Arg(count);
    b->ArgName("extra")->UseRealTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(BM_StreamingTrackFrame, Carried, Extra::Carried)->Apply(Counts);
BENCHMARK_CAPTURE(BM_StreamingTrackFrame, Scripted, Extra::Scripted)->Apply(Counts);
BENCHMARK_CAPTURE(BM_StreamingTrackFrame, Inert, Extra::Inert)->Apply(Counts);

}  // namespace

BENCHMARK_MAIN();
