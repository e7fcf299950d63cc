#pragma once
// The prize items: one numbering across the menu (shop rows, wheel prizes) and the run (the orange
// fight's rewards). 0 to 4 are the upgrades; the fight adds 5, coins.

#include <string_view>

#include "save/Keys.h"

namespace swapline::prize {

inline constexpr int ExtraHeart = 0;
inline constexpr int Shield = 1;
inline constexpr int ExtraChance = 2;
inline constexpr int SpeedUpMax = 3;
inline constexpr int Electricity = 4;
inline constexpr int Coins = 5;
inline constexpr int UpgradeCount = 5;

// The saved key of a prize item, "" for any other number.
constexpr std::string_view Key(int item) {
    switch (item) {
        case ExtraHeart:
            return keys::ExteaHeartsNum;
        case Shield:
            return keys::ShildNum;
        case ExtraChance:
            return keys::ExtraChanceNum;
        case SpeedUpMax:
            return keys::SpeedUpMaxNum;
        case Electricity:
            return keys::ElectricityNum;
        case Coins:
            return keys::TotalCoins;
        default:
            return {};
    }
}

}  // namespace swapline::prize
