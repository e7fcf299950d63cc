#include "platform/ui/InputField.h"

#include <cctype>

namespace eng {

std::string InputField::Filter(std::string_view text) const {
    std::string out;
    for (char ch : text) {
        if (CharacterLimit > 0 && static_cast<int>(out.size()) >= CharacterLimit) break;
        if (IntegerOnly) {
            bool digit = std::isdigit(static_cast<unsigned char>(ch)) != 0;
            bool leadingMinus = ch == '-' && out.empty();
            if (!digit && !leadingMinus) continue;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            continue;  // no control characters in a one-line field
        }
        out.push_back(ch);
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
