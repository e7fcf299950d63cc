/*
 * Carries the chosen level through a memory field and the prefs store: Choose fills both, while
 * Take empties only the field.
 */
#include "save/HardshipChoice.h"

#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

eng::ClassField<std::string> HardshipChoice::HandedOver{"MenuSceneManager", "ChosenHardshipLevel",
                                                        std::string()};

bool HardshipChoice::Choose(std::string_view level) {
    HandedOver = std::string(level);
    return Prefs().SetString(keys::HardshipLevel, level);
}

std::string HardshipChoice::Take() {
    std::string level = HandedOver.Get();
    // Empty stands for nothing handed over, so a Take after Choose("") also reads the saved key.
    if (level.empty()) return Prefs().GetString(keys::HardshipLevel);
    HandedOver = std::string();
    return level;
}

}  // namespace swapline
