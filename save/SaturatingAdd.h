#pragma once
// Adding to a saved count without wrapping. The counts are 32-bit and a hand-edited or long-played
// store can hold one near the limit: a payout, a prize or a grant on top of it stops at the limit
// instead of wrapping to a negative balance, and a sum never goes below zero.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace swapline {

// value + amount, held within 0..INT32_MAX.
constexpr int32_t SaturatingAdd(int32_t value, int32_t amount) {
    const int64_t sum = static_cast<int64_t>(value) + static_cast<int64_t>(amount);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace swapline
