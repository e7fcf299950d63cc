#pragma once
// The bounds of every upgrade, written once: the menu writes the first values, binds the shop's rows
// and fills the chance wheel with them (ControllVariables), and the run's orange fight pays its
// upgrade prizes up to the same maxima (ControllVariables2).
//
// The first value is also the lowest: a key the menu finds missing starts there, and nothing takes an
// upgrade below it. Only the extra chances can go above their maximum (videos of the wheel grant one
// whatever is held); every reader counts a value at or above the maximum as full.

#include <array>
#include <string_view>

#include "save/Keys.h"
#include "save/PrizeItems.h"

namespace swapline::upgrade {

struct Bounds {
    std::string_view Key;
    int First;
    int Max;
};

inline constexpr Bounds SpeedUpMax{keys::SpeedUpMaxNum, 2, 6};
inline constexpr Bounds Shield{keys::ShildNum, 0, 3};
inline constexpr Bounds Electricity{keys::ElectricityNum, 3, 7};
inline constexpr Bounds ExtraChance{keys::ExtraChanceNum, 0, 4};
inline constexpr Bounds ExtraHearts{keys::ExteaHeartsNum, 0, 3};
inline constexpr Bounds Bomb{keys::BombNum, 1, 5};
inline constexpr Bounds ColorInverter{keys::ColorInverterNum, 1, 5};
inline constexpr Bounds Bump{keys::BumpNum, 1, 5};
inline constexpr Bounds Autorun{keys::AutorunTime, 15, 35};

// The first balance of "TotalCoins"; it has no maximum.
inline constexpr int FirstCoins = 200;

// The five upgrades that are also prizes, by prize number (prize::ExtraHeart to prize::Electricity).
inline constexpr std::array<Bounds, prize::UpgradeCount> Prizes{ExtraHearts, Shield, ExtraChance, SpeedUpMax,
                                                                Electricity};

// The maximum of a prize item (0 to 4); 0 for any other number.
constexpr int PrizeMax(int item) {
    return item >= 0 && item < prize::UpgradeCount ? Prizes[static_cast<size_t>(item)].Max : 0;
}

}  // namespace swapline::upgrade
