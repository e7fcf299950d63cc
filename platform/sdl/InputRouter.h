#pragma once
// Turns the window's events into the engine's fingers, as a phone would report them:
// - touches are fingers (ids 1..MaxTouches, in order of arrival);
// - the left mouse button is finger 0;
// - a key of KeyBindings rests a finger on the button it names while the key is held, so Space
//   held on the speed button and a click elsewhere are two fingers, as on a phone;
// - typing goes to the focused input field (Backspace deletes, Enter and Escape leave the field);
// - losing the window's focus lifts every finger and, once a frame has seen them lift (see
//   AfterFrame), presses the single run's pause button if it is drawn and interactable, as a tap
//   on it would (press, release, click) but without a touch: the player did not touch the screen,
//   so nothing else (a swap) may take it for one. Lifting first matters: letting go of the speed
//   button resets what the pause sets (PlayerMovement.TouchIndex).
// Positions go through the letterbox: fingers on the bars outside the canvas are ignored.

#include <SDL_events.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/Math.h"
#include "platform/sdl/KeyBindings.h"
#include "platform/sdl/Letterbox.h"

namespace eng {
class Application;
class Button;
class InputField;
}  // namespace eng

namespace eng::sdl {

class InputRouter {
public:
    static constexpr int MouseFinger = 0;
    static constexpr int MaxTouches = 10;
    static constexpr int FirstKeyFinger = 20;
    static constexpr int FocusPressFinger = 60;  // the id the pause button sees

    // letterbox: the canvas in the window's event coordinates.
    void Handle(const SDL_Event& event, Application& app, const Letterbox& letterbox);
    // After each frame: the pause that a focus loss asked for.
    void AfterFrame(Application& app);
    // Lifts every finger this router put down (a scene change, the window going away).
    void ReleaseAll(Application& app);

private:
    void FingerDown(Application& app, int finger, Vec2 canvasPoint);
    void FingerUp(Application& app, int finger);
    void KeyDown(const SDL_KeyboardEvent& key, Application& app);
    void KeyUp(const SDL_KeyboardEvent& key, Application& app);
    void FocusLost(Application& app);
    int TouchFinger(SDL_FingerID id, bool allocate);

    bool mouseDown_ = false;
    std::array<SDL_FingerID, MaxTouches> touchIds_{};
    std::array<bool, MaxTouches> touchUsed_{};
    std::array<bool, 32> keyHeld_{};  // by index in the key table
    bool pauseAsked_ = false;
};

}  // namespace eng::sdl
