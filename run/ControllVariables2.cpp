/*
 * Uses one kind index for an upgrade's key, its maximum, its scene item and its winnable flag, and
 * reads and pays counts through HeldUpgrades.
 */
#include "run/ControllVariables2.h"

#include "run/HeldUpgrades.h"
#include "run/OrangeWaveItems.h"
#include "run/Side.h"
#include "save/PrizeItems.h"

namespace swapline {

std::string_view ControllVariables2::RewardKey(int kind) { return prize::Key(kind); }

int ControllVariables2::UpgradeMax(int kind) {
    return kind == prize::ExtraChance ? ExtraChanceNum_Max.Get() : upgrade::PrizeMax(kind);
}

void ControllVariables2::Start() {
    // Array position is the kind, so this order must match the prize kinds: 0 extra heart through
    // 4 electricity.
    OrangeWaveItems* items[UpgradeCount] = {ExtraHeartItem, ShildItem, ExtraChanceItem, SpeedUpItem,
                                            ElectricityItem};
    for (int kind = 0; kind < UpgradeCount; ++kind) {
        if (!items[kind]) continue;
        items[kind]->CurrentVariableName = std::string(RewardKey(kind));
        items[kind]->MaxValue = UpgradeMax(kind);
    }
}

void ControllVariables2::SetChanceItemValues() {
    // Flags cleared by an earlier fight's layout must be set again first, since the loop only
    // clears: 3 shields of 3 give 0, 2 leave 1.
    CanActiveChanceItems = {1, 1, 1, 1, 1};
    // Shields and extra hearts as the run holds them: what it spent counts as spent.
    for (int kind = 0; kind < UpgradeCount; ++kind)
        if (HeldUpgrades<SingleRunSide>::Count(RewardKey(kind)) >= UpgradeMax(kind))
            CanActiveChanceItems[static_cast<size_t>(kind)] = 0;
}

bool ControllVariables2::SetValuesAfterReward(int kind, int amount) {
    const std::string_view key = RewardKey(kind);
    // Coins (kind 5) have a key and pass; an unknown kind stops before any write.
    if (key.empty()) return false;
    return HeldUpgrades<SingleRunSide>::Add(key, amount);
}

}  // namespace swapline
