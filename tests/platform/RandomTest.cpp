// The seeded generator: inclusive integer bounds and repeatable draws.

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/Application.h"
#include "platform/Random.h"

namespace eng {
namespace {

// Draws many values from generators with fixed seeds and compares what comes out with the bounds
// that were asked for. Each test builds its own generator, so draws made in one cannot shift those
// of another, and a failure repeats with the same values. The last two tests compare whole lists
// of draws for equal and for different seeds, the final one through the static Random calls, which
// follow the Seed given to the Application.
TEST(RandomGenerator, IntegerDrawsReachBothBoundsAndNothingElse) {
    RandomGenerator random(42);
    struct Range {
        int Lo, Hi;
    };
    for (Range r : {Range{1, 3}, Range{0, 1}, Range{-5, 5}, Range{9, 10}}) {
        std::set<int> drawn;
        for (int i = 0; i < 2000; ++i) drawn.insert(random.RangeInclusive(r.Lo, r.Hi));
        EXPECT_EQ(*drawn.begin(), r.Lo);
        EXPECT_EQ(*drawn.rbegin(), r.Hi);
        // Both ends are pinned above, so this count shows that no integer between them was missed:
        // -5 to 5 must give 11 distinct values.
        EXPECT_EQ(static_cast<int>(drawn.size()), r.Hi - r.Lo + 1);
    }
}

TEST(RandomGenerator, DegenerateAndExtremeRanges) {
    RandomGenerator random(3);
    EXPECT_EQ(random.RangeInclusive(4, 4), 4);
    EXPECT_EQ(random.RangeInclusive(8, 2), 8);  // hi below lo gives lo
    bool negative = false, positive = false;
    for (int i = 0; i < 64; ++i) {
        // This range holds 2^32 values, one more than a 32-bit unsigned can count, so a width
        // computed in 32 bits would overflow or wrap to 0.
        int v = random.RangeInclusive(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomGenerator, FloatDrawsStayInTheirHalfOpenRange) {
    RandomGenerator random(5);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = random.Value01();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = random.RangeFloat(-2, 3);
        ASSERT_GE(r, -2.0f);
        ASSERT_LT(r, 3.0f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(RandomGenerator, SameSeedSameSequence) {
    auto draws = [](uint64_t seed) {
        RandomGenerator random(seed);
        std::vector<int> out;
        for (int i = 0; i < 50; ++i) out.push_back(random.RangeInclusive(0, 1000));
        return out;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST(RandomGenerator, ApplicationDrawsFollowItsSeed) {
    auto draws = [](uint64_t seed) {
        Application app({.Seed = seed});
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(Random::RangeInclusive(1, 6));
        return out;
    };
    EXPECT_EQ(draws(11), draws(11));
    EXPECT_NE(draws(11), draws(12));
}

}  // namespace
}  // namespace eng
