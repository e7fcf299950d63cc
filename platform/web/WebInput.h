#pragma once
// Turns the page's events into the engine's fingers, as the desktop's InputRouter does its window's:
// - touches on the canvas are fingers (ids 1..MaxTouches, in order of arrival), several at once;
// - the left mouse button is finger 0;
// - the desktop's keys (platform/sdl/KeyBindings) rest a finger on the button they name while held;
// - typed characters go to the focused input field (Backspace deletes, Enter and Escape leave it);
// - the page turning hidden (another tab, the phone's home screen) lifts every finger and, once a
//   frame has seen them lift, presses the single run's pause button if it is drawn and
//   interactable, as leaving the window does on the desktop.
// Positions are the canvas element's CSS pixels through the letterbox: fingers on the bars are
// ignored. The handlers take the events (no scrolling, no zoom, no mouse events made up from touches).

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Math.h"
#include "platform/sdl/KeyBindings.h"
#include "platform/sdl/Letterbox.h"

namespace eng {
class Application;
class Button;
class InputField;
}  // namespace eng

namespace eng::web {

class WebInput {
public:
    static constexpr int MouseFinger = 0;
    static constexpr int MaxTouches = 10;
    static constexpr int FirstKeyFinger = 20;
    static constexpr int FocusPressFinger = 60;  // the id the pause button sees

    // Listens on the element named by the CSS selector (the canvas) and on the window.
    WebInput(Application& app, const char* canvasSelector);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // The canvas in the element's CSS pixels; set before each frame.
    void SetLetterbox(const sdl::Letterbox& letterbox) { box_ = letterbox; }
    // After each frame: the pause that hiding the page asked for.
    void AfterFrame();
    // Lifts every finger this router put down.
    void ReleaseAll();
    // The page went hidden (also called by the page's own visibility handler).
    void PageHidden();

    // The page's key code ("Space", "ArrowLeft", "KeyF", ...) as the key table's key; unknown: 0.
    static SDL_Scancode KeyFromCode(std::string_view code);

    // What the handlers do with the page's events.
    void TouchStart(long id, Vec2 cssPoint);
    void TouchMove(long id, Vec2 cssPoint);
    void TouchEnd(long id);
    void MouseDown(Vec2 cssPoint);
    void MouseMove(Vec2 cssPoint);
    void MouseUp();
    // True when the key meant something to the game (the page then keeps it from scrolling).
    bool KeyDown(std::string_view code, std::string_view text, bool repeat);
    bool KeyUp(std::string_view code);

private:
    void FingerDown(int finger, Vec2 canvasPoint);
    int TouchFinger(long id, bool allocate);

    Application& app_;
    const char* selector_;
    sdl::Letterbox box_;
    bool mouseDown_ = false;
    std::array<long, MaxTouches> touchIds_{};
    std::array<bool, MaxTouches> touchUsed_{};
    std::array<bool, 32> keyHeld_{};  // by index in the key table
    bool pauseAsked_ = false;
};

}  // namespace eng::web
