/*
 * Sorts SDL events by type and hands each to the matching FingerRouter call, which keeps all the
 * state. Mouse positions pass on as they come, touch positions are first scaled to the window, and
 * key presses and typed text travel as separate events.
 */
#include "platform/sdl/InputRouter.h"

namespace eng::sdl {

void InputRouter::Handle(const SDL_Event& event, Application& app, const Letterbox& box) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can report a touch as a mouse press as well; letting that through would put down
            // two fingers for one touch.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONUP) {
                fingers_.MouseUp(app);
            } else {
                fingers_.MouseDown(app, box,
                                   {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            fingers_.MouseMove(app, box, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_FINGERDOWN:
            // SDL gives touch positions as fractions of the window: 0.5 in a window 800 wide
            // becomes 400.
            fingers_.TouchStart(app, box, event.tfinger.fingerId,
                                {event.tfinger.x * box.WindowWidth(), event.tfinger.y * box.WindowHeight()});
            break;
        case SDL_FINGERMOTION:
            fingers_.TouchMove(app, box, event.tfinger.fingerId,
                               {event.tfinger.x * box.WindowWidth(), event.tfinger.y * box.WindowHeight()});
            break;
        case SDL_FINGERUP:
            fingers_.TouchEnd(app, event.tfinger.fingerId);
            break;
        case SDL_KEYDOWN:
            // No text is passed along, because it arrives in SDL_TEXTINPUT; giving it here too
            // would type each letter twice.
            fingers_.KeyDown(app, event.key.keysym.scancode, event.key.repeat != 0);
            break;
        case SDL_KEYUP:
            fingers_.KeyUp(app, event.key.keysym.scancode);
            break;
        case SDL_TEXTINPUT:
            fingers_.TypeText(app, event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                fingers_.AttentionLost(app);
            break;
        default:
            break;
    }
}

}  // namespace eng::sdl
