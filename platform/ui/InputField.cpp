#include "platform/ui/InputField.h"

#include <cctype>

namespace eng {

std::string InputField::Filter(std::string_view text) const {
    // The limit counts characters, as the player sees them, so a UTF-8 sequence is
    // kept or dropped whole, never cut in half.
    std::string out;
    int kept = 0;
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        std::string_view character = text.substr(i, length);
        i += length;
        if (CharacterLimit > 0 && kept >= CharacterLimit) break;
        unsigned char first = static_cast<unsigned char>(character[0]);
        if (IntegerOnly) {
            bool digit = length == 1 && std::isdigit(first) != 0;
            bool leadingMinus = length == 1 && first == '-' && out.empty();
            if (!digit && !leadingMinus) continue;
        } else if (length == 1 && (first < 0x20 || first == 0x7f)) {
            continue;  // no control characters in a one-line field
        }
        out.append(character);
        ++kept;
    }
    return out;
}

void InputField::SetTextFromUser(std::string_view text) {
    std::string filtered = Filter(text);
    if (filtered == text_) return;
    text_ = std::move(filtered);
    for (size_t i = 0; i < ChangeBindings.size(); ++i)
        if (ChangeBindings[i].Call) ChangeBindings[i].Call();
}

InputField& InputField::OnChange(std::string name, std::function<void()> call) {
    ChangeBindings.push_back({std::move(name), "", std::move(call)});
    return *this;
}

}  // namespace eng
