#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "BuiltInFonts.h"

namespace eng::sdl {

namespace {

constexpr const char* RegularFile = "DejaVuSans.ttf";
constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";
constexpr int MaxTexturePixels = 4096;

uint64_t HashOf(std::string_view content, int pixelSize, bool bold, int wrap, TextAlign align) {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (unsigned char c : content) h = (h ^ c) * 1099511628211ULL;
    for (int v : {pixelSize, wrap, bold ? 1 : 0, static_cast<int>(align)})
        h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ULL;
    return h;
}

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
            TTF_SetError("not built into the game");
            return nullptr;
        }
        // The bytes live as long as the program, so the font reads them in place.
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        return stream ? TTF_OpenFontRW(stream, 1, 32) : nullptr;
    };
    TTF_Font* regular = open(RegularFile);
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

TextCache::TextCache(TTF_Font* regular, TTF_Font* bold) : regular_(regular), bold_(bold) {
    entries_.reserve(Capacity);
}

TextCache::~TextCache() {
    for (Entry& entry : entries_) Free(entry);
    TTF_CloseFont(regular_);
    TTF_CloseFont(bold_);
}

void TextCache::Free(Entry& entry) {
    if (!entry.Live) return;
    if (entry.Texture.Texture) {
        GLuint id = entry.Texture.Texture;
        glDeleteTextures(1, &id);
    }
    entry.Texture = {};
    entry.Live = false;
    --live_;
}

TextTexture TextCache::Get(std::string_view content, int pixelSize, bool bold, int wrapWidth,
                           TextAlign align) {
    if (content.empty() || pixelSize <= 0) return {};
    uint64_t hash = HashOf(content, pixelSize, bold, wrapWidth, align);
    Entry* slot = nullptr;
    Entry* oldest = nullptr;
    for (Entry& entry : entries_) {
        if (!entry.Live) {
            if (!slot) slot = &entry;
            continue;
        }
        if (entry.Hash == hash && entry.PixelSize == pixelSize && entry.Bold == bold &&
            entry.WrapWidth == wrapWidth && entry.Align == align && entry.Content == content) {
            entry.LastUsed = frame_;
            return entry.Texture;
        }
        if (!oldest || entry.LastUsed < oldest->LastUsed) oldest = &entry;
    }
    if (!slot) {
        if (entries_.size() < Capacity) {
            slot = &entries_.emplace_back();
        } else {
            slot = oldest;
            Free(*slot);
        }
    }
    slot->Hash = hash;
    slot->Content.assign(content);
    slot->PixelSize = pixelSize;
    slot->WrapWidth = wrapWidth;
    slot->Bold = bold;
    slot->Align = align;
    slot->LastUsed = frame_;
    slot->Live = true;
    ++live_;
    // A text that cannot be rendered (bad UTF-8, too large) stays cached as empty, so it is tried once.
    if (!Render(*slot)) slot->Texture = {};
    return slot->Texture;
}

bool TextCache::Render(Entry& entry) {
    ++renders_;
    TTF_Font* font = entry.Bold ? bold_ : regular_;
    if (TTF_SetFontSize(font, entry.PixelSize) != 0) return false;
    TTF_SetFontWrappedAlign(font, TtfAlign(entry.Align));
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = entry.WrapWidth > 0
                                ? TTF_RenderUTF8_Blended_Wrapped(font, entry.Content.c_str(), white,
                                                                 static_cast<Uint32>(entry.WrapWidth))
                                : TTF_RenderUTF8_Blended(font, entry.Content.c_str(), white);
    if (!rendered) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return false;
    bool fits = rgba->w > 0 && rgba->h > 0 && rgba->w <= MaxTexturePixels && rgba->h <= MaxTexturePixels;
    if (fits) {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba->pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        entry.Texture = {id, rgba->w, rgba->h};
    }
    SDL_FreeSurface(rgba);
    return fits;
}

void TextCache::EndFrame() {
    for (Entry& entry : entries_)
        if (entry.Live && frame_ - entry.LastUsed > static_cast<uint64_t>(EvictAfterFrames)) Free(entry);
    ++frame_;
}

}  // namespace eng::sdl
