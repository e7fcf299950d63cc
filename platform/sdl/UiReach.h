#pragma once
// What a key or a finger of a front end can reach on the game's UI, the same for every front end
// (the desktop's window and the browser's page): the button a key rests its finger on, free ground
// for a key's tap, the input field that takes typing.

#include <optional>
#include <span>
#include <string>

#include "platform/Math.h"
#include "platform/sdl/KeyBindings.h"

namespace eng {
class Application;
class Button;
class InputField;
}  // namespace eng

namespace eng::sdl {

// The first drawn, interactable, uncovered button with one of the targets, or null.
Button* FindKeyTarget(Application& app, std::span<const KeyTarget> targets);
// A canvas point where a finger touches no button; none when the whole screen is buttons.
std::optional<Vec2> FreePoint(Application& app);
// The drawn input field that has the focus, or null.
InputField* FocusedField(Application& app);
// Every field loses the focus (a finger coming down gives it to the field under it, next frame).
void UnfocusFields(Application& app);
// Backspace in a field: the last character goes, however many bytes it takes.
void DropLastCodePoint(std::string& text);

}  // namespace eng::sdl
