#pragma once
// The fingers a front end puts on the engine, as a phone would report them, whatever the events
// come from (the desktop's window, the browser's page):
// - touches are fingers (ids 1..MaxTouches, in order of arrival), several at once;
// - the left mouse button is finger 0;
// - a key of KeyBindings rests a finger on the button it names while the key is held, so Space
//   held on the speed button and a click elsewhere are two fingers, as on a phone;
// - while an input field has the focus, keys edit it (Backspace deletes, Enter and Escape leave
//   the field) and typed text goes into it; keys are letters then, not fingers;
// - losing the player's attention (the window's focus, the page turning hidden) lifts every finger
//   and, once a frame has seen them lift (see AfterFrame), presses the single run's pause button if
//   it is drawn and interactable, as a tap on it would (press, release, click) but without a
//   touch: the player did not touch the screen, so nothing else (a swap) may take it for one.
//   Lifting first matters: letting go of the speed button resets what the pause sets
//   (PlayerMovement.TouchIndex).
// Points come in the front end's own coordinates and go through the letterbox: fingers on the
// bars outside the canvas are ignored.

#include <SDL_scancode.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Math.h"
#include "platform/sdl/Letterbox.h"

namespace eng {
class Application;
}  // namespace eng

namespace eng::sdl {

class FingerRouter {
public:
    static constexpr int MouseFinger = 0;
    static constexpr int MaxTouches = 10;
    static constexpr int FirstKeyFinger = 20;
    static constexpr int FocusPressFinger = 60;  // the id the pause button sees

    void MouseDown(Application& app, const Letterbox& box, Vec2 point);
    void MouseMove(Application& app, const Letterbox& box, Vec2 point);
    void MouseUp(Application& app);

    // id: the front end's own name of the touch, as long as it stays down.
    void TouchStart(Application& app, const Letterbox& box, std::int64_t id, Vec2 point);
    void TouchMove(Application& app, const Letterbox& box, std::int64_t id, Vec2 point);
    void TouchEnd(Application& app, std::int64_t id);
    // The system took the touch back (a gesture of its own, an incoming call): the finger lifts
    // away from everything, so no button it rests on is pressed.
    void TouchCancel(Application& app, std::int64_t id);

    // typed: the text the key types, for a front end that reports it with the key (else TypeText).
    // True when the key meant something to the game (a page then keeps it from scrolling).
    bool KeyDown(Application& app, SDL_Scancode key, bool repeat, std::string_view typed = {});
    bool KeyUp(Application& app, SDL_Scancode key);
    // Text typed apart from its keys: into the focused field, if any.
    void TypeText(Application& app, std::string_view text);

    // The player looked away: every finger lifts, and the next AfterFrame pauses the run.
    void AttentionLost(Application& app);
    // After each frame: the pause that AttentionLost asked for.
    void AfterFrame(Application& app);
    // Lifts every finger this router put down (a scene change, the window going away).
    void ReleaseAll(Application& app);

private:
    void FingerDown(Application& app, int finger, Vec2 canvasPoint);
    int TouchFinger(std::int64_t id, bool allocate);

    bool mouseDown_ = false;
    std::array<std::int64_t, MaxTouches> touchIds_{};
    std::array<bool, MaxTouches> touchUsed_{};
    std::array<bool, 32> keyHeld_{};  // by index in the key table
    bool pauseAsked_ = false;
};

}  // namespace eng::sdl
