#pragma once
// Texts rendered by SDL2_ttf into GL textures, kept by content, pixel size, weight, wrap width and
// alignment, so a text that does not change is rendered once. Entries that no frame has asked for
// in EvictAfterFrames frames are freed; when the cache is full the least recently used goes.
//
// The font is DejaVu Sans (regular and bold), which the build puts into the executable, so the game
// does not depend on where fonts are installed. Glyphs are white; the UI tints them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/UiDrawList.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class TextCache : public TextSource {
public:
    static constexpr int EvictAfterFrames = 120;
    static constexpr size_t Capacity = 384;

    // Opens the fonts in the folder, or the ones built in when the folder is empty; null with the
    // reason when they cannot be opened.
    static std::unique_ptr<TextCache> Open(const std::filesystem::path& fontFolder, std::string& error);
    // The font folder: $SWAPLINE_FONT_DIR, else empty (the built-in fonts).
    static std::filesystem::path DefaultFontFolder();
    ~TextCache() override;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    TextTexture Get(std::string_view content, int pixelSize, bool bold, int wrapWidth,
                    TextAlign align) override;

    // Once per frame, after drawing: frees what has gone unused.
    void EndFrame();
    size_t Size() const { return live_; }
    // Textures rendered since the cache opened (each render is a miss).
    uint64_t Renders() const { return renders_; }

private:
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
    TextCache(TTF_Font* regular, TTF_Font* bold);
    bool Render(Entry& entry);
    void Free(Entry& entry);

    TTF_Font* regular_;
    TTF_Font* bold_;
    std::vector<Entry> entries_;
    size_t live_ = 0;
    uint64_t frame_ = 1;
    uint64_t renders_ = 0;
};

}  // namespace eng::sdl
