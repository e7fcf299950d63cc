#pragma once
// Placement of a user-interface element inside its parent's rectangle, on a
// canvas of 1080x1920 reference units with the origin at the top left and y
// pointing down.
//
// The element's anchors pick a sub-rectangle of the parent (0..1 on each axis);
// SizeDelta is added to the anchored size, and the pivot point of the element
// is placed at the anchored reference point plus AnchoredPosition.

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;
    bool Contains(Vec2 p) const { return p.x >= X && p.x <= X + Width && p.y >= Y && p.y <= Y + Height; }
    Vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
};

class UiRect : public Component {
    ENG_COMPONENT(UiRect)
public:
    static constexpr float CanvasWidth = 1080;
    static constexpr float CanvasHeight = 1920;

    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition;
    Vec2 SizeDelta{100, 100};
    // Hit by touches (panels block what lies below them); texts usually are not.
    bool RaycastTarget = true;
    // A modal panel: while it is drawn it takes every new press that does not land on its own
    // elements, wherever on the screen, so that no button outside it can be pressed, not even one
    // that it does not cover. Of several drawn, the topmost one rules.
    bool Modal = false;
    // A turn that its owner sets in steps (the wheel turns every 0.1 s) is drawn gliding from the
    // last drawn angle to the new one over this many seconds of real time; 0 draws each step as it
    // is. Only the drawing glides: the object's rotation stays what was set.
    float SmoothTurnSeconds = 0;

    // The z angle to draw at this real time, for a smooth turn; kept by the renderer.
    float DrawnTurn(float setAngle, double seconds) const;

    // Canvas-space rectangle (ignores the object's scale, which only animates the drawing).
    Rect CanvasRect() const;

    // Convenience setters for authoring.
    UiRect& Stretch(float inset = 0);                        // fill the parent
    UiRect& Place(Vec2 anchor, Vec2 position, Vec2 size);    // anchored at one point

private:
    float DrawnAt(double seconds) const;

    // The glide under way: from the angle drawn when the set angle last changed, to that angle.
    mutable float glideFrom_ = 0, glideTo_ = 0;
    mutable double glideStart_ = -1;
};

}  // namespace eng
