#include "app/swapline/Desktop.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <iostream>
#include <thread>

#include "app/core/GameSession.h"
#include "app/core/LocalAds.h"
#include "app/qa/Dump.h"
#include "app/qa/GameDriver.h"
#include "app/qa/Script.h"
#include "app/qa/ScriptRunner.h"
#include "app/swapline/ScriptedSession.h"
#include "app/swapline/StoreNotice.h"
#include "content/MenuSounds.h"
#include "platform/Haptics.h"
#include "platform/LateAudioOutput.h"
#include "platform/Log.h"
#include "platform/Url.h"
#include "platform/ads/LocalRewardedVideoService.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "platform/sdl/InputRouter.h"
#include "platform/sdl/MixerAudioOutput.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Rumble.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/Window.h"
#include "platform/ui/UiRect.h"
#include "save/PrefsStore.h"
#include "scenes/SceneKit.h"

namespace swapline {

namespace {

constexpr int Failed = 1;
constexpr int UsageError = 2;

// The scene the window opens on.
// The game opens on its menu, as on a phone.
std::string FirstScene(const eng::Application&) { return "Menu"; }

// The drawing side of a window: renderer and texts, both needing the window's GL context.
struct Painter {
    std::unique_ptr<eng::sdl::Renderer> Renderer;
    std::unique_ptr<eng::sdl::TextCache> Texts;

    bool Open(std::string& error) {
        Renderer = eng::sdl::Renderer::Create(eng::sdl::GlDialect::Desktop33, error);
        if (!Renderer) return false;
        Texts = eng::sdl::TextCache::Open(eng::sdl::TextCache::DefaultFontFolder(), error);
        return Texts != nullptr;
    }
    void Draw(eng::Application& app, int width, int height) {
        Renderer->Draw(app.GetWorld(), width, height, Texts.get(), app.Timing().Real);
        Texts->EndFrame();
    }
};

}  // namespace

int RunDesktop(const LaunchOptions& options, const BuildSettings& settings) {
    eng::Log::SetEcho(true);
    bool clockOk = true;
    std::optional<eng::DateTime> now = ClockStart(options, std::cerr, clockOk);
    if (!clockOk) return UsageError;

    // The first frame waits for the slow parts of a start; what needs neither the window nor the
    // game's thread runs beside them. The menu's music (tens of milliseconds of synthesis) is made
    // while the window opens: the menu plays it at once, and the game's thread would otherwise make
    // it then. Nothing else reads the clip until the thread is joined.
    std::jthread music([] { MenuSounds::Get().Music().MakeSamples(); });

    std::string error;
    eng::sdl::WindowOptions windowOptions;
    windowOptions.Width = options.Width;
    windowOptions.Height = options.Height;
    windowOptions.Fullscreen = options.Fullscreen;
    std::unique_ptr<eng::sdl::Window> window = eng::sdl::Window::Open(windowOptions, error);
    if (!window) {
        std::cerr << "swapline: " << error << '\n';
        return Failed;
    }
    // The sound device opens beside the rest of the start and the first frames (a missing device
    // can take a tenth of a second to give up on); the game plays on a late output until it is
    // there. It starts after the window, whose opening sets SDL's hints.
    std::unique_ptr<eng::sdl::MixerAudioOutput> sound;
    eng::LateAudioOutput lateSound;
    std::future<std::pair<std::unique_ptr<eng::sdl::MixerAudioOutput>, std::string>> opening =
        std::async(std::launch::async, [] {
            std::string soundError;
            std::unique_ptr<eng::sdl::MixerAudioOutput> output = eng::sdl::MixerAudioOutput::Open(soundError);
            return std::pair{std::move(output), soundError};
        });
    const auto attachSound = [&](bool wait) {
        if (lateSound.Attached() ||
            (!wait && opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
            return;
        auto [output, soundError] = opening.get();
        sound = std::move(output);
        // No sound device is no reason not to play.
        if (!sound) std::cerr << "swapline: playing without sound (" << soundError << ")\n";
        lateSound.Attach(sound.get());
    };
    Painter painter;
    if (!painter.Open(error)) {
        std::cerr << "swapline: " << error << '\n';
        return Failed;
    }
    music.join();
    eng::DesktopUrlOpener links;
    eng::LocalRewardedVideoService ads(LocalAds(settings.Ads));
    // A gamepad's or a touch device's motor, when there is one, gives the game's short vibrations.
    std::unique_ptr<eng::sdl::Rumble> rumble = eng::sdl::Rumble::Open();
    if (rumble) eng::Haptics::SetMotor([&rumble](float seconds) { rumble->Play(seconds); });
    struct MotorOff {
        ~MotorOff() { eng::Haptics::SetMotor({}); }
    } motorOff;

    // A drawn game shows the effects that only a drawn frame has.
    kit::Cosmetics::Drawn = true;
    SessionConfig config;
    config.DataDir = options.DataDir ? *options.DataDir : DefaultDataDir();
    config.Seed = options.Seed;
    config.Now = now;
    config.Settings = settings;
    config.Sound = &lateSound;
    config.Links = &links;
    config.Ads = &ads;
    config.FirstScene.clear();
    std::unique_ptr<GameSession> session = GameSession::Create(config, error);
    if (!session) {
        std::cerr << "swapline: " << error << '\n';
        return Failed;
    }
    eng::Application& app = session->App();
    if (!session->LoadSceneNow(FirstScene(app), &error)) {
        std::cerr << "swapline: " << error << '\n';
        return Failed;
    }
    StoreNotice notice(session->StoreNotice());

    eng::sdl::InputRouter router;
    // The programs the first frame does not need (the scene's: the menu shows none of it) wait
    // until that frame is up.
    bool restPrepared = false;
    const int fps = options.Fps > 0 ? options.Fps : 60;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running) {
        eng::sdl::Letterbox eventBox = window->EventLetterbox();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
            router.Handle(event, app, eventBox);
        }
        Uint64 start = SDL_GetPerformanceCounter();
        double seconds = static_cast<double>(start - last) / static_cast<double>(frequency);
        last = start;
        app.Frame(seconds);
        router.AfterFrame(app);
        attachSound(false);
        if (sound) sound->Pump();
        if (app.QuitRequested()) break;

        int width = 0, height = 0;
        window->DrawableSize(width, height);
        notice.Show(app.GetWorld());
        painter.Draw(app, width, height);
        window->Present();
        if (!restPrepared) {
            if (!painter.Renderer->PrepareAll(error)) {
                std::cerr << "swapline: " << error << '\n';
                return Failed;
            }
            restPrepared = true;
        }

        // A hidden window does not wait for the display, and neither does a driver without vsync.
        bool away = (SDL_GetWindowFlags(window->Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        if (!window->HasVSync() || away) {
            double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
            double wait = 1.0 / fps - spent;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
    }
    router.ReleaseAll(app);
    // The scene ends before the sound and the window it uses.
    session.reset();
    return 0;
}

int RunScreenshot(const LaunchOptions& options, const BuildSettings& settings, std::istream& in,
                  std::ostream& out, std::ostream& err) {
    if (!options.Screenshot) {
        err << "swapline: the screenshot mode needs --screenshot FILE\n";
        return UsageError;
    }
    // A drawn game shows the effects that only a drawn frame has.
    kit::Cosmetics::Drawn = true;
    ScriptedSession started;
    if (std::optional<int> status = StartScriptedSession(options, settings, in, err, started)) return *status;
    GameSession& session = *started.Session;
    std::string error;

    // The GL context comes first: without one there is no picture, and nothing needs to be played.
    eng::sdl::WindowOptions windowOptions;
    windowOptions.Hidden = true;
    windowOptions.VSync = false;
    windowOptions.Width = 90;
    windowOptions.Height = 160;
    std::unique_ptr<eng::sdl::Window> window = eng::sdl::Window::Open(windowOptions, error);
    Painter painter;
    if (!window || !painter.Open(error)) {
        err << "swapline: " << error << '\n';
        return Failed;
    }
    const int width = static_cast<int>(eng::UiRect::CanvasWidth),
              height = static_cast<int>(eng::UiRect::CanvasHeight);
    std::unique_ptr<eng::sdl::OffscreenTarget> target =
        eng::sdl::OffscreenTarget::Create(width, height, error);
    if (!target) {
        err << "swapline: " << error << '\n';
        return Failed;
    }

    qa::GameDriver driver(session, options.Fps, FirstScene(session.App()));
    qa::Dump dump(session);
    qa::ScriptRunner runner(driver, dump, out, err);
    int status = runner.Run(started.Script);
    if (qa::Result ready = driver.EnsureScene(); !ready) {
        err << "swapline: " << ready.Error << '\n';
        return Failed;
    }

    target->Bind();
    painter.Draw(session.App(), width, height);
    std::vector<uint8_t> pixels;
    target->ReadPixels(pixels);
    eng::sdl::OffscreenTarget::BindWindow();
    if (const std::string& buildError = painter.Renderer->BuildError(); !buildError.empty()) {
        err << "swapline: " << buildError << '\n';
        return Failed;
    }
    if (!eng::sdl::PngWriter::Write(*options.Screenshot, width, height, pixels, error)) {
        err << "swapline: " << error << '\n';
        return Failed;
    }
    return status;
}

}  // namespace swapline
