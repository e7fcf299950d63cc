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

namespace swapline {

class ShopItem;

class ControllVariables : public eng::Component {
    ENG_COMPONENT(ControllVariables)
public:
    // The number of prize items of the wheel: extra heart, shield, extra chance, speed-up, electricity.
    static constexpr int PrizeItemCount = prize::UpgradeCount;

    // The maximum of "ExtraChanceNum", shared with the chance wheel.
    static inline eng::ClassField<int> ExtraChanceNum_Max{"ControllVariables", "ExtraChanceNum_Max", 4};
    // One flag (1 set, 0 clear) per prize item: the item is below its maximum and may be placed on
    // the wheel. The wheel's layout clears a flag when it places the item.
    static inline eng::ClassField<std::array<int, PrizeItemCount>> CanActiveChanceItems{
        "ControllVariables", "CanActiveChanceItems", {1, 1, 1, 1, 1}};

    // Bounds of the upgrades: the first value is the lower bound.
    static constexpr int SpeedUpMaxNum_Min = 2, SpeedUpMaxNum_Max = 6;
    static constexpr int ShildNum_Min = 0, ShildNum_Max = 3;
    static constexpr int ElectricityNum_Min = 3, ElectricityNum_Max = 7;
    static constexpr int ExtraChanceNum_Min = 0;
    static constexpr int ExtraHeartsNum_Min = 0, ExtraHeartsNum_Max = 3;
    static constexpr int BombNum_Min = 1, BombNum_Max = 5;
    static constexpr int ColorInverterNum_Min = 1, ColorInverterNum_Max = 5;
    static constexpr int BumpNum_Min = 1, BumpNum_Max = 5;
    static constexpr int AutorunTime_Min = 15, AutorunTime_Max = 35;
    static constexpr int CoinNum_Min = 200;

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
