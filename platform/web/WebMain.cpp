// The browser version's entry. The page (web/page.js) mounts the saved progress from IndexedDB
// before this runs, then:
// - normally, main opens WebGL 2 on the page's canvas and plays the game from its menu, one engine
//   frame per animation frame of the browser; the frame loop never blocks;
// - with the page option ?bot (and &seed=N), the computer player of the QA runner plays the single
//   run on a store of its own, one of its frames for each animation frame (&steps=N: N of them, so
//   that a long soak covers many runs), for the browser benchmark;
// - with the page option ?qa, main starts nothing, and the page runs QA scripts through
//   swapline_run_script, each on a fresh session as `swapline --headless --script` does.
// A site may carry settings.toml beside index.html (the settings file of the desktop: the store link,
// the ads' keys, the gift codes' key); page.js puts it at /settings.toml before main runs.
// The functions below marked for the page are what tests, the benchmark and page.js call.

#include <emscripten.h>
#include <emscripten/heap.h>
#include <GLES3/gl3.h>
#include <emscripten/html5.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "app/core/GameSession.h"
#include "app/core/LocalAds.h"
#include "app/qa/Bot.h"
#include "app/qa/Dump.h"
#include "app/qa/GameDriver.h"
#include "app/qa/Script.h"
#include "app/qa/ScriptRunner.h"
#include "app/swapline/StoreNotice.h"
#include "platform/Clock.h"
#include "platform/Haptics.h"
#include "platform/LateAudioOutput.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ads/LocalRewardedVideoService.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/web/FrameStats.h"
#include "platform/sdl/UiReach.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiSystem.h"
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebGiftCodes.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebLinkOpener.h"
#include "platform/web/WebTextCache.h"
#include "save/BuildSettings.h"
#include "scenes/SceneKit.h"

// clang-format off
EM_JS(int, swapline_page_wants_qa, (), {
    return Module.swaplinePage && Module.swaplinePage.qa ? 1 : 0;
});
// The seed of the computer player's run, or -1 for the player's own game.
EM_JS(double, swapline_page_bot_seed, (), {
    return Module.swaplinePage && Module.swaplinePage.botSeed >= 0 ? Module.swaplinePage.botSeed : -1;
});
// How many of its frames the computer player plays for each frame drawn (&steps=N, default 1).
EM_JS(int, swapline_page_bot_steps, (), {
    const steps = Module.swaplinePage ? Math.floor(Module.swaplinePage.botSteps) : 1;
    return steps >= 1 && steps <= 100 ? steps : 1;
});
// Whether the saved progress was loaded from IndexedDB into the save folder.
EM_JS(int, swapline_store_loaded, (), {
    return Module.swaplineStore && Module.swaplineStore.ok ? 1 : 0;
});
EM_JS(void, swapline_store_flush, (), {
    if (Module.swaplineStore) Module.swaplineStore.flush();
});
EM_JS(void, swapline_page_started, (int ok, const char* problem), {
    if (Module.swaplinePage) Module.swaplinePage.started(ok !== 0, UTF8ToString(problem));
});
EM_JS(void, swapline_page_first_frame, (), {
    if (Module.swaplinePage) Module.swaplinePage.firstFrame();
});
// Something went wrong after the start: the page says so and offers to reload.
EM_JS(void, swapline_page_failed, (const char* problem), {
    if (Module.swaplinePage) Module.swaplinePage.failed(UTF8ToString(problem));
});
// The game's text field took or lost the focus: the page's own input follows, for the keyboard.
EM_JS(void, swapline_page_field_focus, (int focused, const char* text), {
    if (Module.swaplinePage) Module.swaplinePage.keyboard.focusChanged(focused !== 0, UTF8ToString(text));
});
// Whether the page has made its audio context (on the first touch or key).
EM_JS(int, swapline_audio_ready, (), {
    return Module.swaplineAudio && Module.swaplineAudio.context ? 1 : 0;
});
// The phone's motor, where the browser has one (the desktop's rumble).
EM_JS(void, swapline_vibrate, (int milliseconds), {
    if (navigator.vibrate) { try { navigator.vibrate(milliseconds); } catch (e) {} }
});
// clang-format on

namespace {

using namespace swapline;

constexpr const char* CanvasSelector = "#canvas";
// The folder IndexedDB stands behind (page.js mounts it; when it cannot, a file stands there
// instead, so that the store cannot open and the game plays on in memory and says so).
constexpr const char* SaveFolder = "/save";
constexpr const char* SettingsFile = "/settings.toml";
// A page the browser stopped drawing (hidden, asleep) must not come back as one long frame.
constexpr double LongestFrameSeconds = 0.25;
// The framebuffer holds at most the canvas's own pixels: finer screens are scaled up by the page,
// which costs less than drawing every device pixel of a large phone.
constexpr double MostPixels = 1080.0 * 1920.0;

struct Game {
    explicit Game(const BuildSettings& settings) : Settings(settings), Ads(LocalAds(settings.Ads)) {}
    BuildSettings Settings;
    eng::web::WebAudioOutput Sound;
    // The game plays into this until the page has its audio context: what started before (the
    // menu's music) then starts where it has got to, as the desktop's late sound device does.
    eng::LateAudioOutput LateSound;
    eng::web::WebLinkOpener Links;
    eng::web::WebGiftCodes GiftCodes;
    eng::LocalRewardedVideoService Ads;
    std::unique_ptr<GameSession> Session;
    std::unique_ptr<eng::sdl::Renderer> Renderer;
    std::unique_ptr<eng::web::WebTextCache> Texts;
    std::unique_ptr<eng::web::WebInput> Input;
    std::unique_ptr<StoreNotice> Notice;
    std::unique_ptr<qa::Dump> Dump;
    std::unique_ptr<qa::GameDriver> Driver;  // the computer player's, with ?bot
    std::unique_ptr<qa::Bot> Bot;
    uint64_t BotSeed = 0;
    int BotSteps = 1;
    int BotRuns = 0;  // the runs the computer player has finished
    eng::web::FrameStats Stats;
    double Last = 0;
    int FramebufferWidth = 0, FramebufferHeight = 0;
    eng::sdl::Letterbox CssBox;  // the canvas in the element's CSS pixels, as of the last frame
    bool FirstDrawn = false;
    bool FieldFocused = false;  // as the page was last told
    std::string FieldText;      // the focused field's text, as the page was last told
    bool ContextLost = false;  // the browser took the WebGL context; nothing is drawn until it is back
    int ContextRestores = 0;
};

// The page's one game; it lives as long as the page.
Game* game = nullptr;
std::string reply;  // what the last call from the page returned

void Fail(const std::string& why) {
    eng::Log::Write("The game cannot start: " + why);
    swapline_page_started(0, why.c_str());
}

void FrameSteps() {
    Game& g = *game;
    eng::Application& app = g.Session->App();
    const double start = emscripten_get_now();
    const double seconds = std::clamp((start - g.Last) / 1000.0, 0.0, LongestFrameSeconds);
    g.Last = start;

    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(CanvasSelector, &cssWidth, &cssHeight);
    g.CssBox = eng::sdl::Letterbox(static_cast<int>(std::lround(cssWidth)),
                                   static_cast<int>(std::lround(cssHeight)));
    g.Input->SetLetterbox(g.CssBox);
    if (g.Bot) {
        // The computer player's steps run the frames themselves, at the driver's fixed 1/60 s.
        for (int step = 0; step < g.BotSteps && g.Bot; ++step) {
            int64_t framesRun = 0;
            if (qa::Result played = g.Bot->Step(1, framesRun); !played) {
                eng::Log::Write("The computer player stopped: " + played.Error);
                g.Bot.reset();
            } else if (app.GetWorld().Find("GameoverPanel")) {
                // Its run is over (the results show): the next one, with the next seed, as
                // `swapline --headless --bot --runs N` plays them.
                ++g.BotRuns;
                g.Bot.reset();
                g.Session->LoadSceneNow("Level 1");
                g.Bot =
                    std::make_unique<qa::Bot>(*g.Driver, 1.0, g.BotSeed + static_cast<uint64_t>(g.BotRuns));
            }
        }
    } else {
        app.Frame(seconds);
    }
    g.Input->AfterFrame();
    const eng::InputField* field = eng::sdl::FocusedField(app);
    if ((field != nullptr) != g.FieldFocused || (field && field->Text() != g.FieldText)) {
        g.FieldFocused = field != nullptr;
        g.FieldText = field ? field->Text() : std::string();
        swapline_page_field_focus(g.FieldFocused ? 1 : 0, g.FieldText.c_str());
    }
    if (!g.LateSound.Attached() && swapline_audio_ready()) g.LateSound.Attach(&g.Sound);
    const double logicEnd = emscripten_get_now();
    if (g.ContextLost) {
        swapline_store_flush();
        return;
    }

    double ratio = emscripten_get_device_pixel_ratio();
    if (!(ratio > 0)) ratio = 1;
    double pixels = cssWidth * cssHeight * ratio * ratio;
    if (pixels > MostPixels) ratio *= std::sqrt(MostPixels / pixels);
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (width != g.FramebufferWidth || height != g.FramebufferHeight) {
        emscripten_set_canvas_element_size(CanvasSelector, width, height);
        g.FramebufferWidth = width;
        g.FramebufferHeight = height;
    }
    g.Notice->Show(app.GetWorld());
    g.Renderer->Draw(app.GetWorld(), width, height, g.Texts.get(), app.Timing().Real);
    g.Texts->EndFrame();
    g.Stats.Add(logicEnd - start, emscripten_get_now() - logicEnd);

    if (!g.FirstDrawn) {
        g.FirstDrawn = true;
        swapline_page_first_frame();
        // The programs the first frame did not need (the menu's shows no scene) are built once it is
        // up; a browser that cannot build them says so instead of showing runs with no world.
        std::string error;
        if (!g.Renderer->PrepareAll(error)) {
            Fail(error);
            emscripten_cancel_main_loop();
            return;
        }
    }
    // What the frame saved goes to IndexedDB now, not at some later moment a reload could miss.
    swapline_store_flush();
}

// A failure inside a frame stops the game with the reason on the page, not a frozen picture.
void Frame() {
    try {
        FrameSteps();
    } catch (const std::exception& e) {
        emscripten_cancel_main_loop();
        eng::Log::Write(std::string("The game stopped: ") + e.what());
        swapline_page_failed(e.what());
    } catch (...) {
        emscripten_cancel_main_loop();
        eng::Log::Write("The game stopped");
        swapline_page_failed("an unknown error");
    }
}

// The drawing side: renderer and texts, both in the WebGL context.
bool OpenPainter(Game& g, std::string& error) {
    g.Renderer = eng::sdl::Renderer::Create(eng::sdl::GlDialect::Es30, error);
    if (g.Renderer) g.Texts = eng::web::WebTextCache::Open(error);
    return g.Renderer && g.Texts;
}

// The browser may take the WebGL context at any time (a GPU reset, memory pressure on a phone):
// the game pauses as when the page is hidden and draws nothing until the context is back; then
// every GL resource is made again and the game goes on.
EM_BOOL OnContextLost(int, const void*, void*) {
    Game& g = *game;
    g.ContextLost = true;
    if (g.Input) g.Input->PageHidden();
    eng::Log::Write("The browser took the drawing context; the game waits for it");
    return EM_TRUE;  // asks the browser to give it back
}

EM_BOOL OnContextRestored(int, const void*, void*) {
    Game& g = *game;
    // What the old context held is gone with it; the new renderer and texts start afresh.
    g.Texts.reset();
    g.Renderer.reset();
    // Freeing what belonged to the old context is an error of the new one; it says nothing here.
    while (glGetError() != GL_NO_ERROR) {
    }
    std::string error;
    if (!OpenPainter(g, error) || !g.Renderer->PrepareAll(error)) {
        emscripten_cancel_main_loop();
        Fail(error);
        return EM_TRUE;
    }
    g.FramebufferWidth = g.FramebufferHeight = 0;  // sets the canvas's size again
    g.ContextLost = false;
    ++g.ContextRestores;
    eng::Log::Write("The drawing context is back");
    return EM_TRUE;
}

bool StartGame(double botSeed, const BuildSettings& settings) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(CanvasSelector, &attributes);
    if (context <= 0) {
        Fail("this browser offers no WebGL 2");
        return false;
    }
    emscripten_webgl_make_context_current(context);

    game = new Game(settings);
    std::string error;
    if (!OpenPainter(*game, error)) {
        Fail(error);
        return false;
    }
    emscripten_set_webglcontextlost_callback(CanvasSelector, nullptr, EM_FALSE, OnContextLost);
    emscripten_set_webglcontextrestored_callback(CanvasSelector, nullptr, EM_FALSE, OnContextRestored);
    // A drawn game shows the effects that only a drawn frame has, as the window does, and the
    // phone's motor gives the game's short vibrations. A page cannot close itself: no Exit.
    kit::Cosmetics::Drawn = true;
    kit::Quitting::Offered = false;
    // The site's server checks gift codes where the settings carry no key (a site never should).
    RemoteGiftCodes::Install(&game->GiftCodes);
    eng::Haptics::SetMotor([](float seconds) {
        swapline_vibrate(static_cast<int>(std::lround(std::clamp(seconds, 0.0f, 5.0f) * 1000)));
    });

    const bool bot = botSeed >= 0;
    SessionConfig config;
    // The computer player's progress is not the player's: it gets a fresh temporary store.
    if (!bot) config.DataDir = SaveFolder;
    if (bot) config.Seed = static_cast<uint64_t>(botSeed);
    config.Settings = game->Settings;
    config.Sound = &game->LateSound;
    config.Links = &game->Links;
    config.Ads = &game->Ads;
    config.FirstScene.clear();
    game->Session = GameSession::Create(config, error);
    if (!game->Session || !game->Session->LoadSceneNow(bot ? "Level 1" : "Menu", &error)) {
        Fail(error);
        return false;
    }
    game->Notice = std::make_unique<StoreNotice>(game->Session->StoreNotice());
    game->Input = std::make_unique<eng::web::WebInput>(game->Session->App(), CanvasSelector);
    game->Dump = std::make_unique<qa::Dump>(*game->Session);
    if (bot) {
        game->Driver = std::make_unique<qa::GameDriver>(*game->Session, 60, "Level 1");
        game->BotSeed = config.Seed;
        game->BotSteps = swapline_page_bot_steps();
        game->Bot = std::make_unique<qa::Bot>(*game->Driver, 1.0, config.Seed);
    }
    game->Last = emscripten_get_now();
    swapline_page_started(1, game->Session->StoreProblem().c_str());
    emscripten_set_main_loop(Frame, 0, EM_FALSE);
    return true;
}

std::string JsonReply(int status, const std::string& out, const std::string& err) {
    qa::Json json;
    json["status"] = status;
    json["out"] = out;
    json["err"] = err;
    return qa::Dump::ToLine(json);
}

}  // namespace

extern "C" {

// For the page: the live game's state dump (as the QA runner's `dump` prints it), one JSON line;
// "null" while no game plays.
EMSCRIPTEN_KEEPALIVE const char* swapline_state() {
    reply = game && game->Dump ? game->Dump->TakeLine() : "null";
    return reply.c_str();
}

// For the page: runs a QA script on a fresh session, as `swapline --headless --script FILE --seed
// SEED [--now NOW]` does, and answers {"status": exit status, "out": the dump lines, "err": the
// failures}. Only on a page opened with ?qa: a second session would share the live game's
// class-wide fields and store.
EMSCRIPTEN_KEEPALIVE const char* swapline_run_script(const char* text, double seed, const char* now) {
    constexpr int UsageError = 2;
    if (game) {
        reply =
            JsonReply(UsageError, "", "swapline: the page plays the game; open it with ?qa to run scripts\n");
        return reply.c_str();
    }
    SessionConfig config;
    config.Seed = static_cast<uint64_t>(seed);
    if (now && now[0]) {
        config.Now = eng::ParseStamp(now);
        if (!config.Now) {
            reply =
                JsonReply(UsageError, "",
                          std::string("swapline: --now needs a date stamp \"MM/dd/yyyy HH:mm:ss\", not \"") +
                              now + "\"\n");
            return reply.c_str();
        }
    }
    eng::ScriptedRewardedVideoService ads;
    config.Ads = &ads;
    config.FirstScene.clear();
    std::string error;
    std::unique_ptr<GameSession> session = GameSession::Create(config, error);
    if (!session) {
        reply = JsonReply(UsageError, "", "swapline: " + error + "\n");
        return reply.c_str();
    }
    std::ostringstream out, err;
    const qa::Script script = qa::ParseScript(text ? text : "", qa::CheckAgainst(*session));
    int status = UsageError;
    if (!script.Ok()) {
        for (const std::string& line : script.Errors) err << "the script: " << line << '\n';
    } else {
        qa::GameDriver driver(*session, 60, "Menu");
        qa::Dump dump(*session);
        qa::ScriptRunner runner(driver, dump, out, err);
        status = runner.Run(script);
    }
    reply = JsonReply(status, out.str(), err.str());
    return reply.c_str();
}

// For tests, which touch the screen where a player would: the drawn button (or, with no such button,
// the drawn UI element) of that object name as {"x","y","width","height"} in the canvas element's
// CSS pixels; "null" when none is drawn.
EMSCRIPTEN_KEEPALIVE const char* swapline_button_rect(const char* name) {
    reply = "null";
    if (!game || !name) return reply.c_str();
    const eng::UiRect* found = nullptr;
    for (eng::Component* component : game->Session->App().GetWorld().ComponentsInOrder()) {
        const bool button = dynamic_cast<eng::Button*>(component) != nullptr;
        if (!button && !dynamic_cast<eng::UiRect*>(component)) continue;
        if (component->Owner().Name() != name || !eng::IsDrawn(component->Owner())) continue;
        const auto* rect = component->Owner().Get<eng::UiRect>();
        if (!rect) continue;
        found = rect;
        if (button) break;
    }
    if (!found) return reply.c_str();
    const eng::Rect canvasRect = found->CanvasRect();
    const eng::Vec2 topLeft = game->CssBox.ToWindow({canvasRect.X, canvasRect.Y});
    const float scale = game->CssBox.Scale();
    qa::Json json;
    json["x"] = topLeft.x;
    json["y"] = topLeft.y;
    json["width"] = canvasRect.Width * scale;
    json["height"] = canvasRect.Height * scale;
    reply = qa::Dump::ToLine(json);
    return reply.c_str();
}

// For tests: the world position [x, y, z] of the shown object of that name; "null" when none.
EMSCRIPTEN_KEEPALIVE const char* swapline_object_position(const char* name) {
    reply = "null";
    eng::Object* object = game && name ? game->Session->App().GetWorld().Find(name) : nullptr;
    if (!object) return reply.c_str();
    const eng::Vec3 position = object->Position();
    reply = qa::Dump::ToLine(qa::Json::array({position.x, position.y, position.z}));
    return reply.c_str();
}

// For the page: the server's answer to a gift code the shop asked about (WebGiftCodes).
EMSCRIPTEN_KEEPALIVE void swapline_gift_code_answer(const char* code, const char* verdict, int grant) {
    if (game && code && verdict) game->GiftCodes.Answered(code, verdict, grant);
}

// For the page: what its text input holds now, for the focused field (filtered as typing is).
EMSCRIPTEN_KEEPALIVE void swapline_type_text(const char* text) {
    if (!game || !text) return;
    if (eng::InputField* field = eng::sdl::FocusedField(game->Session->App()))
        if (field->Text() != text) field->SetTextFromUser(text);
}

// For the page: the on-screen keyboard closed; the field lets go.
EMSCRIPTEN_KEEPALIVE void swapline_end_typing() {
    if (game) eng::sdl::UnfocusFields(game->Session->App());
}

// For the page: whether a text field is drawn at that point (CSS pixels of the canvas), so that a
// touch there opens the keyboard while it is still the touch's own moment.
EMSCRIPTEN_KEEPALIVE int swapline_field_at(double x, double y) {
    if (!game) return 0;
    eng::Application& app = game->Session->App();
    const eng::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    if (!game->CssBox.OnCanvas(point)) return 0;
    eng::UiRect* hit = app.Ui().HitTest(app.GetWorld(), game->CssBox.ToCanvas(point));
    return hit && hit->Owner().Get<eng::InputField>() ? 1 : 0;
}

// For the benchmark: the frame costs since the last reset, as FrameStats::Json.
EMSCRIPTEN_KEEPALIVE const char* swapline_frame_stats() {
    reply = game ? game->Stats.Json() : "null";
    return reply.c_str();
}

EMSCRIPTEN_KEEPALIVE void swapline_reset_frame_stats() {
    if (game) game->Stats.Reset();
}

// For the benchmark: {"memory": bytes of the wasm memory, "top": the heap's end (sbrk), "inUse":
// bytes the allocator has handed out, "botRuns": runs the computer player has finished,
// "gameSeconds": the game time since the page started, "contextRestores": how often the game made its
// drawing anew on a WebGL context the browser gave back}.
EMSCRIPTEN_KEEPALIVE const char* swapline_memory() {
    const struct mallinfo info = mallinfo();
    qa::Json json;
    json["memory"] = static_cast<double>(emscripten_get_heap_size());
    json["top"] = static_cast<double>(reinterpret_cast<uintptr_t>(sbrk(0)));
    json["inUse"] = static_cast<double>(info.uordblks);
    json["botRuns"] = game ? game->BotRuns : 0;
    json["gameSeconds"] = game ? game->Session->App().Timing().Game : 0.0;
    json["contextRestores"] = game ? game->ContextRestores : 0;
    reply = qa::Dump::ToLine(json);
    return reply.c_str();
}

}  // extern "C"

int main() {
    eng::Log::SetEcho(true);
    if (swapline_page_wants_qa()) {
        swapline_page_started(1, "");
        return 0;
    }
    if (!swapline_store_loaded()) eng::Log::Write("The browser keeps no saved progress for this page");
    BuildSettings settings;
    if (FILE* file = std::fopen(SettingsFile, "rb")) {
        std::fclose(file);
        SettingsResult loaded = LoadBuildSettingsFile(SettingsFile);
        if (!loaded) {
            // As on the desktop, settings that cannot be used stop the start, naming the problem.
            Fail("the settings cannot be used: " + loaded.Error);
            return 0;
        }
        settings = *loaded.Settings;
    }
    StartGame(swapline_page_bot_seed(), settings);
    return 0;
}
