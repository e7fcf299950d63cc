#pragma once
// Turns the page's events into the engine's fingers, as the desktop's InputRouter does its window's
// (FingerRouter says how): touches on the canvas, the left mouse button, the desktop's keys
// (platform/sdl/KeyBindings), typed characters (while the page's own text input has the focus, keys
// are its: it feeds the game's field, see page.js), and the page turning hidden (another tab, the
// phone's home screen), which lifts every finger and pauses the run as leaving the window does on
// the desktop. Positions are the canvas element's CSS pixels through the letterbox. The handlers
// take the events (no scrolling, no zoom, no mouse events made up from touches).

#include <SDL_scancode.h>

#include <string_view>

#include "platform/Math.h"
#include "platform/sdl/FingerRouter.h"
#include "platform/sdl/Letterbox.h"

namespace eng {
class Application;
}  // namespace eng

namespace eng::web {

class WebInput {
public:
    // Listens on the element named by the CSS selector (the canvas) and on the window.
    WebInput(Application& app, const char* canvasSelector);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // The canvas in the element's CSS pixels; set before each frame.
    void SetLetterbox(const sdl::Letterbox& letterbox) { box_ = letterbox; }
    // After each frame: the pause that hiding the page asked for.
    void AfterFrame() { fingers_.AfterFrame(app_); }
    // Lifts every finger this router put down.
    void ReleaseAll() { fingers_.ReleaseAll(app_); }
    // The page went hidden (also called by the page's own visibility handler).
    void PageHidden() { fingers_.AttentionLost(app_); }

    // The page's key code ("Space", "ArrowLeft", "KeyF", ...) as the key table's key; unknown: 0.
    static SDL_Scancode KeyFromCode(std::string_view code);

    // What the handlers do with the page's events.
    void TouchStart(long id, Vec2 cssPoint) { fingers_.TouchStart(app_, box_, id, cssPoint); }
    void TouchMove(long id, Vec2 cssPoint) { fingers_.TouchMove(app_, box_, id, cssPoint); }
    void TouchEnd(long id) { fingers_.TouchEnd(app_, id); }
    // A touch the system cancelled presses nothing.
    void TouchCancel(long id) { fingers_.TouchCancel(app_, id); }
    void MouseDown(Vec2 cssPoint) { fingers_.MouseDown(app_, box_, cssPoint); }
    void MouseMove(Vec2 cssPoint) { fingers_.MouseMove(app_, box_, cssPoint); }
    void MouseUp() { fingers_.MouseUp(app_); }
    // True when the key meant something to the game (the page then keeps it from scrolling).
    bool KeyDown(std::string_view code, std::string_view text, bool repeat);
    bool KeyUp(std::string_view code);

private:
    Application& app_;
    const char* selector_;
    sdl::Letterbox box_;
    sdl::FingerRouter fingers_;
};

}  // namespace eng::web
