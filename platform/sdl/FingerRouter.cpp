/*
 * Turns mouse, touch and key events into numbered fingers of the application's input, so a key
 * press reaches the game as a touch would. Touch slot i is finger 1 + i, and a key's finger is
 * FirstKeyFinger plus its row in the binding table. Each source remembers what it holds down, so a
 * release is passed on only for a press that was accepted. A focused input field takes key presses
 * before any binding is tried. Losing attention lifts everything at once, while the pause press
 * waits for AfterFrame.
 */
#include "platform/sdl/FingerRouter.h"

#include <optional>
#include <string>

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/sdl/KeyBindings.h"
#include "platform/sdl/UiReach.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRect.h"

namespace eng::sdl {

void FingerRouter::FingerDown(Application& app, int finger, Vec2 canvasPoint) {
    // The UI system focuses the field under the finger in the next frame; every other loses it.
    UnfocusFields(app);
    app.GetInput().FingerDown(finger, canvasPoint);
}

void FingerRouter::MouseDown(Application& app, const Letterbox& box, Vec2 point) {
    // A press that starts off the canvas leaves mouseDown_ false, so its moves and its release are
    // ignored too.
    if (mouseDown_ || !box.OnCanvas(point)) return;
    mouseDown_ = true;
    FingerDown(app, MouseFinger, box.ToCanvas(point));
}

void FingerRouter::MouseMove(Application& app, const Letterbox& box, Vec2 point) {
    // Only the press is tested against the canvas; a drag may leave it and still be followed.
    if (mouseDown_) app.GetInput().FingerMove(MouseFinger, box.ToCanvas(point));
}

void FingerRouter::MouseUp(Application& app) {
    if (!mouseDown_) return;
    mouseDown_ = false;
    app.GetInput().FingerUp(MouseFinger);
}

// The id is looked up before a free slot is taken, so a repeated start keeps its slot. With slot 0
// in use and slot 1 free, a new id gets slot 1, which is finger 2. The result is -1 for an unknown
// id, or when every slot is taken.
int FingerRouter::TouchFinger(std::int64_t id, bool allocate) {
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

void FingerRouter::TouchStart(Application& app, const Letterbox& box, std::int64_t id, Vec2 point) {
    if (!box.OnCanvas(point)) return;
    int slot = TouchFinger(id, true);
    if (slot >= 0) FingerDown(app, 1 + slot, box.ToCanvas(point));
}

void FingerRouter::TouchMove(Application& app, const Letterbox& box, std::int64_t id, Vec2 point) {
    int slot = TouchFinger(id, false);
    if (slot >= 0) app.GetInput().FingerMove(1 + slot, box.ToCanvas(point));
}

void FingerRouter::TouchEnd(Application& app, std::int64_t id) {
    int slot = TouchFinger(id, false);
    if (slot < 0) return;
    touchUsed_[slot] = false;
    app.GetInput().FingerUp(1 + slot);
}

void FingerRouter::TouchCancel(Application& app, std::int64_t id) {
    int slot = TouchFinger(id, false);
    if (slot < 0) return;
    touchUsed_[slot] = false;
    // Far off the canvas: a button sees its finger lift outside it, which is no press.
    constexpr float Away = -1e6f;
    app.GetInput().FingerMove(1 + slot, {Away, Away});
    app.GetInput().FingerUp(1 + slot);
}

bool FingerRouter::KeyDown(Application& app, SDL_Scancode key, bool repeat, std::string_view typed) {
    if (InputField* field = FocusedField(app)) {
        if (key == SDL_SCANCODE_BACKSPACE) {
            std::string text = field->Text();
            DropLastCodePoint(text);
            field->SetTextFromUser(text);
        } else if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER || key == SDL_SCANCODE_ESCAPE) {
            field->Focused = false;
        } else if (!typed.empty()) {
            field->SetTextFromUser(field->Text() + std::string(typed));
        }
        return true;  // while typing, keys are letters, not fingers
    }
    const KeyBinding* binding = KeyBindings::ForKey(key);
    if (!binding) return false;
    // A held key's repeats still belong to the game (the page must not scroll on them).
    if (repeat) return true;
    // The row is the pointer's distance from the start of the table, so ForKey must return an
    // entry of that same table.
    size_t index = static_cast<size_t>(binding - KeyBindings::Table().data());
    if (index >= keyHeld_.size() || keyHeld_[index]) return true;
    std::optional<Vec2> point;
    if (binding->Targets.empty()) {
        point = FreePoint(app);
    } else if (Button* button = FindKeyTarget(app, binding->Targets)) {
        point = button->Owner().Get<UiRect>()->CanvasRect().Center();
    }
    // With nowhere to press, the key is still consumed but not marked held, so its KeyUp lifts no
    // finger.
    if (!point) return true;
    keyHeld_[index] = true;
    FingerDown(app, FirstKeyFinger + static_cast<int>(index), *point);
    return true;
}

// Focus is not consulted here: a key pressed before a field gained focus must still lift its
// finger.
bool FingerRouter::KeyUp(Application& app, SDL_Scancode key) {
    const KeyBinding* binding = KeyBindings::ForKey(key);
    if (!binding) return false;
    size_t index = static_cast<size_t>(binding - KeyBindings::Table().data());
    if (index >= keyHeld_.size() || !keyHeld_[index]) return true;
    keyHeld_[index] = false;
    app.GetInput().FingerUp(FirstKeyFinger + static_cast<int>(index));
    return true;
}

void FingerRouter::TypeText(Application& app, std::string_view text) {
    if (InputField* field = FocusedField(app)) field->SetTextFromUser(field->Text() + std::string(text));
}

// The held flags are cleared along with the lifts, so a release event arriving later finds nothing
// held and lifts nothing twice.
void FingerRouter::ReleaseAll(Application& app) {
    if (mouseDown_) app.GetInput().FingerUp(MouseFinger);
    mouseDown_ = false;
    for (int i = 0; i < MaxTouches; ++i)
        if (touchUsed_[i]) app.GetInput().FingerUp(1 + i);
    touchUsed_.fill(false);
    for (size_t i = 0; i < keyHeld_.size(); ++i)
        if (keyHeld_[i]) app.GetInput().FingerUp(FirstKeyFinger + static_cast<int>(i));
    keyHeld_.fill(false);
}

void FingerRouter::AttentionLost(Application& app) {
    // The front end will not hear the fingers and keys let go while the player is away.
    ReleaseAll(app);
    pauseAsked_ = true;
}

void FingerRouter::AfterFrame(Application& app) {
    if (!pauseAsked_) return;
    // Cleared before the button is looked up, so a request that finds no button is dropped rather
    // than retried each frame.
    pauseAsked_ = false;
    Button* pause = FindKeyTarget(app, KeyBindings::FocusLossTargets());
    if (!pause) return;
    pause->PointerDown(FocusPressFinger);
    pause->PointerUp(FocusPressFinger, true);
}

}  // namespace eng::sdl
