#pragma once
// A framebuffer of its own (colour and depth) to draw a frame into without showing it: the
// screenshot mode and the benchmark draw here, at a size independent of the window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng::sdl {

class OffscreenTarget {
public:
    static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string& error);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Makes it the target of the following draws (0 goes back to the window).
    void Bind() const;
    static void BindWindow();
    // The drawn pixels as RGBA rows, top row first.
    void ReadPixels(std::vector<uint8_t>& rgba) const;

private:
    OffscreenTarget(int width, int height) : width_(width), height_(height) {}
    int width_, height_;
    uint32_t framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

}  // namespace eng::sdl
