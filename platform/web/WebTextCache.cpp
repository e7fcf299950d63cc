/*
 * Turns UTF-8 text into white RGBA textures with stb_truetype. Open loads both fonts before it
 * gives out a cache; Get passes a request to textures_ with a callback to Render, which asks
 * Layout for the lines and draws them glyph by glyph into pixels_. Layout and Render both step by
 * Font::Advance at the same scale, so the drawn glyphs agree with the widths used for wrapping and
 * alignment. Each render overwrites the one pixels_ buffer, so two must not run at once.
 */
#include "platform/web/WebTextCache.h"

#include <algorithm>
#include <cmath>

#include "BuiltInFonts.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace eng::web {

namespace {

constexpr const char* RegularFile = "DejaVuSans.ttf";
constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";
constexpr int MaxTexturePixels = 4096;

// Strict UTF-8: false for a broken sequence, an overlong form, a surrogate or a value past U+10FFFF.
bool DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) return false;
        // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three further bytes. For C3 A9 it leaves 3, and the loop makes (3 << 6) | 0x29 = 233,
        // which is U+00E9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size()) return false;
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Indexed by the number of further bytes: the smallest value that needs that length. C0 80
        // decodes to 0, which is below 0x80, so it is refused as overlong.
        constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < Least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

struct WebTextCache::Font {
    stbtt_fontinfo Info{};
    int Ascent = 0, Descent = 0, LineGap = 0;  // font units

    // Info keeps pointing into bytes and stb_truetype makes no copy, so they have to outlive this
    // Font.
    bool Open(std::string_view bytes) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (!data || stbtt_InitFont(&Info, data, stbtt_GetFontOffsetForIndex(data, 0)) == 0) return false;
        stbtt_GetFontVMetrics(&Info, &Ascent, &Descent, &LineGap);
        return true;
    }
    // Scale for a font whose em is pixelSize pixels, as the desktop sizes its fonts.
    float Scale(int pixelSize) const {
        return stbtt_ScaleForMappingEmToPixels(&Info, static_cast<float>(pixelSize));
    }
    float Advance(char32_t cp, char32_t next, float scale) const {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&Info, static_cast<int>(cp), &advance, &bearing);
        float width = advance * scale;
        if (next)
            width +=
                stbtt_GetCodepointKernAdvance(&Info, static_cast<int>(cp), static_cast<int>(next)) * scale;
        return width;
    }
    float Width(std::u32string_view text, float scale) const {
        float width = 0;
        for (size_t i = 0; i < text.size(); ++i)
            width += Advance(text[i], i + 1 < text.size() ? text[i + 1] : 0, scale);
        return width;
    }
};

std::unique_ptr<WebTextCache> WebTextCache::Open(std::string& error) {
    std::unique_ptr<WebTextCache> cache(new WebTextCache());
    cache->regular_ = std::make_unique<Font>();
    cache->bold_ = std::make_unique<Font>();
    if (!cache->regular_->Open(BuiltInFont(RegularFile))) {
        error = std::string("cannot open the built-in font ") + RegularFile;
        return nullptr;
    }
    if (!cache->bold_->Open(BuiltInFont(BoldFile))) {
        error = std::string("cannot open the built-in font ") + BoldFile;
        return nullptr;
    }
    return cache;
}

// Defined here, where Font is complete: the unique_ptr members cannot destroy a type that the
// header only declares.
WebTextCache::WebTextCache() = default;

WebTextCache::~WebTextCache() = default;

TextLayout WebTextCache::Layout(std::string_view content, int pixelSize, bool bold, int wrapWidth) const {
    TextLayout layout;
    std::u32string text;
    if (pixelSize <= 0 || !DecodeUtf8(content, text)) return layout;
    const Font& font = bold ? *bold_ : *regular_;
    const float scale = font.Scale(pixelSize);
    // Trailing spaces go before the measuring, so they neither widen the layout nor shift a
    // right-aligned or centred line.
    auto push = [&](std::u32string line) {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        float width = font.Width(line, scale);
        layout.Width = std::max(layout.Width, width);
        layout.Lines.push_back({std::move(line), width});
    };
    size_t start = 0;
    // The bound includes text.size(), so an empty text gives one empty line and "a\n" gives two,
    // the second empty.
    while (start <= text.size()) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string_view paragraph(text.data() + start, end - start);
        if (wrapWidth <= 0) {
            push(std::u32string(paragraph));
        } else {
            // Greedy by words: a word joins the line while the line still fits.
            std::u32string line;
            size_t i = 0;
            while (i < paragraph.size()) {
                size_t wordEnd = paragraph.find(U' ', i);
                if (wordEnd == std::u32string_view::npos) wordEnd = paragraph.size();
                std::u32string_view word = paragraph.substr(i, wordEnd - i);
                std::u32string candidate =
                    line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
                // The first word is taken whatever its width, as line is still empty; otherwise a
                // too wide word would push an empty line before itself. A candidate exactly
                // wrapWidth wide still fits.
                if (!line.empty() && font.Width(candidate, scale) > static_cast<float>(wrapWidth)) {
                    push(std::move(line));
                    line.assign(word);
                } else {
                    line = std::move(candidate);
                }
                i = wordEnd + 1;
            }
            push(std::move(line));
        }
        start = end + 1;
    }
    // Descent is normally negative in stb_truetype, so the subtraction adds the part below the
    // baseline. The gap counts only between lines: with ascent 960, descent -256, gap 64 and scale
    // 1/64, three lines take 19 + 2 * 20 = 59 pixels.
    const float lineHeight = (font.Ascent - font.Descent) * scale;
    const float lineSkip = (font.Ascent - font.Descent + font.LineGap) * scale;
    const size_t lines = layout.Lines.size();
    layout.Height =
        lines == 0 ? 0 : static_cast<int>(std::ceil(lineHeight + lineSkip * static_cast<float>(lines - 1)));
    return layout;
}

sdl::TextTexture WebTextCache::Get(std::string_view content, int pixelSize, bool bold, int wrapWidth,
                                   TextAlign align) {
    return textures_.Get(content, pixelSize, bold, wrapWidth, align,
                         [this](sdl::TextTextures::Entry& entry) { return Render(entry); });
}

bool WebTextCache::Render(sdl::TextTextures::Entry& entry) {
    TextLayout layout = Layout(entry.Content, entry.PixelSize, entry.Bold, entry.WrapWidth);
    const int width = static_cast<int>(std::ceil(layout.Width)), height = layout.Height;
    // Checked before pixels_ grows: within the limit it takes at most 4096 * 4096 * 4 bytes, or 64
    // MiB. A text with no width, such as an empty or undecodable one, also ends here, with
    // entry.Texture untouched.
    if (width <= 0 || height <= 0 || width > MaxTexturePixels || height > MaxTexturePixels) return false;

    const Font& font = entry.Bold ? *bold_ : *regular_;
    const float scale = font.Scale(entry.PixelSize);
    const float lineSkip = (font.Ascent - font.Descent + font.LineGap) * scale;
    const float baseline = font.Ascent * scale;
    // White everywhere; the glyphs' coverage goes into alpha.
    pixels_.assign(static_cast<size_t>(width) * height * 4, 255);
    for (size_t p = 3; p < pixels_.size(); p += 4) pixels_[p] = 0;
    std::vector<uint8_t> glyph;
    for (size_t l = 0; l < layout.Lines.size(); ++l) {
        const TextLayout::Line& line = layout.Lines[l];
        // The free space goes to the left of the line: 40 pixels within a widest line of 100 start
        // at 60 for right and at 30 for centre.
        float x = entry.Align == TextAlign::Left    ? 0
                  : entry.Align == TextAlign::Right ? layout.Width - line.Width
                                                    : (layout.Width - line.Width) * 0.5f;
        const float y = baseline + lineSkip * static_cast<float>(l);
        for (size_t i = 0; i < line.Text.size(); ++i) {
            const int cp = static_cast<int>(line.Text[i]);
            // The whole part of the pen position picks the pixel and the fraction goes to the
            // rasteriser: at x = 10.75 the glyph is drawn shifted by 0.75 and placed from column
            // 10 + x0. Rounding instead would make the spacing uneven.
            const float shiftX = x - std::floor(x), shiftY = y - std::floor(y);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBoxSubpixel(&font.Info, cp, scale, scale, shiftX, shiftY, &x0, &y0, &x1,
                                                &y1);
            const int gw = x1 - x0, gh = y1 - y0;
            if (gw > 0 && gh > 0) {
                glyph.assign(static_cast<size_t>(gw) * gh, 0);
                stbtt_MakeCodepointBitmapSubpixel(&font.Info, glyph.data(), gw, gh, gw, scale, scale, shiftX,
                                                  shiftY, cp);
                const int left = static_cast<int>(std::floor(x)) + x0,
                          top = static_cast<int>(std::floor(y)) + y0;
                for (int gy = 0; gy < gh; ++gy) {
                    const int py = top + gy;
                    // Ink can reach past the measured area, since widths come from advances and
                    // not from outlines; such pixels are dropped instead of being written outside
                    // the image.
                    if (py < 0 || py >= height) continue;
                    for (int gx = 0; gx < gw; ++gx) {
                        const int px = left + gx;
                        if (px < 0 || px >= width) continue;
                        uint8_t& alpha = pixels_[(static_cast<size_t>(py) * width + px) * 4 + 3];
                        // Neighbouring glyphs may overlap by a pixel: keep the stronger coverage.
                        alpha = std::max(alpha, glyph[static_cast<size_t>(gy) * gw + gx]);
                    }
                }
            }
            x += font.Advance(line.Text[i], i + 1 < line.Text.size() ? line.Text[i + 1] : 0, scale);
        }
    }

    entry.Texture = sdl::TextTextures::Upload(pixels_.data(), width, height, width);
    return true;
}

}  // namespace eng::web
