/*
 * Turns texts into GL textures with SDL2_ttf. Open loads a regular and a bold font and builds the
 * cache around them; Get passes each request to textures_, which calls back into Render only on a
 * miss. Render draws the glyphs, converts them to RGBA and uploads them, so it needs a current GL
 * context. The fonts are shared by texts of every size, so each render sets size and alignment
 * first.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "BuiltInFonts.h"

namespace eng::sdl {

namespace {

constexpr const char* RegularFile = "DejaVuSans.ttf";
constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";
constexpr int MaxTexturePixels = 4096;

int TtfAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

std::filesystem::path TextCache::DefaultFontFolder() {
    if (const char* dir = std::getenv("SWAPLINE_FONT_DIR"); dir && dir[0]) return dir;
    return {};
}

std::unique_ptr<TextCache> TextCache::Open(const std::filesystem::path& folder, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return nullptr;
    }
    // Opened at a nominal size; every render sets the size it needs.
    auto open = [&](const char* name) -> TTF_Font* {
        if (!folder.empty()) return TTF_OpenFont((folder / name).string().c_str(), 32);
        const std::string_view bytes = BuiltInFont(name);
        if (!bytes.data()) {
            // SDL_ttf itself has not failed here, so the reason is set by hand for the
            // TTF_GetError calls below.
            TTF_SetError("not built into the game");
            return nullptr;
        }
        // The bytes live as long as the program, so the font reads them in place.
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands the stream to SDL_ttf, which closes it with the font or when opening fails.
        return stream ? TTF_OpenFontRW(stream, 1, 32) : nullptr;
    };
    TTF_Font* regular = open(RegularFile);
    // Bold is tried only once regular has opened, so the error text belongs to the file named as
    // missing.
    TTF_Font* bold = regular ? open(BoldFile) : nullptr;
    if (!regular || !bold) {
        const char* missing = regular ? BoldFile : RegularFile;
        if (folder.empty())
            error = std::string("cannot open the built-in font ") + missing + ": " + TTF_GetError();
        else
            error = "cannot open the font " + (folder / missing).string() + ": " + TTF_GetError() +
                    " (SWAPLINE_FONT_DIR names the folder; unset, the game uses the font built into it)";
        if (regular) TTF_CloseFont(regular);
        return nullptr;
    }
    return std::unique_ptr<TextCache>(new TextCache(regular, bold));
}

TextCache::TextCache(TTF_Font* regular, TTF_Font* bold) : regular_(regular), bold_(bold) {}

// Open builds a cache only when both fonts opened, so neither is null. textures_ is destroyed
// after this body and deletes its GL textures, so the context must still be current.
TextCache::~TextCache() {
    TTF_CloseFont(regular_);
    TTF_CloseFont(bold_);
}

TextTexture TextCache::Get(std::string_view content, int pixelSize, bool bold, int wrapWidth,
                           TextAlign align) {
    return textures_.Get(content, pixelSize, bold, wrapWidth, align,
                         [this](TextTextures::Entry& entry) { return Render(entry); });
}

bool TextCache::Render(TextTextures::Entry& entry) {
    TTF_Font* font = entry.Bold ? bold_ : regular_;
    if (TTF_SetFontSize(font, entry.PixelSize) != 0) return false;
    TTF_SetFontWrappedAlign(font, TtfAlign(entry.Align));
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = entry.WrapWidth > 0
                                ? TTF_RenderUTF8_Blended_Wrapped(font, entry.Content.c_str(), white,
                                                                 static_cast<Uint32>(entry.WrapWidth))
                                : TTF_RenderUTF8_Blended(font, entry.Content.c_str(), white);
    if (!rendered) return false;
    // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in memory as
    // R, G, B, A, the order Upload gives to GL.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return false;
    bool fits = rgba->w > 0 && rgba->h > 0 && rgba->w <= MaxTexturePixels && rgba->h <= MaxTexturePixels;
    // pitch counts bytes and may include padding: at four bytes a pixel, a pitch of 416 is a row
    // of 104 pixels, even if the text is 101 wide.
    if (fits) entry.Texture = TextTextures::Upload(rgba->pixels, rgba->w, rgba->h, rgba->pitch / 4);
    SDL_FreeSurface(rgba);
    return fits;
}

}  // namespace eng::sdl
