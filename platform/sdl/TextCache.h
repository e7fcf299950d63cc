#pragma once
// Texts rendered by SDL2_ttf into GL textures, kept as TextTextures keeps them (by content, size,
// weight, wrap width and alignment; unused ones freed, the least recently used going when full).
//
// The font is DejaVu Sans (regular and bold), which the build puts into the executable, so the game
// does not depend on where fonts are installed. Glyphs are white; the UI tints them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/TextTextures.h"
#include "platform/sdl/UiDrawList.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class TextCache : public TextSource {
public:
    static constexpr int EvictAfterFrames = TextTextures::EvictAfterFrames;
    static constexpr size_t Capacity = TextTextures::Capacity;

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
    void EndFrame() { textures_.EndFrame(); }
    size_t Size() const { return textures_.Size(); }
    // Textures rendered since the cache opened (each render is a miss).
    uint64_t Renders() const { return textures_.Renders(); }

private:
    TextCache(TTF_Font* regular, TTF_Font* bold);
    bool Render(TextTextures::Entry& entry);

    TTF_Font* regular_;
    TTF_Font* bold_;
    TextTextures textures_;
};

}  // namespace eng::sdl
