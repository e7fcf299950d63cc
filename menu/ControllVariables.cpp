/*
 * Gives the upgrades and the coin balance their first stored values, hands each shop row its key
 * and bounds, and works out which prize items still have room for more. Start does the first two
 * in that order; SetChanceItemValues is called separately and reads the stored values afresh.
 */
#include "menu/ControllVariables.h"

#include "menu/ShopItem.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "save/PrizeItems.h"
#include "save/UpgradeBounds.h"

namespace swapline {

namespace {

// Tests for the key, not its value, so a stored 0 stays 0.
void CreateIfMissing(std::string_view key, int firstValue) {
    PrefsStore& prefs = Prefs();
    if (!prefs.HasKey(key)) prefs.SetInt(key, firstValue);
}

// The maximum is passed apart from the bounds because the extra-chance row takes it from
// ExtraChanceNum_Max. A row not set in the scene is skipped.
void Bind(ShopItem* row, const upgrade::Bounds& bounds, int maxValue) {
    if (row == nullptr) return;
    row->CurrentVariableName = bounds.Key;
    row->MinValue = bounds.First;
    row->MaxValue = maxValue;
}

void Bind(ShopItem* row, const upgrade::Bounds& bounds) { Bind(row, bounds, bounds.Max); }

}  // namespace

void ControllVariables::Start() {
    CreateFirstValues();
    BindRows();
}

void ControllVariables::CreateFirstValues() {
    // The order is the saved data's history: keys appear in the store in this order.
    for (const upgrade::Bounds& bounds :
         {upgrade::SpeedUpMax, upgrade::Shield, upgrade::Electricity, upgrade::ExtraChance,
          upgrade::ExtraHearts, upgrade::Bomb, upgrade::ColorInverter, upgrade::Bump, upgrade::Autorun})
        CreateIfMissing(bounds.Key, bounds.First);
    CreateIfMissing(keys::TotalCoins, upgrade::FirstCoins);
}

void ControllVariables::BindRows() {
    Bind(SpeedUpItem, upgrade::SpeedUpMax);
    Bind(ShildItem, upgrade::Shield);
    Bind(ElectricityItem, upgrade::Electricity);
    Bind(ExtraHeartItem, upgrade::ExtraHearts);
    Bind(BombItem, upgrade::Bomb);
    Bind(ColorInverterItem, upgrade::ColorInverter);
    Bind(BumpItem, upgrade::Bump);
    Bind(ExtraChanceItem, upgrade::ExtraChance, ExtraChanceNum_Max);
    Bind(AutorunItem, upgrade::Autorun);
}

std::string_view ControllVariables::PrizeItemKey(int item) {
    return item >= 0 && item < prize::UpgradeCount ? prize::Key(item) : std::string_view{};
}

int ControllVariables::PrizeItemMax(int item) {
    // The extra chances' maximum is the class-wide field, which the wheel reads too.
    return item == prize::ExtraChance ? ExtraChanceNum_Max.Get() : upgrade::PrizeMax(item);
}

void ControllVariables::SetChanceItemValues() {
    // All flags are set again first, since the wheel's layout clears those it has used. With a
    // maximum of 5, a stored 4 keeps its flag, while 5 or 7 clears it.
    CanActiveChanceItems = {1, 1, 1, 1, 1};
    const PrefsStore& prefs = Prefs();
    for (int item = 0; item < PrizeItemCount; ++item)
        if (prefs.GetInt(PrizeItemKey(item)) >= PrizeItemMax(item)) CanActiveChanceItems[item] = 0;
}

}  // namespace swapline
