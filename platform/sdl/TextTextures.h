#pragma once
// The textures of the UI's texts, kept by content, pixel size, weight, wrap width and alignment, so
// a text that does not change is rendered once. Entries that no frame has asked for in
// EvictAfterFrames frames are freed; when the cache is full the least recently used goes.
//
// Both text caches keep their textures here: the desktop's (SDL2_ttf) and the browser's
// (stb_truetype). They differ only in how a text becomes pixels, which each says in its render step.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/UiDrawList.h"

namespace eng::sdl {

class TextTextures {
public:
    static constexpr int EvictAfterFrames = 120;
    static constexpr size_t Capacity = 384;

    struct Entry {
        uint64_t Hash = 0;
        std::string Content;
        int PixelSize = 0, WrapWidth = 0;
        bool Bold = false;
        TextAlign Align = TextAlign::Center;
        TextTexture Texture;
        uint64_t LastUsed = 0;
        bool Live = false;
    };

    TextTextures();
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The texture of a text. A text seen for the first time is rendered by render(entry), which
    // fills entry.Texture (through Upload) or returns false; a text that cannot be rendered (bad
    // UTF-8, too large) stays cached as empty, so it is tried once.
    template <class Render>
    TextTexture Get(std::string_view content, int pixelSize, bool bold, int wrapWidth, TextAlign align,
                    Render&& render);

    // White RGBA pixels into a new texture; rowPixels is the length of a source row in pixels.
    static TextTexture Upload(const void* rgba, int width, int height, int rowPixels);

    // Once per frame, after drawing: frees what has gone unused.
    void EndFrame();
    size_t Size() const { return live_; }
    // Textures rendered since the cache opened (each render is a miss).
    uint64_t Renders() const { return renders_; }

private:
    struct Claimed {
        Entry* Slot;
        bool Fresh;  // a new entry, still to be rendered
    };
    Claimed Claim(std::string_view content, int pixelSize, bool bold, int wrapWidth, TextAlign align);
    void Free(Entry& entry);

    std::vector<Entry> entries_;
    size_t live_ = 0;
    uint64_t frame_ = 1;
    uint64_t renders_ = 0;
};

template <class Render>
TextTexture TextTextures::Get(std::string_view content, int pixelSize, bool bold, int wrapWidth,
                              TextAlign align, Render&& render) {
    if (content.empty() || pixelSize <= 0) return {};
    const Claimed claimed = Claim(content, pixelSize, bold, wrapWidth, align);
    if (claimed.Fresh) {
        ++renders_;
        if (!render(*claimed.Slot)) claimed.Slot->Texture = {};
    }
    return claimed.Slot->Texture;
}

}  // namespace eng::sdl
