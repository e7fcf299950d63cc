#include "platform/sdl/SpriteShapes.h"

#include <algorithm>
#include <cctype>

namespace eng::sdl {

namespace {

struct Entry {
    std::string_view Word;
    UiShape Shape;
};

// Earlier words win: "ExtraHeartButton" is a heart, "Background" no arrow, "StartButton" no star,
// "SpeedButton" a speed sign. A button that should read as a button names none of the pictures
// ("Video Button", not "Play Button").
constexpr Entry Table[] = {
    {"frame", UiShape::Frame},       {"background", UiShape::Rect},   {"skull", UiShape::Skull},
    {"speed", UiShape::Speed},       {"fast", UiShape::Speed},        {"start", UiShape::RoundedRect},
    {"backdrop", UiShape::Rect},     {"heart", UiShape::Heart},       {"star", UiShape::Star},
    {"diamond", UiShape::Diamond},   {"coin", UiShape::Diamond},      {"gem", UiShape::Diamond},
    {"shield", UiShape::Shield},     {"shild", UiShape::Shield},      {"pause", UiShape::Pause},
    {"play", UiShape::Play},         {"ring", UiShape::Ring},         {"close", UiShape::Cross},
    {"cross", UiShape::Cross},       {"back", UiShape::ArrowLeft},    {"arrow", UiShape::ArrowLeft},
    {"bolt", UiShape::Bolt},         {"electric", UiShape::Bolt},     {"energy", UiShape::Bolt},
    {"circle", UiShape::Circle},     {"dot", UiShape::Circle},        {"knob", UiShape::Circle},
    {"hand", UiShape::Hand},         {"round", UiShape::RoundedRect}, {"button", UiShape::RoundedRect},
    {"panel", UiShape::RoundedRect}, {"bar", UiShape::RoundedRect},
};

// Every drawn image asks once a frame: the name is lowered once into a buffer on the stack, and each
// word is then a plain search. Longer names, which no scene writes, take the slow way.
constexpr size_t ShortName = 64;

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    auto it = std::search(text.begin(), text.end(), word.begin(), word.end(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    return it != text.end();
}

}  // namespace

UiShape SpriteShapes::ForName(std::string_view sprite) {
    if (sprite.empty()) return UiShape::Rect;
    if (sprite.size() > ShortName) {
        for (const Entry& entry : Table)
            if (ContainsIgnoringCase(sprite, entry.Word)) return entry.Shape;
        return UiShape::Rect;
    }
    char buffer[ShortName];
    for (size_t i = 0; i < sprite.size(); ++i)
        buffer[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(sprite[i])));
    const std::string_view lowered(buffer, sprite.size());
    for (const Entry& entry : Table)
        if (lowered.find(entry.Word) != std::string_view::npos) return entry.Shape;
    return UiShape::Rect;
}

}  // namespace eng::sdl
