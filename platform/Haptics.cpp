/*
 * Passes each accepted pulse request to one process-wide motor, if installed, and counts it either
 * way.
 */
#include "platform/Haptics.h"

#include <cmath>
#include <utility>

namespace eng {

namespace {

Haptics::Motor& InstalledMotor() {
    static Haptics::Motor motor;
    return motor;
}

uint64_t pulses = 0;

}  // namespace

void Haptics::Pulse(float seconds) {
    // Written as a negation so that NaN fails too; rejected lengths are not counted.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    ++pulses;
    if (const Motor& motor = InstalledMotor()) motor(seconds);
}

void Haptics::SetMotor(Motor motor) { InstalledMotor() = std::move(motor); }

uint64_t Haptics::Pulses() { return pulses; }

}  // namespace eng
