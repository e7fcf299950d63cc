#pragma once
// The game's window: portrait (9:16 to start with), resizable, with an OpenGL 3.3 core context and
// vsync. The canvas keeps its 1080x1920 reference inside it and letterboxes (see Letterbox).
//
// Hidden windows serve the screenshot mode and the benchmark: they only hold the GL context.
// Without a display (no X11 or Wayland) a hidden window falls back to SDL's offscreen video driver;
// a shown one cannot open.

#include <memory>
#include <string>

#include "platform/sdl/Letterbox.h"

struct SDL_Window;

namespace eng::sdl {

struct WindowOptions {
    std::string Title = "Swapline";
    int Width = 540;
    int Height = 960;
    bool Fullscreen = false;
    bool Hidden = false;
    bool VSync = true;
};

class Window {
public:
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    // The canvas in event coordinates (window points), for input.
    Letterbox EventLetterbox() const;
    // The drawable size in pixels (larger than the window's points on high-density screens).
    void DrawableSize(int& width, int& height) const;
    void Present();
    bool HasVSync() const { return vsync_; }
    const std::string& VideoDriver() const { return driver_; }
    std::string GlDescription() const;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    std::string driver_;
};

}  // namespace eng::sdl
