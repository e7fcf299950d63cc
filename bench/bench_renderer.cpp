// The renderer's frame on the single run's streaming track: the run is past its countdown, the
// track streams toward the pair with its cubes, lines and trees, and the interface is up.
//
//   DrawLists       the game's own CPU work per frame: walking the scene into draw lists
//   RendererFrame   a whole drawn frame (draw lists, upload, draw calls, and the rasteriser's work
//                   up to glFinish) at a window size; on a machine without a GPU Mesa's software
//                   rasteriser does that work on the CPU, so it dominates there
// Counters: draw calls, scene instances and UI quads per frame.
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

namespace {

using namespace swapline;

struct Stage {
    std::unique_ptr<eng::sdl::Window> Window;
    std::unique_ptr<eng::sdl::Renderer> Renderer;
    std::unique_ptr<eng::sdl::TextCache> Texts;
    std::unique_ptr<GameSession> Session;
    std::string Error;

    bool Open() {
        eng::sdl::WindowOptions options;
        options.Hidden = true;
        options.VSync = false;
        Window = eng::sdl::Window::Open(options, Error);
        if (!Window) return false;
        Renderer = eng::sdl::Renderer::Create(eng::sdl::GlDialect::Desktop33, Error);
        if (!Renderer) return false;
        Texts = eng::sdl::TextCache::Open(eng::sdl::TextCache::DefaultFontFolder(), Error);
        if (!Texts) return false;
        SessionConfig config;
        config.FirstScene.clear();
        Session = GameSession::Create(config, Error);
        if (!Session) return false;
        Session->Store().SetInt("BestScore", 20);  // no first-run help
        if (!Session->LoadSceneNow("Level 1", &Error)) return false;
        // Past the countdown, with the track streaming.
        for (int i = 0; i < 5 * 60; ++i) Session->App().Frame(1.0 / 60);
        return true;
    }
    ~Stage() {
        Session.reset();
        Texts.reset();
        Renderer.reset();
        Window.reset();
    }
    // A frame of the game, keeping the run alive: a lost run would end the streaming.
    void Advance() {
        eng::Application& app = Session->App();
        app.Frame(1.0 / 60);
        if (app.SceneName() != "Level 1" || app.Timing().Scale == 0) Open();
    }
};

Stage& TheStage() {
    static Stage stage;
    static bool opened = stage.Open();
    if (!opened) {
        std::fprintf(stderr, "bench_renderer: %s\n", stage.Error.c_str());
        std::exit(1);
    }
    return stage;
}

void DrawLists(benchmark::State& state) {
    Stage& stage = TheStage();
    eng::sdl::SceneDrawList scene;
    eng::sdl::UiDrawList ui;
    eng::World& world = stage.Session->App().GetWorld();
    for (auto _ : state) {
        state.PauseTiming();
        stage.Advance();
        state.ResumeTiming();
        scene.Build(world, 1080.0f / 1920.0f);
        ui.Build(world, stage.Texts.get(), 1, 0);
        benchmark::DoNotOptimize(scene.InstanceCount());
    }
    state.counters["instances"] = static_cast<double>(scene.InstanceCount());
    state.counters["ui_quads"] = static_cast<double>(ui.Quads().size());
}

void RendererFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    std::string error;
    auto target = eng::sdl::OffscreenTarget::Create(width, height, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    target->Bind();
    eng::Application& app = stage.Session->App();
    for (auto _ : state) {
        stage.Advance();
        auto start = std::chrono::steady_clock::now();
        stage.Renderer->Draw(app.GetWorld(), width, height, stage.Texts.get(), app.Timing().Real);
        stage.Texts->EndFrame();
        glFinish();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    eng::sdl::OffscreenTarget::BindWindow();
    const eng::sdl::RenderStats& stats = stage.Renderer->Stats();
    state.counters["draw_calls"] = stats.DrawCalls;
    state.counters["instances"] = static_cast<double>(stats.SceneInstances);
    state.counters["ui_quads"] = static_cast<double>(stats.UiQuads);
}

BENCHMARK(DrawLists)->Unit(benchmark::kMicrosecond);
BENCHMARK(RendererFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
