#pragma once
// The range of every saved integer key, in one table. The store reads a saved value outside its
// range as the nearest bound (and logs it once), so a hand-edited or damaged value can neither
// draw 99 heart icons nor let a purchase start from -7. A missing key still reads as 0.
//
// The bounds are those of the shop and the wheel (menu/), which never write past them; the counts
// without an upper bound in play (coins, extra spins from videos, the best score, the wins) stop
// only at the 32-bit limit, and none of them is ever negative.

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "save/Keys.h"

namespace swapline::keys {

struct IntRange {
    std::string_view Key;
    int32_t Min = 0;
    int32_t Max = 0;
};

inline constexpr int32_t NoLimit = std::numeric_limits<int32_t>::max();

inline constexpr IntRange IntRanges[] = {
    {TotalCoins, 0, NoLimit},
    {BestScore, 0, NoLimit},
    {Music, 0, 1},
    {Sound, 0, 1},
    {ExteaHeartsNum, 0, 3},
    {ShildNum, 0, 3},
    {ExtraChanceNum, 0, NoLimit},
    {SpeedUpMaxNum, 2, 6},
    {ElectricityNum, 3, 7},
    {BombNum, 1, 5},
    {ColorInverterNum, 1, 5},
    {BumpNum, 1, 5},
    {AutorunTime, 15, 35},
    {WinNum, 0, NoLimit},
    {NeedPowerHelp, 0, 1},
};

// The range of a fixed integer key; none for texts, gift codes and any other name.
constexpr std::optional<IntRange> RangeOf(std::string_view key) {
    for (const IntRange& range : IntRanges)
        if (range.Key == key) return range;
    return std::nullopt;
}

}  // namespace swapline::keys
