#include "menu/ControllVariables.h"

#include "menu/ShopItem.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "save/PrizeItems.h"

namespace swapline {

namespace {

void CreateIfMissing(std::string_view key, int firstValue) {
    PrefsStore& prefs = Prefs();
    if (!prefs.HasKey(key)) prefs.SetInt(key, firstValue);
}

void Bind(ShopItem* row, std::string_view key, int minValue, int maxValue) {
    if (row == nullptr) return;
    row->CurrentVariableName = key;
    row->MinValue = minValue;
    row->MaxValue = maxValue;
}

}  // namespace

void ControllVariables::Start() {
    CreateFirstValues();
    BindRows();
}

void ControllVariables::CreateFirstValues() {
    // The order is the saved data's history: keys appear in the store in this order.
    CreateIfMissing(keys::SpeedUpMaxNum, SpeedUpMaxNum_Min);
    CreateIfMissing(keys::ShildNum, ShildNum_Min);
    CreateIfMissing(keys::ElectricityNum, ElectricityNum_Min);
    CreateIfMissing(keys::ExtraChanceNum, ExtraChanceNum_Min);
    CreateIfMissing(keys::ExteaHeartsNum, ExtraHeartsNum_Min);
    CreateIfMissing(keys::BombNum, BombNum_Min);
    CreateIfMissing(keys::ColorInverterNum, ColorInverterNum_Min);
    CreateIfMissing(keys::BumpNum, BumpNum_Min);
    CreateIfMissing(keys::AutorunTime, AutorunTime_Min);
    CreateIfMissing(keys::TotalCoins, CoinNum_Min);
}

void ControllVariables::BindRows() {
    Bind(SpeedUpItem, keys::SpeedUpMaxNum, SpeedUpMaxNum_Min, SpeedUpMaxNum_Max);
    Bind(ShildItem, keys::ShildNum, ShildNum_Min, ShildNum_Max);
    Bind(ElectricityItem, keys::ElectricityNum, ElectricityNum_Min, ElectricityNum_Max);
    Bind(ExtraHeartItem, keys::ExteaHeartsNum, ExtraHeartsNum_Min, ExtraHeartsNum_Max);
    Bind(BombItem, keys::BombNum, BombNum_Min, BombNum_Max);
    Bind(ColorInverterItem, keys::ColorInverterNum, ColorInverterNum_Min, ColorInverterNum_Max);
    Bind(BumpItem, keys::BumpNum, BumpNum_Min, BumpNum_Max);
    Bind(ExtraChanceItem, keys::ExtraChanceNum, ExtraChanceNum_Min, ExtraChanceNum_Max);
    Bind(AutorunItem, keys::AutorunTime, AutorunTime_Min, AutorunTime_Max);
}

std::string_view ControllVariables::PrizeItemKey(int item) {
    return item >= 0 && item < prize::UpgradeCount ? prize::Key(item) : std::string_view{};
}

int ControllVariables::PrizeItemMax(int item) {
    const int maxima[prize::UpgradeCount] = {ExtraHeartsNum_Max, ShildNum_Max, ExtraChanceNum_Max,
                                             SpeedUpMaxNum_Max, ElectricityNum_Max};
    return item >= 0 && item < prize::UpgradeCount ? maxima[item] : 0;
}

void ControllVariables::SetChanceItemValues() {
    CanActiveChanceItems = {1, 1, 1, 1, 1};
    const PrefsStore& prefs = Prefs();
    for (int item = 0; item < PrizeItemCount; ++item)
        if (prefs.GetInt(PrizeItemKey(item)) >= PrizeItemMax(item)) CanActiveChanceItems[item] = 0;
}

}  // namespace swapline
