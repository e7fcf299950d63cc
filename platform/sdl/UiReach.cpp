/*
 * Finds what input can reach: the button that answers a key, a point with no button under it, and
 * the field that has focus. The searches walk the world's components in order and take the first
 * match, and both the button and the point are checked with the UI system's ButtonAt. Two helpers
 * change state: one clears focus, the other shortens a text.
 */
#include "platform/sdl/UiReach.h"

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRect.h"

namespace eng::sdl {

namespace {

// Where a free tap is tried first: the middle of the play area, then outward.
constexpr Vec2 FreeCandidates[] = {
    {540, 1150}, {540, 950}, {300, 1150}, {780, 1150}, {540, 1350}, {300, 950},
    {780, 950},  {540, 750}, {200, 1400}, {880, 1400}, {540, 1600}, {540, 500},
};

}  // namespace

Button* FindKeyTarget(Application& app, std::span<const KeyTarget> targets) {
    World& world = app.GetWorld();
    // The order of targets is their priority: the second is tried only when no reachable button in
    // the world answers to the first.
    for (const KeyTarget& target : targets)
        for (Component* component : world.ComponentsInOrder()) {
            auto* button = dynamic_cast<Button*>(component);
            if (!button || !button->Enabled() || !button->Interactable) continue;
            if (!button->HasBinding(target.Binding, target.Arg) || !IsDrawn(button->Owner())) continue;
            const auto* rect = button->Owner().Get<UiRect>();
            if (!rect) continue;
            // Covered buttons are out of reach, for a key as for a finger.
            if (app.Ui().ButtonAt(world, rect->CanvasRect().Center()) == button) return button;
        }
    return nullptr;
}

std::optional<Vec2> FreePoint(Application& app) {
    for (Vec2 p : FreeCandidates)
        if (!app.Ui().ButtonAt(app.GetWorld(), p)) return p;
    return std::nullopt;
}

InputField* FocusedField(Application& app) {
    for (Component* component : app.GetWorld().ComponentsInOrder())
        if (auto* field = dynamic_cast<InputField*>(component);
            field && field->Focused && field->Enabled() && IsDrawn(field->Owner()))
            return field;
    return nullptr;
}

// Also clears hidden and disabled fields, which FocusedField passes over, so none is still focused
// when it shows again.
void UnfocusFields(Application& app) {
    for (Component* component : app.GetWorld().ComponentsInOrder())
        if (auto* field = dynamic_cast<InputField*>(component)) field->Focused = false;
}

// Steps back over UTF-8 continuation bytes to the lead byte and cuts there: 61 C3 A9 becomes 61.
// Malformed text made only of continuation bytes is erased whole, as the walk stops at index 0.
void DropLastCodePoint(std::string& text) {
    if (text.empty()) return;
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
}

}  // namespace eng::sdl
