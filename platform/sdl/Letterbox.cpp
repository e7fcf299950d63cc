/*
 * Fits the canvas into a window at the largest scale that keeps its shape, centres it, and
 * converts points between the two.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiRect.h"

namespace eng::sdl {

Letterbox::Letterbox(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // An empty window keeps the default viewport; OnCanvas needs a positive width before it
    // accepts a point.
    if (width_ == 0 || height_ == 0) return;
    scale_ = std::min(width_ / UiRect::CanvasWidth, height_ / UiRect::CanvasHeight);
    // Whole pixels: the canvas never spills onto a bar by rounding.
    int w = std::clamp(static_cast<int>(std::lround(UiRect::CanvasWidth * scale_)), 1, width_);
    int h = std::clamp(static_cast<int>(std::lround(UiRect::CanvasHeight * scale_)), 1, height_);
    // Integer halving puts an odd spare pixel on the right or bottom bar.
    viewport_ = {(width_ - w) / 2, (height_ - h) / 2, w, h};
}

Vec2 Letterbox::ToCanvas(Vec2 p) const {
    if (viewport_.Width == 0) return {};
    return {(p.x - viewport_.X) * UiRect::CanvasWidth / viewport_.Width,
            (p.y - viewport_.Y) * UiRect::CanvasHeight / viewport_.Height};
}

Vec2 Letterbox::ToWindow(Vec2 c) const {
    return {viewport_.X + c.x * viewport_.Width / UiRect::CanvasWidth,
            viewport_.Y + c.y * viewport_.Height / UiRect::CanvasHeight};
}

bool Letterbox::OnCanvas(Vec2 p) const {
    // The far edges are excluded: a viewport at 10 with width 100 takes x from 10 up to, but not
    // including, 110.
    return viewport_.Width > 0 && p.x >= viewport_.X && p.y >= viewport_.Y &&
           p.x < viewport_.X + viewport_.Width && p.y < viewport_.Y + viewport_.Height;
}

}  // namespace eng::sdl
