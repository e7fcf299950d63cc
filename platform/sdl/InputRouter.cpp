#include "platform/sdl/InputRouter.h"

#include <string>

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/sdl/UiReach.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRect.h"

namespace eng::sdl {

void InputRouter::FingerDown(Application& app, int finger, Vec2 p) {
    // The UI system focuses the field under the finger in the next frame; every other loses it.
    UnfocusFields(app);
    app.GetInput().FingerDown(finger, p);
}

void InputRouter::FingerUp(Application& app, int finger) { app.GetInput().FingerUp(finger); }

int InputRouter::TouchFinger(SDL_FingerID id, bool allocate) {
    for (int i = 0; i < MaxTouches; ++i)
        if (touchUsed_[i] && touchIds_[i] == id) return i;
    if (!allocate) return -1;
    for (int i = 0; i < MaxTouches; ++i)
        if (!touchUsed_[i]) {
            touchUsed_[i] = true;
            touchIds_[i] = id;
            return i;
        }
    return -1;
}

void InputRouter::Handle(const SDL_Event& event, Application& app, const Letterbox& box) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                mouseDown_)
                break;
            Vec2 p{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            if (!box.OnCanvas(p)) break;
            mouseDown_ = true;
            FingerDown(app, MouseFinger, box.ToCanvas(p));
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            app.GetInput().FingerMove(MouseFinger, box.ToCanvas({static_cast<float>(event.motion.x),
                                                                 static_cast<float>(event.motion.y)}));
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            FingerUp(app, MouseFinger);
            break;
        }
        case SDL_FINGERDOWN: {
            Vec2 p{event.tfinger.x * box.WindowWidth(), event.tfinger.y * box.WindowHeight()};
            if (!box.OnCanvas(p)) break;
            int slot = TouchFinger(event.tfinger.fingerId, true);
            if (slot >= 0) FingerDown(app, 1 + slot, box.ToCanvas(p));
            break;
        }
        case SDL_FINGERMOTION: {
            int slot = TouchFinger(event.tfinger.fingerId, false);
            if (slot < 0) break;
            Vec2 p{event.tfinger.x * box.WindowWidth(), event.tfinger.y * box.WindowHeight()};
            app.GetInput().FingerMove(1 + slot, box.ToCanvas(p));
            break;
        }
        case SDL_FINGERUP: {
            int slot = TouchFinger(event.tfinger.fingerId, false);
            if (slot < 0) break;
            touchUsed_[slot] = false;
            FingerUp(app, 1 + slot);
            break;
        }
        case SDL_KEYDOWN:
            KeyDown(event.key, app);
            break;
        case SDL_KEYUP:
            KeyUp(event.key, app);
            break;
        case SDL_TEXTINPUT: {
            if (InputField* field = FocusedField(app))
                field->SetTextFromUser(field->Text() + event.text.text);
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                FocusLost(app);
            break;
        default:
            break;
    }
}

void InputRouter::KeyDown(const SDL_KeyboardEvent& key, Application& app) {
    if (key.repeat) return;
    if (InputField* field = FocusedField(app)) {
        SDL_Scancode code = key.keysym.scancode;
        if (code == SDL_SCANCODE_BACKSPACE) {
            std::string text = field->Text();
            DropLastCodePoint(text);
            field->SetTextFromUser(text);
        } else if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER ||
                   code == SDL_SCANCODE_ESCAPE) {
            field->Focused = false;
        }
        return;  // while typing, keys are letters, not fingers
    }
    const KeyBinding* binding = KeyBindings::ForKey(key.keysym.scancode);
    if (!binding) return;
    size_t index = static_cast<size_t>(binding - KeyBindings::Table().data());
    if (index >= keyHeld_.size() || keyHeld_[index]) return;
    std::optional<Vec2> point;
    if (binding->Targets.empty()) {
        point = FreePoint(app);
    } else if (Button* button = FindKeyTarget(app, binding->Targets)) {
        point = button->Owner().Get<UiRect>()->CanvasRect().Center();
    }
    if (!point) return;
    keyHeld_[index] = true;
    FingerDown(app, FirstKeyFinger + static_cast<int>(index), *point);
}

void InputRouter::KeyUp(const SDL_KeyboardEvent& key, Application& app) {
    const KeyBinding* binding = KeyBindings::ForKey(key.keysym.scancode);
    if (!binding) return;
    size_t index = static_cast<size_t>(binding - KeyBindings::Table().data());
    if (index >= keyHeld_.size() || !keyHeld_[index]) return;
    keyHeld_[index] = false;
    FingerUp(app, FirstKeyFinger + static_cast<int>(index));
}

void InputRouter::ReleaseAll(Application& app) {
    if (mouseDown_) FingerUp(app, MouseFinger);
    mouseDown_ = false;
    for (int i = 0; i < MaxTouches; ++i)
        if (touchUsed_[i]) FingerUp(app, 1 + i);
    touchUsed_.fill(false);
    for (size_t i = 0; i < keyHeld_.size(); ++i)
        if (keyHeld_[i]) FingerUp(app, FirstKeyFinger + static_cast<int>(i));
    keyHeld_.fill(false);
}

void InputRouter::FocusLost(Application& app) {
    // The window will not hear the keys and buttons let go while it is away.
    ReleaseAll(app);
    pauseAsked_ = true;
}

void InputRouter::AfterFrame(Application& app) {
    if (!pauseAsked_) return;
    pauseAsked_ = false;
    Button* pause = FindKeyTarget(app, KeyBindings::FocusLossTargets());
    if (!pause) return;
    pause->PointerDown(FocusPressFinger);
    pause->PointerUp(FocusPressFinger, true);
}

}  // namespace eng::sdl
