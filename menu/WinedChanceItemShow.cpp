/*
 * Fills the prize panel from ChanceCircle's static result fields, which must be set before AtStart
 * runs.
 */
#include "menu/WinedChanceItemShow.h"

#include <charconv>

#include "menu/ChanceCircle.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

namespace swapline {

void WinedChanceItemShow::AtStart() {
    // Hiding all icons first clears the one left from an earlier prize; an index outside the array
    // then shows none.
    for (eng::Object* icon : Icons)
        if (icon != nullptr) icon->SetActive(false);
    const int shown = ChanceCircle::WinedIconIndex;
    if (shown >= 0 && shown < static_cast<int>(Icons.size()) && Icons[static_cast<size_t>(shown)] != nullptr)
        Icons[static_cast<size_t>(shown)]->SetActive(true);
    if (InfoText != nullptr) {
        char digits[16];
        auto [end, error] = std::to_chars(digits, digits + sizeof digits, ChanceCircle::IncreaseNum.Get());
        InfoText->Content.assign(digits, end);
    }
}

}  // namespace swapline
