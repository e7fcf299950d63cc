#pragma once
// A button. Its actions are named bindings, "Class.Operation" with an optional
// argument, registered the way an editor lists persistent listeners, so tests,
// the QA runner and the state dump find a button by what it does.
//
// Press fires when a finger comes down on it, Release when that finger lifts
// (wherever it is), Click when it lifts still over the button. A button that is
// not interactable takes no new presses and no clicks. A button that is no longer
// drawn when the finger lifts (hidden, or its canvas switched off) does neither:
// what it was pressed for has been taken off the screen, and the game has moved on.

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace eng {

struct Binding {
    std::string Name;  // "Class.Operation"
    std::string Arg;   // bound argument as text, "" for none
    std::function<void()> Call;
};

class Button : public Component {
    ENG_COMPONENT(Button)
public:
    bool Interactable = true;
    std::vector<Binding> ClickBindings;
    std::vector<Binding> PressBindings;
    std::vector<Binding> ReleaseBindings;

    Button& OnClick(std::string name, std::function<void()> call, std::string arg = "");
    Button& OnPress(std::string name, std::function<void()> call, std::string arg = "");
    Button& OnRelease(std::string name, std::function<void()> call, std::string arg = "");

    // Whether any of its bindings has the name (and, when given, the argument).
    bool HasBinding(std::string_view name, std::string_view arg = {}) const;
    // The first binding's name and argument, for the dump.
    const Binding* MainBinding() const;

    bool IsHeld() const { return heldBy_ >= 0; }

    // Event entry points, used by the UI system.
    void PointerDown(int fingerId);
    void PointerUp(int fingerId, bool overButton);
    // The finger lifted from a button that is no longer drawn: it lets go, and nothing fires.
    void PointerLost(int fingerId);

private:
    int heldBy_ = -1;
};

}  // namespace eng
