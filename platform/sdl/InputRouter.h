#pragma once
// Turns the window's events into the engine's fingers (FingerRouter says how): touches, the left
// mouse button (not the mouse that SDL makes up from a touch), the keys of KeyBindings, typed text,
// and the window's focus going away or the window being minimised, which lifts every finger and
// pauses the run. Positions are the window's event coordinates through the letterbox.

#include <SDL_events.h>

#include "platform/sdl/FingerRouter.h"
#include "platform/sdl/Letterbox.h"

namespace eng {
class Application;
}  // namespace eng

namespace eng::sdl {

class InputRouter {
public:
    static constexpr int MouseFinger = FingerRouter::MouseFinger;

    // letterbox: the canvas in the window's event coordinates.
    void Handle(const SDL_Event& event, Application& app, const Letterbox& letterbox);
    // After each frame: the pause that a focus loss asked for.
    void AfterFrame(Application& app) { fingers_.AfterFrame(app); }
    // Lifts every finger this router put down (a scene change, the window going away).
    void ReleaseAll(Application& app) { fingers_.ReleaseAll(app); }

private:
    FingerRouter fingers_;
};

}  // namespace eng::sdl
