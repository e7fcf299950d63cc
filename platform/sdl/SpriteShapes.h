#pragma once
// The game ships no image files: an Image's sprite name picks a shape that the UI shader draws
// (antialiased, at any size). A name matches the first entry whose word it contains, ignoring case,
// so "HeartIcon" and "Heart Full" are hearts; "" and names that match nothing are plain rectangles.

#include <cstdint>
#include <string_view>

namespace eng::sdl {

enum class UiShape : uint8_t {
    Rect,
    RoundedRect,
    Circle,
    Heart,
    Star,
    Diamond,
    Shield,
    Pause,
    Play,
    Ring,
    Cross,
    ArrowLeft,
    Bolt,
    Hand,  // a hand pointing up with its index finger
    Skull,
    Speed,  // two chevrons pointing right
    Frame,  // a glow along the edges, fading inward (the screen's edge flash)
};

class SpriteShapes {
public:
    static UiShape ForName(std::string_view sprite);
    // Corner radius of rounded shapes, as a fraction of the shorter side.
    static constexpr float CornerFraction = 0.18f;
};

}  // namespace eng::sdl
