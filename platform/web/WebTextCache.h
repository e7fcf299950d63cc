#pragma once
// Texts for the browser: the desktop's font (DejaVu Sans, regular and bold, built into the game)
// rasterised with stb_truetype into WebGL textures, kept as the desktop's text cache keeps them: by
// content, pixel size, weight, wrap width and alignment, so a text that does not change is rendered
// once; entries no frame asked for in EvictAfterFrames frames are freed, and when the cache is full
// the least recently used goes.
//
// Layout follows the desktop's: a line is as high as the font's ascent to descent, wrapped lines
// are a line skip apart, words wrap at spaces (a word wider than the wrap width stands alone on its
// line), "\n" breaks a line, and each line is aligned within the widest one. Glyphs are white; the
// UI tints them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/UiDrawList.h"

namespace eng::web {

// A glyph-level layout of a text, before it is drawn: lines of code points with their widths.
struct TextLayout {
    struct Line {
        std::u32string Text;
        float Width = 0;  // pixels
    };
    std::vector<Line> Lines;
    float Width = 0;  // the widest line
    int Height = 0;   // pixels, all lines
};

class WebTextCache : public sdl::TextSource {
public:
    static constexpr int EvictAfterFrames = 120;
    static constexpr size_t Capacity = 384;

    // Null with the reason when the built-in fonts cannot be read.
    static std::unique_ptr<WebTextCache> Open(std::string& error);
    ~WebTextCache() override;
    WebTextCache(const WebTextCache&) = delete;
    WebTextCache& operator=(const WebTextCache&) = delete;

    sdl::TextTexture Get(std::string_view content, int pixelSize, bool bold, int wrapWidth,
                         TextAlign align) override;

    // Once per frame, after drawing: frees what has gone unused.
    void EndFrame();
    size_t Size() const { return live_; }
    uint64_t Renders() const { return renders_; }

    // The layout a text gets; an empty one for text that is not valid UTF-8.
    TextLayout Layout(std::string_view content, int pixelSize, bool bold, int wrapWidth) const;

private:
    struct Font;
    struct Entry {
        uint64_t Hash = 0;
        std::string Content;
        int PixelSize = 0, WrapWidth = 0;
        bool Bold = false;
        TextAlign Align = TextAlign::Center;
        sdl::TextTexture Texture;
        uint64_t LastUsed = 0;
        bool Live = false;
    };
    WebTextCache();
    bool Render(Entry& entry);
    void Free(Entry& entry);

    std::unique_ptr<Font> regular_, bold_;
    std::vector<Entry> entries_;
    std::vector<uint8_t> pixels_;  // scratch of one render, kept for its capacity
    size_t live_ = 0;
    uint64_t frame_ = 1;
    uint64_t renders_ = 0;
};

}  // namespace eng::web
