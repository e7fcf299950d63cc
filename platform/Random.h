#pragma once
// The application's one seeded random generator. Draws are the same on every
// machine for the same seed (no library distributions are involved).

#include <cstdint>

namespace eng {

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t NextBits();
    // A whole number from lo to hi, both included; hi < lo gives lo.
    int RangeInclusive(int lo, int hi);
    // A float in [lo, hi).
    float RangeFloat(float lo, float hi);
    float Value01();

private:
    uint64_t state_ = 0;
};

// Facade over the running application's generator.
class Random {
public:
    static int RangeInclusive(int lo, int hi);
    static float RangeFloat(float lo, float hi);
    static float Value01();
};

}  // namespace eng
