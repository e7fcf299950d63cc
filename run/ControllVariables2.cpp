#include "run/ControllVariables2.h"

#include "run/OrangeWaveItems.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

std::string_view ControllVariables2::RewardKey(int kind) {
    switch (kind) {
        case 0:
            return keys::ExteaHeartsNum;
        case 1:
            return keys::ShildNum;
        case 2:
            return keys::ExtraChanceNum;
        case 3:
            return keys::SpeedUpMaxNum;
        case 4:
            return keys::ElectricityNum;
        case CoinsKind:
            return keys::TotalCoins;
        default:
            return {};
    }
}

int ControllVariables2::UpgradeMax(int kind) {
    switch (kind) {
        case 0:
            return ExtraHeartsNum_Max;
        case 1:
            return ShildNum_Max;
        case 2:
            return ExtraChanceNum_Max;
        case 3:
            return SpeedUpMaxNum_Max;
        case 4:
            return ElectricityNum_Max;
        default:
            return 0;
    }
}

void ControllVariables2::Start() {
    OrangeWaveItems* items[UpgradeCount] = {ExtraHeartItem, ShildItem, ExtraChanceItem, SpeedUpItem, ElectricityItem};
    for (int kind = 0; kind < UpgradeCount; ++kind) {
        if (!items[kind]) continue;
        items[kind]->CurrentVariableName = std::string(RewardKey(kind));
        items[kind]->MaxValue = UpgradeMax(kind);
    }
}

void ControllVariables2::SetChanceItemValues() {
    CanActiveChanceItems = {1, 1, 1, 1, 1};
    const PrefsStore& prefs = Prefs();
    for (int kind = 0; kind < UpgradeCount; ++kind)
        if (prefs.GetInt(RewardKey(kind)) >= UpgradeMax(kind)) CanActiveChanceItems[static_cast<size_t>(kind)] = 0;
}

void ControllVariables2::SetValuesAfterReward(int kind, int amount) {
    const std::string_view key = RewardKey(kind);
    if (key.empty()) return;
    PrefsStore& prefs = Prefs();
    prefs.SetInt(key, prefs.GetInt(key) + amount);
}

}  // namespace swapline
