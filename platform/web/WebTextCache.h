#pragma once
// Texts for the browser: the desktop's font (DejaVu Sans, regular and bold, built into the game)
// rasterised with stb_truetype into WebGL textures, kept as the desktop's text cache keeps them
// (sdl::TextTextures: by content, size, weight, wrap width and alignment; unused ones freed, the
// least recently used going when full).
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

#include "platform/sdl/TextTextures.h"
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
    static constexpr int EvictAfterFrames = sdl::TextTextures::EvictAfterFrames;
    static constexpr size_t Capacity = sdl::TextTextures::Capacity;

    // Null with the reason when the built-in fonts cannot be read.
    static std::unique_ptr<WebTextCache> Open(std::string& error);
    ~WebTextCache() override;
    WebTextCache(const WebTextCache&) = delete;
    WebTextCache& operator=(const WebTextCache&) = delete;

    sdl::TextTexture Get(std::string_view content, int pixelSize, bool bold, int wrapWidth,
                         TextAlign align) override;

    // Once per frame, after drawing: frees what has gone unused.
    void EndFrame() { textures_.EndFrame(); }
    size_t Size() const { return textures_.Size(); }
    uint64_t Renders() const { return textures_.Renders(); }

    // The layout a text gets; an empty one for text that is not valid UTF-8.
    TextLayout Layout(std::string_view content, int pixelSize, bool bold, int wrapWidth) const;

private:
    struct Font;
    WebTextCache();
    bool Render(sdl::TextTextures::Entry& entry);

    std::unique_ptr<Font> regular_, bold_;
    sdl::TextTextures textures_;
    std::vector<uint8_t> pixels_;  // scratch of one render, kept for its capacity
};

}  // namespace eng::web
