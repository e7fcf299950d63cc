/*
 * Ties each reward kind's number to one saved key, which the scene items, the winnable flags and
 * the payout all share.
 */
#include "run/ControllVariables2.h"

#include "run/OrangeWaveItems.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "save/PrizeItems.h"
#include "save/SaturatingAdd.h"

namespace swapline {

std::string_view ControllVariables2::RewardKey(int kind) { return prize::Key(kind); }

int ControllVariables2::UpgradeMax(int kind) {
    return kind == prize::ExtraChance ? ExtraChanceNum_Max.Get() : upgrade::PrizeMax(kind);
}

void ControllVariables2::Start() {
    // The order must follow kinds 0 to 4, since the index also picks the key and maximum.
    OrangeWaveItems* items[UpgradeCount] = {ExtraHeartItem, ShildItem, ExtraChanceItem, SpeedUpItem,
                                            ElectricityItem};
    for (int kind = 0; kind < UpgradeCount; ++kind) {
        if (!items[kind]) continue;
        items[kind]->CurrentVariableName = std::string(RewardKey(kind));
        items[kind]->MaxValue = UpgradeMax(kind);
    }
}

void ControllVariables2::SetChanceItemValues() {
    // Sets every flag again first, undoing any the fight bar's layout cleared; the loop then only
    // clears full kinds.
    CanActiveChanceItems = {1, 1, 1, 1, 1};
    const PrefsStore& prefs = Prefs();
    for (int kind = 0; kind < UpgradeCount; ++kind)
        if (prefs.GetInt(RewardKey(kind)) >= UpgradeMax(kind))
            CanActiveChanceItems[static_cast<size_t>(kind)] = 0;
}

bool ControllVariables2::SetValuesAfterReward(int kind, int amount) {
    const std::string_view key = RewardKey(kind);
    if (key.empty()) return false;
    PrefsStore& prefs = Prefs();
    // The upgrade's maximum is not applied here: an extra heart value of 3 plus 1 is stored as 4,
    // which SetChanceItemValues still counts as full.
    return prefs.SetInt(key, SaturatingAdd(prefs.GetInt(key), amount));
}

}  // namespace swapline
