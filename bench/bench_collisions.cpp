// Cost of a right cube taken by a runner slot, with the frame that follows it, on each side that has
// slots: the single run's, and both sides of the versus run. The versus slots do more per cube (the
// extra-cube count, the lane's label by x); a versus frame carries two pairs and two tracks. The
// track is hidden so that only the measured cubes reach the slots. Run with `make bench`.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/core/GameSession.h"
#include "bench/BotBench.h"
#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/PlayerCollisions.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerCollisions3.h"

namespace {

using namespace swapline;

constexpr double Frame60 = 1.0 / 60.0;

template <class Slot>
void RightCubes(benchmark::State& state, const char* scene, const char* pair) {
    std::unique_ptr<GameSession> session = bench::BotBenchSession(state);
    if (!session) return;
    session->Store().SetString(keys::HardshipLevel, "Easy");
    std::string error;
    if (!session->LoadSceneNow(scene, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Application& app = session->App();
    for (int i = 0; i < 10; ++i) app.Frame(Frame60);
    eng::World& world = app.GetWorld();
    if (eng::Object* track = world.FindIncludingHidden("EnvironmentParent")) track->SetActive(false);
    eng::Object* pairObject = world.FindIncludingHidden(pair);
    eng::Object* slotObject = pairObject ? pairObject->FindChild("LeftPlayer") : nullptr;
    Slot* slot = slotObject ? slotObject->Get<Slot>() : nullptr;
    if (!slot) {
        state.SkipWithError("no slot");
        return;
    }
    // No milestone comes: the measured cube is the plain rule.
    slot->CanActivePurple = false;
    slot->CanActiveGreen = false;
    slot->CanActiveBlack = false;
    slot->CanActiveOrange = false;
    for (auto _ : state) {
        eng::Object& cube = world.Create("Red Cube");
        cube.SetTag("Red Cube");
        cube.SetPosition({100, 0, 0});
        slot->TrueCollision(cube);
        app.Frame(Frame60);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RightCubeSingleRun(benchmark::State& state) {
    RightCubes<PlayerCollisions>(state, "Level 1", "Pair");
}
void BM_RightCubePlayersSide(benchmark::State& state) {
    RightCubes<PlayerCollisions2>(state, "Level 2", "Pair");
}
void BM_RightCubeBotsSide(benchmark::State& state) {
    RightCubes<PlayerCollisions3>(state, "Level 2", "BotPair");
}

BENCHMARK(BM_RightCubeSingleRun);
BENCHMARK(BM_RightCubePlayersSide);
BENCHMARK(BM_RightCubeBotsSide);

}  // namespace

BENCHMARK_MAIN();
