/*
 * Registers C callbacks with the browser, passing this WebInput as their user pointer; each
 * handler casts it back, converts the event and calls a WebInput method, which forwards to the
 * finger router with the application and, for positions, the current letterbox. What a handler
 * returns decides whether the browser still performs its default action: EM_TRUE suppresses it.
 * The callbacks hold the raw pointer, so the object must stay where it is until its destructor has
 * unregistered them.
 */
#include "platform/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/Application.h"

// clang-format off
EM_JS(int, swapline_page_typing, (), {
    const typing = document.getElementById('typing');
    return typing && document.activeElement === typing ? 1 : 0;
});
// clang-format on

namespace eng::web {

namespace {

struct CodeKey {
    std::string_view Code;
    SDL_Scancode Key;
};
// Codes name a key's place on the keyboard, not the character it types, so the bindings hold in
// other layouts. A key without a row here reaches the router as SDL_SCANCODE_UNKNOWN.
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
    // The first byte of UTF-8 text tells how many bytes its character takes: "é" is C3 A9, and C3
    // >> 5 is 6, so 2, which matches the size. "Shift" starts with a one-byte character but has
    // five bytes, so it is refused. A stray continuation byte gives 0.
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
        // The event also lists fingers that are down but did nothing; without this check, lifting
        // one finger would end the touches of the others too.
        if (!touch.isChanged) continue;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                input->TouchStart(touch.identifier, Target(touch));
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                input->TouchMove(touch.identifier, Target(touch));
                break;
            case EMSCRIPTEN_EVENT_TOUCHCANCEL:
                input->TouchCancel(touch.identifier);
                break;
            // Only touchend is left here, as the constructor registers OnTouch for four kinds of
            // event.
            default:
                input->TouchEnd(touch.identifier);
                break;
        }
    }
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    auto* input = static_cast<WebInput*>(user);
    // Measured from the target listened on. For mouseup that is the document, not the canvas, so
    // MouseUp takes no point.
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
    // The page's text input types for the game's field: its keys are its own.
    if (swapline_page_typing()) return EM_FALSE;
    // Shortcuts stay with the browser: Ctrl+C copies, while C alone goes to the game.
    if (event->ctrlKey || event->metaKey || event->altKey) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) return input->KeyDown(event->code, event->key, event->repeat);
    return input->KeyUp(event->code);
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    if (event->hidden) static_cast<WebInput*>(user)->PageHidden();
    return EM_FALSE;
}

}  // namespace

// The selector is kept as a pointer and used again by the destructor, so the string must outlive
// this object.
WebInput::WebInput(Application& app, const char* canvasSelector) : app_(app), selector_(canvasSelector) {
    emscripten_set_touchstart_callback(selector_, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(selector_, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(selector_, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(selector_, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(selector_, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(selector_, this, EM_TRUE, OnMouse);
    // A button let go outside the canvas still lifts the finger.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
    // A canvas gets key events only while it has the focus, so keys are heard on the window.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
}

WebInput::~WebInput() {
    // A null callback removes the handler for that event and target. The loop tries every pairing,
    // including ones never registered, which does nothing; a new kind of event or target in the
    // constructor must be added here as well.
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

// The key and the typed character travel separately: Shift+1 comes as "Digit1" and "!", giving
// SDL_SCANCODE_1 with the text "!". "KeyA" has no row in the table, yet its "a" still goes through
// as text, while a named key such as "Enter" passes an empty text.
bool WebInput::KeyDown(std::string_view code, std::string_view text, bool repeat) {
    return fingers_.KeyDown(app_, KeyFromCode(code), repeat, IsOneCharacter(text) ? text : std::string_view{});
}

bool WebInput::KeyUp(std::string_view code) { return fingers_.KeyUp(app_, KeyFromCode(code)); }

}  // namespace eng::web
