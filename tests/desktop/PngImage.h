/*
 * Loads a PNG into memory as RGBA bytes and counts the pixels in a rectangle that pass a colour
 * test, so that a picture can be judged by roughly how much of a colour it shows and where.
 */
#pragma once
// A PNG read back for the tests, with counts of the pixels in a region that pass a test.

#include <png.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace swapline::testing {

struct Pixel {
    int R, G, B;
};

class PngImage {
public:
    // The format is set before the buffer is sized, because PNG_IMAGE_SIZE depends on it. A file
    // that cannot be opened leaves the previous picture in place.
    bool Load(const std::filesystem::path& file) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
        image.format = PNG_FORMAT_RGBA;
        rgba_.resize(PNG_IMAGE_SIZE(image));
        width_ = static_cast<int>(image.width);
        height_ = static_cast<int>(image.height);
        return png_image_finish_read(&image, nullptr, rgba_.data(), 0, nullptr) != 0;
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The point must lie inside the picture. With a width of 10, (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92.
    Pixel At(int x, int y) const {
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
        return {rgba_[i], rgba_[i + 1], rgba_[i + 2]};
    }
    // How many pixels of the rectangle (clipped to the picture) pass the test.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(Pixel)>& test) const {
        // The right and bottom edges are exclusive: x from -5 to 2 looks at columns 0 and 1.
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }
    int CountAll(const std::function<bool(Pixel)>& test) const { return Count(0, 0, width_, height_, test); }

private:
    std::vector<uint8_t> rgba_;
    int width_ = 0, height_ = 0;
};

// (200, 90, 90) passes; (200, 110, 90) does not, as 2 * 110 is over 200.
inline bool Reddish(Pixel p) { return p.R > 120 && p.R > p.G * 2 && p.R > p.B * 2; }
inline bool Bluish(Pixel p) { return p.B > 120 && p.B > p.R * 1.6 && p.B > p.G * 1.2; }
inline bool Whitish(Pixel p) { return p.R > 215 && p.G > 215 && p.B > 215; }
inline bool Dark(Pixel p) { return p.R + p.G + p.B < 150; }

}  // namespace swapline::testing
