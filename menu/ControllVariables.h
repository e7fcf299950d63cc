#pragma once
// The bounds of every upgrade, and which of them the chance wheel may still offer.
//
// What it must guarantee:
// - When the menu starts, each upgrade key and the balance get their first value only when the store
//   does not have them yet; an existing value is never overwritten.
// - Right after, the nine shop rows are bound to their key and bounds, before any row reads its key
//   (the rows start later: they sit on the shop panel, which is hidden until it is opened).
// - SetChanceItemValues() marks a prize item as offerable exactly when its stored value is below the
//   item's maximum; a value above the maximum (extra chances won through videos) counts as full.

#include <array>
#include <string_view>

#include "platform/ClassField.h"
#include "platform/Component.h"
#include "save/PrizeItems.h"
#include "save/UpgradeBounds.h"

namespace swapline {

class ShopItem;

class ControllVariables : public eng::Component {
    ENG_COMPONENT(ControllVariables)
public:
    // The number of prize items of the wheel: extra heart, shield, extra chance, speed-up, electricity.
    static constexpr int PrizeItemCount = prize::UpgradeCount;

    // The maximum of "ExtraChanceNum", shared with the chance wheel.
    static inline eng::ClassField<int> ExtraChanceNum_Max{"ControllVariables", "ExtraChanceNum_Max",
                                                          upgrade::ExtraChance.Max};
    // One flag (1 set, 0 clear) per prize item: the item is below its maximum and may be placed on
    // the wheel. The wheel's layout clears a flag when it places the item.
    static inline eng::ClassField<std::array<int, PrizeItemCount>> CanActiveChanceItems{
        "ControllVariables", "CanActiveChanceItems", {1, 1, 1, 1, 1}};

    // Bounds of the upgrades (save/UpgradeBounds.h), under the names the menu knows them by: the
    // first value is the lower bound.
    static constexpr int SpeedUpMaxNum_Min = upgrade::SpeedUpMax.First,
                         SpeedUpMaxNum_Max = upgrade::SpeedUpMax.Max;
    static constexpr int ShildNum_Min = upgrade::Shield.First, ShildNum_Max = upgrade::Shield.Max;
    static constexpr int ElectricityNum_Min = upgrade::Electricity.First,
                         ElectricityNum_Max = upgrade::Electricity.Max;
    static constexpr int ExtraChanceNum_Min = upgrade::ExtraChance.First;
    static constexpr int ExtraHeartsNum_Min = upgrade::ExtraHearts.First,
                         ExtraHeartsNum_Max = upgrade::ExtraHearts.Max;
    static constexpr int BombNum_Min = upgrade::Bomb.First, BombNum_Max = upgrade::Bomb.Max;
    static constexpr int ColorInverterNum_Min = upgrade::ColorInverter.First,
                         ColorInverterNum_Max = upgrade::ColorInverter.Max;
    static constexpr int BumpNum_Min = upgrade::Bump.First, BumpNum_Max = upgrade::Bump.Max;
    static constexpr int AutorunTime_Min = upgrade::Autorun.First, AutorunTime_Max = upgrade::Autorun.Max;
    static constexpr int CoinNum_Min = upgrade::FirstCoins;

    // The shop's rows, set in the scene.
    ShopItem* ExtraHeartItem = nullptr;
    ShopItem* ShildItem = nullptr;
    ShopItem* ExtraChanceItem = nullptr;
    ShopItem* SpeedUpItem = nullptr;
    ShopItem* ElectricityItem = nullptr;
    ShopItem* BombItem = nullptr;
    ShopItem* ColorInverterItem = nullptr;
    ShopItem* BumpItem = nullptr;
    ShopItem* AutorunItem = nullptr;

    void Start() override;

    // Recomputes CanActiveChanceItems from the stored values.
    void SetChanceItemValues();

    // The key and maximum of a prize item (0 to 4); an empty key for any other number.
    static std::string_view PrizeItemKey(int item);
    static int PrizeItemMax(int item);

private:
    void CreateFirstValues();
    void BindRows();
};

}  // namespace swapline
