#pragma once
// The window's line along the bottom of the screen while progress is kept in memory only (the store
// could not be opened). The scenes know nothing of it: a scene load removes it with everything
// else, and the next Show puts it back.

#include <string>

#include "platform/Handle.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace swapline {

class StoreNotice {
public:
    // Above every canvas of the scenes.
    static constexpr int SortOrder = 10000;

    // An empty text: nothing is shown.
    explicit StoreNotice(std::string text) : text_(std::move(text)) {}

    // Once a frame, before drawing: adds the line to the world unless it is there.
    void Show(eng::World& world);

private:
    std::string text_;
    eng::Handle<eng::Object> canvas_;
};

}  // namespace swapline
