#pragma once
// A short vibration where the device has a motor for one (a phone, a gamepad). A backend that has a
// motor installs it; without one a pulse does nothing but count, which is what tests look at.
//
//     eng::Haptics::Pulse(0.12f);   // the run's lost heart

#include <cstdint>
#include <functional>

namespace eng {

class Haptics {
public:
    using Motor = std::function<void(float seconds)>;

    static void Pulse(float seconds);
    // The backend's motor; an empty one removes it.
    static void SetMotor(Motor motor);
    // Pulses asked for since the program started.
    static uint64_t Pulses();
};

}  // namespace eng
