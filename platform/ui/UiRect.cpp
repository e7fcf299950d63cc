/*
 * Turns anchors, pivot and offsets into a canvas rectangle, and eases stepped angles for drawing.
 * CanvasRect works afresh on each call, recursing through the ancestors that hold a UiRect, so a
 * moved parent needs no refresh. DrawnTurn keeps its glide in mutable fields, so its calls need
 * one common clock.
 */
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Object.h"

namespace eng {

Rect UiRect::CanvasRect() const {
    Rect parent{0, 0, CanvasWidth, CanvasHeight};
    for (Object* p = Owner().Parent(); p; p = p->Parent())
        if (auto* r = p->Get<UiRect>()) {
            parent = r->CanvasRect();
            break;
        }
    float minX = parent.X + AnchorMin.x * parent.Width, maxX = parent.X + AnchorMax.x * parent.Width;
    float minY = parent.Y + AnchorMin.y * parent.Height, maxY = parent.Y + AnchorMax.y * parent.Height;
    // With both anchors at 0.5 in a 1080 wide parent the span is 0, so a SizeDelta.x of 100 is the
    // whole width, and X comes to 540 - 50 = 490.
    float width = maxX - minX + SizeDelta.x;
    float height = maxY - minY + SizeDelta.y;
    float pivotX = minX + (maxX - minX) * Pivot.x + AnchoredPosition.x;
    float pivotY = minY + (maxY - minY) * Pivot.y + AnchoredPosition.y;
    return {pivotX - Pivot.x * width, pivotY - Pivot.y * height, width, height};
}

UiRect& UiRect::Stretch(float inset) {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    Pivot = {0.5f, 0.5f};
    AnchoredPosition = {};
    SizeDelta = {-2 * inset, -2 * inset};
    return *this;
}

UiRect& UiRect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    AnchorMin = AnchorMax = anchor;
    Pivot = {0.5f, 0.5f};
    AnchoredPosition = position;
    SizeDelta = size;
    return *this;
}

float UiRect::DrawnAt(double seconds) const {
    if (!(SmoothTurnSeconds > 0)) return glideTo_;
    const double t = std::clamp((seconds - glideStart_) / static_cast<double>(SmoothTurnSeconds), 0.0, 1.0);
    return glideFrom_ + (glideTo_ - glideFrom_) * static_cast<float>(t);
}

float UiRect::DrawnTurn(float setAngle, double seconds) const {
    if (!(SmoothTurnSeconds > 0) || !std::isfinite(setAngle)) return setAngle;
    if (glideStart_ < 0 || seconds < glideStart_) {
        // The first drawing, or a clock that went back: start where it is set.
        glideFrom_ = glideTo_ = setAngle;
        glideStart_ = seconds;
    } else if (setAngle != glideTo_) {
        // Taken before the target and start change, so a step arriving mid-glide goes on from the
        // angle now drawn: halfway from 0 to 90, the new glide starts at 45.
        glideFrom_ = DrawnAt(seconds);
        glideTo_ = setAngle;
        glideStart_ = seconds;
    }
    return DrawnAt(seconds);
}

}  // namespace eng
