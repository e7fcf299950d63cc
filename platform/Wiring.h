#pragma once
// The references a component cannot do without once its scene is built. A component names each of
// them (Component::RequireWiring); a reference that the game's rules let be missing, where the step
// that needs it is skipped, is not named. As a scene is loaded, in builds that check the wiring
// (debug builds, and the test programs, which turn it on), the application asks every component of
// the scene and stops with every missing field, its component and object, and the scene.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

class WiringCheck {
public:
    // The component whose references follow.
    void Begin(std::string_view component, const Object& owner);
    // `field` of that component must be set.
    void Require(std::string_view field, const void* reference);

    // Each missing reference: `Component on "object": field is not set`.
    const std::vector<std::string>& Missing() const { return missing_; }

    // Asks every component of every object under `roots`, shown or not.
    template <class Objects>
    void CheckAll(const Objects& roots);

private:
    void CheckObject(const Object& object);

    std::string component_;
    std::string object_;
    std::vector<std::string> missing_;
};

template <class Objects>
void WiringCheck::CheckAll(const Objects& roots) {
    for (const Object* root : roots)
        if (root) CheckObject(*root);
}

}  // namespace eng
