#include "platform/web/WebInput.h"

#include <emscripten/html5.h>

#include <string>

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/sdl/UiReach.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRect.h"

namespace eng::web {

namespace {

struct CodeKey {
    std::string_view Code;
    SDL_Scancode Key;
};
constexpr CodeKey CodeKeys[] = {
    {"Space", SDL_SCANCODE_SPACE},
    {"Escape", SDL_SCANCODE_ESCAPE},
    {"ArrowLeft", SDL_SCANCODE_LEFT},
    {"ArrowRight", SDL_SCANCODE_RIGHT},
    {"ArrowUp", SDL_SCANCODE_UP},
    {"ArrowDown", SDL_SCANCODE_DOWN},
    {"Digit1", SDL_SCANCODE_1},
    {"Digit2", SDL_SCANCODE_2},
    {"Digit3", SDL_SCANCODE_3},
    {"Digit4", SDL_SCANCODE_4},
    {"KeyF", SDL_SCANCODE_F},
    {"KeyC", SDL_SCANCODE_C},
    {"KeyE", SDL_SCANCODE_E},
    {"Backspace", SDL_SCANCODE_BACKSPACE},
    {"Enter", SDL_SCANCODE_RETURN},
    {"NumpadEnter", SDL_SCANCODE_KP_ENTER},
};

// The page names a printable key by its character, one code point; other keys by words ("Shift").
bool IsOneCharacter(std::string_view text) {
    if (text.empty()) return false;
    const auto c = static_cast<unsigned char>(text[0]);
    const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    return length != 0 && text.size() == length && (length > 1 || (c >= 0x20 && c != 0x7F));
}

Vec2 Target(const EmscriptenTouchPoint& touch) {
    return {static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)};
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    auto* input = static_cast<WebInput*>(user);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                input->TouchStart(touch.identifier, Target(touch));
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                input->TouchMove(touch.identifier, Target(touch));
                break;
            default:
                input->TouchEnd(touch.identifier);
                break;
        }
    }
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    auto* input = static_cast<WebInput*>(user);
    const Vec2 point{static_cast<float>(event->targetX), static_cast<float>(event->targetY)};
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (event->button != 0) return EM_FALSE;
            input->MouseDown(point);
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            input->MouseMove(point);
            return EM_FALSE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (event->button != 0) return EM_FALSE;
            input->MouseUp();
            return EM_FALSE;
        default:
            return EM_FALSE;
    }
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* user) {
    auto* input = static_cast<WebInput*>(user);
    if (event->ctrlKey || event->metaKey || event->altKey) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) return input->KeyDown(event->code, event->key, event->repeat);
    return input->KeyUp(event->code);
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    if (event->hidden) static_cast<WebInput*>(user)->PageHidden();
    return EM_FALSE;
}

}  // namespace

WebInput::WebInput(Application& app, const char* canvasSelector) : app_(app), selector_(canvasSelector) {
    emscripten_set_touchstart_callback(selector_, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(selector_, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(selector_, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(selector_, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(selector_, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(selector_, this, EM_TRUE, OnMouse);
    // A button let go outside the canvas still lifts the finger.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
}

WebInput::~WebInput() {
    for (const char* target : {selector_, EMSCRIPTEN_EVENT_TARGET_DOCUMENT, EMSCRIPTEN_EVENT_TARGET_WINDOW}) {
        emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, nullptr);
        emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, nullptr);
        emscripten_set_touchend_callback(target, nullptr, EM_TRUE, nullptr);
        emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, nullptr);
        emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, nullptr);
        emscripten_set_mousemove_callback(target, nullptr, EM_TRUE, nullptr);
        emscripten_set_mouseup_callback(target, nullptr, EM_TRUE, nullptr);
        emscripten_set_keydown_callback(target, nullptr, EM_TRUE, nullptr);
        emscripten_set_keyup_callback(target, nullptr, EM_TRUE, nullptr);
    }
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
}

SDL_Scancode WebInput::KeyFromCode(std::string_view code) {
    for (const CodeKey& entry : CodeKeys)
        if (entry.Code == code) return entry.Key;
    return SDL_SCANCODE_UNKNOWN;
}

void WebInput::FingerDown(int finger, Vec2 canvasPoint) {
    // The UI system focuses the field under the finger in the next frame; every other loses it.
    sdl::UnfocusFields(app_);
    app_.GetInput().FingerDown(finger, canvasPoint);
}

int WebInput::TouchFinger(long id, bool allocate) {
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

void WebInput::TouchStart(long id, Vec2 p) {
    if (!box_.OnCanvas(p)) return;
    int slot = TouchFinger(id, true);
    if (slot >= 0) FingerDown(1 + slot, box_.ToCanvas(p));
}

void WebInput::TouchMove(long id, Vec2 p) {
    int slot = TouchFinger(id, false);
    if (slot >= 0) app_.GetInput().FingerMove(1 + slot, box_.ToCanvas(p));
}

void WebInput::TouchEnd(long id) {
    int slot = TouchFinger(id, false);
    if (slot < 0) return;
    touchUsed_[slot] = false;
    app_.GetInput().FingerUp(1 + slot);
}

void WebInput::MouseDown(Vec2 p) {
    if (mouseDown_ || !box_.OnCanvas(p)) return;
    mouseDown_ = true;
    FingerDown(MouseFinger, box_.ToCanvas(p));
}

void WebInput::MouseMove(Vec2 p) {
    if (mouseDown_) app_.GetInput().FingerMove(MouseFinger, box_.ToCanvas(p));
}

void WebInput::MouseUp() {
    if (!mouseDown_) return;
    mouseDown_ = false;
    app_.GetInput().FingerUp(MouseFinger);
}

bool WebInput::KeyDown(std::string_view code, std::string_view text, bool repeat) {
    const SDL_Scancode key = KeyFromCode(code);
    if (InputField* field = sdl::FocusedField(app_)) {
        if (key == SDL_SCANCODE_BACKSPACE) {
            std::string typed = field->Text();
            sdl::DropLastCodePoint(typed);
            field->SetTextFromUser(typed);
        } else if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER || key == SDL_SCANCODE_ESCAPE) {
            field->Focused = false;
        } else if (IsOneCharacter(text)) {
            field->SetTextFromUser(field->Text() + std::string(text));
        }
        return true;  // while typing, keys are letters, not fingers
    }
    if (repeat) return KeyFromCode(code) != SDL_SCANCODE_UNKNOWN;
    const sdl::KeyBinding* binding = sdl::KeyBindings::ForKey(key);
    if (!binding) return false;
    size_t index = static_cast<size_t>(binding - sdl::KeyBindings::Table().data());
    if (index >= keyHeld_.size() || keyHeld_[index]) return true;
    std::optional<Vec2> point;
    if (binding->Targets.empty()) {
        point = sdl::FreePoint(app_);
    } else if (Button* button = sdl::FindKeyTarget(app_, binding->Targets)) {
        point = button->Owner().Get<UiRect>()->CanvasRect().Center();
    }
    if (!point) return true;
    keyHeld_[index] = true;
    FingerDown(FirstKeyFinger + static_cast<int>(index), *point);
    return true;
}

bool WebInput::KeyUp(std::string_view code) {
    const sdl::KeyBinding* binding = sdl::KeyBindings::ForKey(KeyFromCode(code));
    if (!binding) return false;
    size_t index = static_cast<size_t>(binding - sdl::KeyBindings::Table().data());
    if (index >= keyHeld_.size() || !keyHeld_[index]) return true;
    keyHeld_[index] = false;
    app_.GetInput().FingerUp(FirstKeyFinger + static_cast<int>(index));
    return true;
}

void WebInput::ReleaseAll() {
    if (mouseDown_) app_.GetInput().FingerUp(MouseFinger);
    mouseDown_ = false;
    for (int i = 0; i < MaxTouches; ++i)
        if (touchUsed_[i]) app_.GetInput().FingerUp(1 + i);
    touchUsed_.fill(false);
    for (size_t i = 0; i < keyHeld_.size(); ++i)
        if (keyHeld_[i]) app_.GetInput().FingerUp(FirstKeyFinger + static_cast<int>(i));
    keyHeld_.fill(false);
}

void WebInput::PageHidden() {
    // The page will not hear the fingers and keys let go while it is away.
    ReleaseAll();
    pauseAsked_ = true;
}

void WebInput::AfterFrame() {
    if (!pauseAsked_) return;
    pauseAsked_ = false;
    Button* pause = sdl::FindKeyTarget(app_, sdl::KeyBindings::FocusLossTargets());
    if (!pause) return;
    pause->PointerDown(FocusPressFinger);
    pause->PointerUp(FocusPressFinger, true);
}

}  // namespace eng::web
