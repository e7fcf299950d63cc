#pragma once
// The user-interface event pass (frame step 2) and the queries that the
// renderer, the QA runner and tests share: draw order and hit testing.
//
// A finger that comes down goes to the topmost drawn element under it that is a
// raycast target; the nearest button on that element or above it in the
// hierarchy is pressed. A panel therefore shields the buttons below it. While a
// modal panel is drawn (UiRect::Modal), only the topmost one's own elements can
// be hit: anywhere else the finger lands on that panel, so no other button,
// covered or not, takes the press. The finger still counts as a touch in the
// touch list. When it lifts, the button releases (and clicks, if the finger is
// still over it) only if it is still drawn.

#include <vector>

#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace eng {

class Object;
class Button;
class UiRect;
class World;

class UiSystem {
public:
    UiSystem();
    void ProcessTouches(World& world, const std::vector<Touch>& touches);
    void Clear();

    // Every drawn UI element, back to front.
    static void DrawOrder(World& world, std::vector<UiRect*>& out);
    // The topmost raycast target under a canvas point, or nullptr; while a modal panel is drawn,
    // that panel for a point off its own elements.
    UiRect* HitTest(World& world, Vec2 point);
    // The button a finger at that point would press (nullptr if none or not interactable).
    Button* ButtonAt(World& world, Vec2 point);

private:
    struct Held {
        int FingerId;
        Button* Target;
        ObjectId Owner;
    };
    std::vector<UiRect*> scratch_;
    std::vector<Held> held_;
};

}  // namespace eng
