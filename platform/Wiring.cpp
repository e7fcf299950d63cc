/*
 * Walks an object tree depth first, a parent's components before its children, and collects a
 * message for each reference reported as null.
 */
#include "platform/Wiring.h"

#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {

// Both names are copied and label every later Require until the next Begin.
void WiringCheck::Begin(std::string_view component, const Object& owner) {
    component_ = component;
    object_ = owner.Name();
}

void WiringCheck::Require(std::string_view field, const void* reference) {
    if (reference) return;
    missing_.push_back(component_ + " on \"" + object_ + "\": " + std::string(field) + " is not set");
}

void WiringCheck::CheckObject(const Object& object) {
    for (const auto& component : object.Components()) {
        if (!component) continue;
        Begin(component->ClassName(), object);
        component->RequireWiring(*this);
    }
    for (const Object* child : object.Children())
        if (child) CheckObject(*child);
}

}  // namespace eng
