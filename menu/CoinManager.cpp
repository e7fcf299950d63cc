/*
 * Writes the stored coin balance into CoinText at start and on each AtStart call.
 */
#include "menu/CoinManager.h"

#include <charconv>

#include "platform/ui/Text.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

void CoinManager::Start() { ResetCoinNum(); }

void CoinManager::AtStart() { ResetCoinNum(); }

void CoinManager::ResetCoinNum() {
    if (CoinText == nullptr) return;
    // A 32-bit int needs at most 11 characters, so the conversion cannot run out of room.
    char digits[16];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, Prefs().GetInt(keys::TotalCoins));
    CoinText->Content.assign(digits, end);
}

}  // namespace swapline
