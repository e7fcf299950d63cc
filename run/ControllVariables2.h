#pragma once
// The run-side bounds of the five upgrades that the orange fight can pay, which of them may still
// be won, and the paying itself.
//
// What it must guarantee:
// - SetChanceItemValues() marks an upgrade as winnable exactly when its value is below its maximum,
//   the same as the menu's (save/UpgradeBounds.h: extra heart 3, shield 3, extra chance 4, speed-up 6,
//   electricity 7); a value above the maximum counts as full. The value is the saved one; for shields
//   and extra hearts, the count the run holds (HeldUpgrades).
// - SetValuesAfterReward(kind, amount) adds the amount to the kind's key (0 extra heart, 1 shield,
//   2 extra chance, 3 speed-up, 4 electricity, 5 coins) by read, add, write at once, the shields and
//   extra hearts to the count the run holds; any other kind changes nothing. It returns whether the
//   write landed (false also for an unknown kind).

#include <array>
#include <string_view>

#include "platform/ClassField.h"
#include "platform/Component.h"
#include "save/PrizeItems.h"
#include "save/UpgradeBounds.h"

namespace swapline {

class OrangeWaveItems;

class ControllVariables2 : public eng::Component {
    ENG_COMPONENT(ControllVariables2)
public:
    // Kinds 0 to 4 are upgrades; 5 is coins.
    static constexpr int UpgradeCount = prize::UpgradeCount;
    static constexpr int CoinsKind = prize::Coins;

    static inline eng::ClassField<int> ExtraChanceNum_Max{"ControllVariables2", "ExtraChanceNum_Max",
                                                          upgrade::ExtraChance.Max};
    // One flag (1 set, 0 clear) per upgrade kind: still below its maximum. The fight bar's layout
    // clears a flag when it places that upgrade.
    static inline eng::ClassField<std::array<int, UpgradeCount>> CanActiveChanceItems{
        "ControllVariables2", "CanActiveChanceItems", {1, 1, 1, 1, 1}};

    // The other four maxima are the menu's (save/UpgradeBounds.h).
    static constexpr int SpeedUpMaxNum_Max = upgrade::SpeedUpMax.Max;
    static constexpr int ShildNum_Max = upgrade::Shield.Max;
    static constexpr int ElectricityNum_Max = upgrade::Electricity.Max;
    static constexpr int ExtraHeartsNum_Max = upgrade::ExtraHearts.Max;

    // Set in the scene.
    OrangeWaveItems* ExtraHeartItem = nullptr;
    OrangeWaveItems* ShildItem = nullptr;
    OrangeWaveItems* ExtraChanceItem = nullptr;
    OrangeWaveItems* SpeedUpItem = nullptr;
    OrangeWaveItems* ElectricityItem = nullptr;

    void Start() override;

    void SetChanceItemValues();
    // False when there is no such kind or the disk refused the write (then nothing changed).
    bool SetValuesAfterReward(int kind, int amount);

    // The saved key of a reward kind (0 to 5), "" for any other; the maximum of an upgrade kind
    // (0 to 4), 0 for any other.
    static std::string_view RewardKey(int kind);
    static int UpgradeMax(int kind);
};

}  // namespace swapline
