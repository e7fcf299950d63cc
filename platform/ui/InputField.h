#pragma once
// A one-line text entry with a character limit and an optional integer-only
// content type. Text set through SetTextFromUser is filtered the way the field
// would filter typing (integer-only keeps digits and one leading minus sign;
// the limit, in characters, cuts the rest) and fires the change event when it changed.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Button.h"

namespace eng {

class InputField : public Component {
    ENG_COMPONENT(InputField)
public:
    int CharacterLimit = 0;  // 0 = no limit
    bool IntegerOnly = false;
    std::string Placeholder;
    std::vector<Binding> ChangeBindings;  // the binding reads Text() when called

    const std::string& Text() const { return text_; }
    // Typing or pasting: filtered, limited, and the change event fires.
    void SetTextFromUser(std::string_view text);
    // Set by code: no event.
    void SetTextWithoutNotify(std::string_view text) { text_ = Filter(text); }
    InputField& OnChange(std::string name, std::function<void()> call);

    bool Focused = false;

private:
    std::string Filter(std::string_view text) const;
    std::string text_;
};

}  // namespace eng
