// Additions to saved counts stop at the 32-bit limit and at zero instead of wrapping.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "save/SaturatingAdd.h"

namespace swapline {
namespace {

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

struct AddCase {
    int32_t Value;
    int32_t Amount;
    int32_t Sum;
};

TEST(SaturatingAddTest, StopsAtTheLimitAndAtZero) {
    const AddCase cases[] = {
        {200, 150, 350}, {0, 0, 0},          {Max - 1, 1, Max}, {Max - 10, 500, Max}, {Max, 1, Max},
        {Max, Max, Max}, {Max, -1, Max - 1}, {150, -150, 0},    {100, -300, 0},       {0, Min, 0},
        {-7, 2, 0},      {-7, 10, 3},        {Min, Max, 0},
    };
    for (const AddCase& c : cases)
        EXPECT_EQ(SaturatingAdd(c.Value, c.Amount), c.Sum) << c.Value << " + " << c.Amount;
}

}  // namespace
}  // namespace swapline
