#include "platform/sdl/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>

// The folder of Mesa's drivers on the machine the game was built for (CMakeLists.txt).
#ifndef SWAPLINE_GL_DRIVER_DIR
#define SWAPLINE_GL_DRIVER_DIR ""
#endif

namespace eng::sdl {

namespace {

bool HaveDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && x11[0]) || (wayland && wayland[0]);
}

// SDL connects to the session's D-Bus as its first subsystem starts (for input methods and to keep
// the screen saver away). With no session bus named in the environment and none at the runtime
// folder's usual socket, libdbus asks dbus-launch to find or start one, forking the whole game to
// run it; when there is no dbus-launch on the PATH that can only fail, after a fork and a dozen
// execs. Then the bus is named as disabled for the moment SDL looks, which fails at once with the
// same outcome, and the environment is put back for the programs the game starts (a browser for a
// link may well find a bus of its own). Changing the environment is safe only while no other thread
// reads it: the window opens before the sound device's thread and the driver's preload start, and
// the menu music's synthesis beside it reads nothing of it.
class NoSessionBus {
public:
    NoSessionBus() {
        // libdbus runs dbus-launch from its own folder before looking on the PATH.
        if (HasEnv("DBUS_SESSION_BUS_ADDRESS") || RuntimeBusExists() ||
            access("/usr/bin/dbus-launch", X_OK) == 0 || OnPath("dbus-launch"))
            return;
        set_ = setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0) == 0;
    }
    ~NoSessionBus() {
        if (set_) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    NoSessionBus(const NoSessionBus&) = delete;
    NoSessionBus& operator=(const NoSessionBus&) = delete;

private:
    static bool HasEnv(const char* name) {
        const char* value = std::getenv(name);
        return value && value[0];
    }
    static bool RuntimeBusExists() {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !runtime[0]) return false;
        struct stat info {};
        return stat((std::string(runtime) + "/bus").c_str(), &info) == 0;
    }
    static bool OnPath(std::string_view program) {
        const char* path = std::getenv("PATH");
        std::string_view folders = path ? path : "/usr/bin:/bin";
        while (!folders.empty()) {
            const size_t end = std::min(folders.find(':'), folders.size());
            std::string candidate(folders.substr(0, end));
            candidate.append("/").append(program);
            if (access(candidate.c_str(), X_OK) == 0) return true;
            folders.remove_prefix(std::min(end + 1, folders.size()));
        }
        return false;
    }

    bool set_ = false;
};

// Mesa's driver is the slowest part of a window's start: its file and the LLVM it links (tens of
// megabytes, some 25 ms of loading and relocating on the reference machine) load only when the
// first GL window is made, after SDL has connected to the display. Loading the same file on a
// thread while SDL starts its video makes the driver's own later load find it in place. The loader
// takes one lock for every load, so this starts after SDL's own (D-Bus) and ends before GL's. A
// machine whose GL comes from elsewhere keeps a library it does not use, loaded beside the start.
class DriverPreload {
public:
    DriverPreload() {
        const std::string file = DriverFile();
        if (file.empty()) return;
        thread_ = std::thread([file] {
            // Kept loaded for the life of the program, as GL keeps it once it is there.
            dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
        });
    }
    ~DriverPreload() { Wait(); }
    DriverPreload(const DriverPreload&) = delete;
    DriverPreload& operator=(const DriverPreload&) = delete;

    void Wait() {
        if (thread_.joinable()) thread_.join();
    }

private:
    // Mesa looks in LIBGL_DRIVERS_PATH first, then in the folder it was built for. It builds all its
    // drivers into one file that each driver's name links to, so the software rasteriser's name
    // loads the file that a GPU's driver would load as well.
    static std::string DriverFile() {
        std::string folder;
        if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path && path[0]) {
            folder = std::string_view(path).substr(0, std::string_view(path).find(':'));
        } else {
            folder = SWAPLINE_GL_DRIVER_DIR;
        }
        if (folder.empty()) return {};
        std::string file = folder + "/swrast_dri.so";
        return access(file.c_str(), R_OK) == 0 ? file : std::string();
    }

    std::thread thread_;
};

void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (!HaveDisplay()) {
        // SDL would fall back on its offscreen driver and play to nobody; only a hidden window,
        // which is there for its GL context, may do that.
        if (!options.Hidden) {
            error =
                "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                "--headless plays without one";
            return nullptr;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // A touch is a finger, and the mouse is another: neither should pretend to be the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Leaving the window must not minimise a fullscreen game behind the player's back.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Events first, which brings up SDL's D-Bus connection; then the GL driver loads beside the
    // video's start (the display connection, the keyboard and input method, the screens).
    {
        NoSessionBus noBus;
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start SDL's events: ") + SDL_GetError();
            return nullptr;
        }
    }
    DriverPreload driver;
    const bool videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    driver.Wait();
    // The video holds the events from here on, and the window's end lets both go.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (!videoStarted) {
        error = std::string("cannot open the display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    window->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";

    RequestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.Fullscreen && !options.Hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int width = std::clamp(options.Width, 90, 8192), height = std::clamp(options.Height, 160, 8192);
    window->window_ = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       width, height, flags);
    if (!window->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_, 90, 160);
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed; this driver offers " + window->GlDescription();
        return nullptr;
    }
    // Adaptive vsync when offered, plain vsync otherwise; the frame loop caps itself without either.
    window->vsync_ = options.VSync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!options.VSync) SDL_GL_SetSwapInterval(0);
    return window;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Letterbox Window::EventLetterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox(w, h);
}

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void Window::Present() { SDL_GL_SwapWindow(window_); }

std::string Window::GlDescription() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
}

}  // namespace eng::sdl
