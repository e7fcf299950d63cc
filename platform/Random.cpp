/*
 * Every draw advances one 64-bit state through NextBits, and the static facade forwards to the
 * current application's generator, so adding or dropping a draw shifts all later results.
 */
#include "platform/Random.h"

#include "platform/Application.h"

namespace eng {

void RandomGenerator::Seed(uint64_t seed) {
    state_ = seed;
    NextBits();
}

// splitmix64: small, fast and fully specified.
uint64_t RandomGenerator::NextBits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int RandomGenerator::RangeInclusive(int lo, int hi) {
    // Returns without drawing, so the state stays put.
    if (hi <= lo) return lo;
    // Widened before subtracting, since the full int range would overflow int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t bits;
    // Redraws the uneven tail: for span 6, limit is UINT64_MAX - 3, a multiple of 6.
    do bits = NextBits();
    while (bits >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(bits % span));
}

// 24 bits fit a float exactly, so the largest result is 1 - 2^-24, below 1.
float RandomGenerator::Value01() { return static_cast<float>(NextBits() >> 40) / static_cast<float>(1ull << 24); }

float RandomGenerator::RangeFloat(float lo, float hi) { return lo + (hi - lo) * Value01(); }

int Random::RangeInclusive(int lo, int hi) { return Application::Current().GetRandom().RangeInclusive(lo, hi); }
float Random::RangeFloat(float lo, float hi) { return Application::Current().GetRandom().RangeFloat(lo, hi); }
float Random::Value01() { return Application::Current().GetRandom().Value01(); }

}  // namespace eng
