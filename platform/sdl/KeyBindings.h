#pragma once
// Which key rests a finger on which on-screen button: the one list to edit when a scene gains a
// button worth a key. A key names the bindings it may press, in order of preference; it presses the
// first such button that is drawn, interactable and not covered, for as long as the key is held,
// exactly as a finger resting on it would. A key without targets is a tap on free ground (a swap).

#include <SDL_scancode.h>

#include <span>
#include <string_view>

namespace eng::sdl {

struct KeyTarget {
    std::string_view Binding;  // "Class.Operation"
    std::string_view Arg;      // "" matches any argument
};

struct KeyBinding {
    SDL_Scancode Key;
    std::string_view Purpose;  // for the help text
    std::span<const KeyTarget> Targets;
};

class KeyBindings {
public:
    static std::span<const KeyBinding> Table();
    static const KeyBinding* ForKey(SDL_Scancode key);  // null when the key means nothing
    // What the loss of the window's focus presses: the single run's pause button.
    static std::span<const KeyTarget> FocusLossTargets();
};

}  // namespace eng::sdl
