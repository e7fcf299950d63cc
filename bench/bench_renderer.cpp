// The renderer's frame on the single run: the streaming track past its countdown (cubes, lines and
// trees streaming toward the pair, the interface up), and the results of a lost run, whose panel
// covers the whole canvas over the stopped track.
//
//   DrawLists       the game's own CPU work per frame: walking the scene into draw lists
//   RendererFrame   a whole drawn frame (draw lists, upload, draw calls, and the rasteriser's work
//                   up to glFinish) at a window size; on a machine without a GPU Mesa's software
//                   rasteriser does that work on the CPU, so it dominates there
// Counters: draw calls, scene instances and UI quads per frame.
//
// Every case starts from a fresh session and measures the same frames of it, a fixed number, so
// that two builds (or two cases) are compared on the same pictures whatever their speed; a run
// lost on the track starts again out of the measured time.
//
// Needs a GL context: under X (or Xvfb) a hidden window, without a display SDL's offscreen driver.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/core/GameSession.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SceneDrawList.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/UiDrawList.h"
#include "platform/sdl/Window.h"
#include "run/SceneManager.h"

namespace {

using namespace swapline;

enum Screen : int64_t { Track, Results };

// Measured frames per case: three seconds of game, long enough for a few groups to pass.
constexpr int64_t Frames = 180;
constexpr int WarmUpFrames = 3;

struct Stage {
    std::unique_ptr<eng::sdl::Window> Window;
    std::unique_ptr<eng::sdl::Renderer> Renderer;
    std::unique_ptr<eng::sdl::TextCache> Texts;
    std::unique_ptr<GameSession> Session;
    Screen Shown = Track;
    std::string Error;

    bool Open() {
        eng::sdl::WindowOptions options;
        options.Hidden = true;
        options.VSync = false;
        Window = eng::sdl::Window::Open(options, Error);
        if (!Window) return false;
        Renderer = eng::sdl::Renderer::Create(eng::sdl::GlDialect::Desktop33, Error);
        // Every build made, as the window has them from its second frame on.
        if (!Renderer || !Renderer->PrepareAll(Error)) return false;
        Texts = eng::sdl::TextCache::Open(eng::sdl::TextCache::DefaultFontFolder(), Error);
        return Texts != nullptr;
    }
    // A fresh run past its countdown, with the track streaming; for the results, lost at once
    // (too early for an offer to go on) and left until its panel stands.
    bool Start(Screen screen) {
        Shown = screen;
        Session.reset();
        SessionConfig config;
        config.FirstScene.clear();
        Session = GameSession::Create(config, Error);
        if (!Session) return false;
        Session->Store().SetInt("BestScore", 20);  // no first-run help
        if (!Session->LoadSceneNow("Level 1", &Error)) return false;
        Run(5);
        if (screen == Results) {
            SceneManager::Lifes = 0;
            Run(4);
        }
        return true;
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Session->App().Frame(1.0 / 60);
    }
    ~Stage() {
        Session.reset();
        Texts.reset();
        Renderer.reset();
        Window.reset();
    }
    // A frame of the game; a run lost on the track starts again, so the track keeps streaming.
    void Advance() {
        Session->App().Frame(1.0 / 60);
        if (Shown == Track && SceneManager::IsGameover) Start(Track);
    }
};

Stage& TheStage(Screen screen) {
    static Stage stage;
    static bool opened = stage.Open();
    if (!opened || !stage.Start(screen)) {
        std::fprintf(stderr, "bench_renderer: %s\n", stage.Error.c_str());
        std::exit(1);
    }
    return stage;
}

void DrawLists(benchmark::State& state) {
    Stage& stage = TheStage(Track);
    eng::sdl::SceneDrawList scene;
    eng::sdl::UiDrawList ui;
    for (auto _ : state) {
        state.PauseTiming();
        stage.Advance();
        state.ResumeTiming();
        // The world of this frame: a run started again is a world of its own.
        eng::World& world = stage.Session->App().GetWorld();
        scene.Build(world, 1080.0f / 1920.0f);
        ui.Build(world, stage.Texts.get(), 1, 0);
        benchmark::DoNotOptimize(scene.InstanceCount());
    }
    state.counters["instances"] = static_cast<double>(scene.InstanceCount());
    state.counters["ui_quads"] = static_cast<double>(ui.Quads().size());
}

void RendererFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Stage& stage = TheStage(static_cast<Screen>(state.range(2)));
    std::string error;
    auto target = eng::sdl::OffscreenTarget::Create(width, height, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    target->Bind();
    // The driver builds its code for each program and state at their first draw: a start-up cost,
    // kept out of the frames measured.
    for (int i = 0; i < WarmUpFrames; ++i) {
        eng::Application& app = stage.Session->App();
        stage.Renderer->Draw(app.GetWorld(), width, height, stage.Texts.get(), app.Timing().Real);
        glFinish();
    }
    double drawCalls = 0, instances = 0, quads = 0;
    for (auto _ : state) {
        stage.Advance();
        eng::Application& app = stage.Session->App();
        auto start = std::chrono::steady_clock::now();
        stage.Renderer->Draw(app.GetWorld(), width, height, stage.Texts.get(), app.Timing().Real);
        stage.Texts->EndFrame();
        glFinish();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const eng::sdl::RenderStats& stats = stage.Renderer->Stats();
        drawCalls += stats.DrawCalls;
        instances += static_cast<double>(stats.SceneInstances);
        quads += static_cast<double>(stats.UiQuads);
    }
    eng::sdl::OffscreenTarget::BindWindow();
    // Means over the measured frames.
    const auto mean = [&](double sum) { return benchmark::Counter(sum, benchmark::Counter::kAvgIterations); };
    state.counters["draw_calls"] = mean(drawCalls);
    state.counters["instances"] = mean(instances);
    state.counters["ui_quads"] = mean(quads);
}

BENCHMARK(DrawLists)->Unit(benchmark::kMicrosecond);
BENCHMARK(RendererFrame)
    ->ArgNames({"", "", "results"})
    ->Args({540, 960, Track})
    ->Args({1080, 1920, Track})
    ->Args({540, 960, Results})
    ->Args({1080, 1920, Results})
    ->Iterations(Frames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
