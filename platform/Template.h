#pragma once
// A template is a function that builds a fresh hierarchy (objects, components
// and their field values) in a world and returns its root, which it leaves at the
// origin. References inside a template point into the copy being built, because
// the builder creates them. World::Instantiate places the copy.

#include <functional>
#include <string>

namespace eng {

class Object;
class World;

struct Template {
    std::string Name;
    std::function<Object&(World&)> Build;
    explicit operator bool() const { return static_cast<bool>(Build); }
};

}  // namespace eng
