// Cost of one frame of a running scene: a track carrying rows of trigger cubes
// towards a player with a body, as a long run has them, with the frame's
// components, contacts and sequences. Run with `make bench`.

#include <benchmark/benchmark.h>

#include "platform/Application.h"
#include "platform/Body.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

constexpr double Frame60 = 1.0 / 60.0;
constexpr float RowSpacing = 1.5f;

// Moves the track towards the player and starts it over at the end.
class TrackMover : public eng::Component {
    ENG_COMPONENT(TrackMover)
public:
    float Speed = 20;
    float Length = 0;
    void Update() override {
        eng::Vec3 p = Owner().Position() - eng::Vec3{0, 0, Speed * eng::Time::DeltaTime()};
        if (p.z < -Length) p.z += Length;
        Owner().SetPosition(p);
    }
};

// Counts the cubes the player runs into.
class HitCounter : public eng::Component {
    ENG_COMPONENT(HitCounter)
public:
    int Hits = 0;
    void OnTriggerEnter(eng::Collider&) override { ++Hits; }
};

void BuildTrack(eng::World& world, int cubes) {
    world.Create("Camera").Add<eng::Camera>();
    eng::Object& track = world.Create("Track");
    const int rows = (cubes + 2) / 3;
    track.Add<TrackMover>().Length = rows * RowSpacing;
    for (int i = 0; i < cubes; ++i) {
        eng::Object& cube = world.Create("Cube", &track);
        cube.SetLocalPosition({static_cast<float>(i % 3 - 1), 0.5f, 3 + (i / 3) * RowSpacing});
        eng::Collider& collider = cube.Add<eng::Collider>();
        collider.Size = {0.8f, 1, 0.8f};
    }
    eng::Object& player = world.Create("Player");
    player.SetPosition({0, 0.5f, 0});
    player.Add<eng::Body>();
    player.Add<eng::Collider>().IsTrigger = false;
    player.Add<HitCounter>();
}

void BM_FrameOfTrackWithCubes(benchmark::State& state) {
    const int cubes = static_cast<int>(state.range(0));
    eng::Application app({});
    app.RegisterScene("Track", [cubes](eng::World& world) { BuildTrack(world, cubes); });
    app.LoadSceneNow("Track");
    for (int i = 0; i < 120; ++i) app.Frame(Frame60);  // warm up: buffers at their size

    for (auto _ : state) app.Frame(Frame60);

    state.counters["objects"] = static_cast<double>(eng::World::Current().LiveObjectCount());
    state.counters["hits"] = eng::World::Current().Find("Player")->Get<HitCounter>()->Hits;
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameOfTrackWithCubes)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
