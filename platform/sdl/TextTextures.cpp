/*
 * Keeps text textures in a flat vector that each lookup scans. Claim finds the live entry for a
 * key or takes a slot for it, and Upload makes the GL texture for a render step. A freed entry
 * stays in the vector as a dead slot for reuse. frame_ is the clock: Claim stamps it on the entry
 * asked for, and EndFrame advances it after evicting.
 */
#include "platform/sdl/TextTextures.h"

#include <epoxy/gl.h>

namespace eng::sdl {

namespace {

// The hash only rules out other entries quickly. Claim still compares the whole key, so a
// collision cannot return the wrong text.
uint64_t HashOf(std::string_view content, int pixelSize, bool bold, int wrap, TextAlign align) {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (unsigned char c : content) h = (h ^ c) * 1099511628211ULL;
    for (int v : {pixelSize, wrap, bold ? 1 : 0, static_cast<int>(align)})
        h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ULL;
    return h;
}

}  // namespace

// Claim never grows the vector past Capacity, so with this reserve it does not reallocate and the
// slot pointer Get holds while rendering stays valid.
TextTextures::TextTextures() { entries_.reserve(Capacity); }

TextTextures::~TextTextures() {
    for (Entry& entry : entries_) Free(entry);
}

TextTextures::Claimed TextTextures::Claim(std::string_view content, int pixelSize, bool bold, int wrapWidth,
                                          TextAlign align) {
    const uint64_t hash = HashOf(content, pixelSize, bold, wrapWidth, align);
    Entry* slot = nullptr;
    Entry* oldest = nullptr;
    for (Entry& entry : entries_) {
        if (!entry.Live) {
            // The scan goes on after a dead slot, since the key may be live further along.
            if (!slot) slot = &entry;
            continue;
        }
        if (entry.Hash == hash && entry.PixelSize == pixelSize && entry.Bold == bold &&
            entry.WrapWidth == wrapWidth && entry.Align == align && entry.Content == content) {
            entry.LastUsed = frame_;
            return {&entry, false};
        }
        if (!oldest || entry.LastUsed < oldest->LastUsed) oldest = &entry;
    }
    if (!slot) {
        if (entries_.size() < Capacity) {
            slot = &entries_.emplace_back();
        } else {
            // No dead slot in a full vector means that every entry is live, so oldest is set.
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
    return {slot, true};
}

TextTexture TextTextures::Upload(const void* rgba, int width, int height, int rowPixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // The default minifying filter needs mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return {id, width, height};
}

void TextTextures::Free(Entry& entry) {
    if (!entry.Live) return;
    if (entry.Texture.Texture) {
        GLuint id = entry.Texture.Texture;
        glDeleteTextures(1, &id);
    }
    entry.Texture = {};
    entry.Live = false;
    --live_;
}

void TextTextures::EndFrame() {
    // An entry last used in frame 80 stays at frame 200, a gap of 120, and goes at 201.
    for (Entry& entry : entries_)
        if (entry.Live && frame_ - entry.LastUsed > static_cast<uint64_t>(EvictAfterFrames)) Free(entry);
    ++frame_;
}

}  // namespace eng::sdl
