#pragma once
// Where the 1080x1920 canvas sits in a window of any size: the largest rectangle of the canvas's
// aspect that fits, centred, with bars on the two other sides. Converts window points to canvas
// units and back, so touches land where the player sees the buttons.

#include "platform/Math.h"

namespace eng::sdl {

struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;  // origin top left
    bool operator==(const PixelRect&) const = default;
};

class Letterbox {
public:
    Letterbox() = default;
    // A window (or framebuffer) of width x height; a degenerate size gives an empty viewport.
    Letterbox(int width, int height);

    int WindowWidth() const { return width_; }
    int WindowHeight() const { return height_; }
    // The canvas in window units, origin top left.
    PixelRect Viewport() const { return viewport_; }
    // Window units per canvas unit.
    float Scale() const { return scale_; }
    // A window point as canvas units; points on the bars map outside 0..1080 x 0..1920.
    Vec2 ToCanvas(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 canvasPoint) const;
    bool OnCanvas(Vec2 windowPoint) const;

private:
    int width_ = 0, height_ = 0;
    PixelRect viewport_;
    float scale_ = 0;
};

}  // namespace eng::sdl
