/*
 * Keeps named callbacks in three lists and runs them as fingers go down and up. PointerDown
 * records the holding finger in heldBy_, and PointerUp and PointerLost act only for that finger,
 * so a second one changes nothing. Finger ids must be 0 or more, as a negative heldBy_ means free.
 */
#include "platform/ui/Button.h"

namespace eng {

namespace {
void Fire(const std::vector<Binding>& bindings) {
    // A binding may load a scene or change the list's button; iterate by index.
    for (size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].Call) bindings[i].Call();
}
}  // namespace

Button& Button::OnClick(std::string name, std::function<void()> call, std::string arg) {
    ClickBindings.push_back({std::move(name), std::move(arg), std::move(call)});
    return *this;
}

Button& Button::OnPress(std::string name, std::function<void()> call, std::string arg) {
    PressBindings.push_back({std::move(name), std::move(arg), std::move(call)});
    return *this;
}

Button& Button::OnRelease(std::string name, std::function<void()> call, std::string arg) {
    ReleaseBindings.push_back({std::move(name), std::move(arg), std::move(call)});
    return *this;
}

bool Button::HasBinding(std::string_view name, std::string_view arg) const {
    for (const auto* list : {&ClickBindings, &PressBindings, &ReleaseBindings})
        for (const Binding& b : *list)
            if (b.Name == name && (arg.empty() || b.Arg == arg)) return true;
    return false;
}

// Click bindings come before press and press before release, whichever was registered first.
const Binding* Button::MainBinding() const {
    for (const auto* list : {&ClickBindings, &PressBindings, &ReleaseBindings})
        if (!list->empty()) return &list->front();
    return nullptr;
}

void Button::PointerDown(int fingerId) {
    if (!Interactable || heldBy_ >= 0) return;
    heldBy_ = fingerId;
    Fire(PressBindings);
}

void Button::PointerUp(int fingerId, bool overButton) {
    if (heldBy_ != fingerId) return;
    // Let go before the bindings run, so IsHeld() is already false inside them.
    heldBy_ = -1;
    Fire(ReleaseBindings);
    // Interactable is read after the release bindings, so one that switches it off also stops the
    // click.
    if (overButton && Interactable) Fire(ClickBindings);
}

void Button::PointerLost(int fingerId) {
    if (heldBy_ == fingerId) heldBy_ = -1;
}

}  // namespace eng
