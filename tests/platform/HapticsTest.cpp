#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Haptics.h"

namespace eng {
namespace {

// A pulse reaches the installed motor with its length, and is counted with a motor or without;
// a pulse of no length, or of a length that is no number, is no pulse.
TEST(Haptics, APulseReachesTheMotorAndIsCountedEvenWithoutOne) {
    std::vector<float> played;
    Haptics::SetMotor([&played](float seconds) { played.push_back(seconds); });
    const uint64_t before = Haptics::Pulses();
    Haptics::Pulse(0.12f);
    for (float none : {0.0f, -1.0f, NAN}) Haptics::Pulse(none);
    EXPECT_EQ(played, std::vector<float>{0.12f});
    EXPECT_EQ(Haptics::Pulses(), before + 1);

    Haptics::SetMotor({});
    Haptics::Pulse(0.2f);
    EXPECT_EQ(played.size(), 1u) << "the motor was taken away";
    EXPECT_EQ(Haptics::Pulses(), before + 2);
}

}  // namespace
}  // namespace eng
