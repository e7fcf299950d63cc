#pragma once
// Game time of one application.
//
// Game time advances by the real frame time multiplied by the time scale, so it
// stands still at scale 0. Physics and FixedUpdate run in fixed steps of
// FixedDeltaTime seconds of game time; inside a fixed step DeltaTime() reports
// the fixed step, as components expect.

#include <cstdint>

namespace eng {

class Time {
public:
    static constexpr double FixedStep = 1.0 / 75.0;

    // Facade over the running application's clock.
    static float DeltaTime();          // scaled seconds of this frame (or the fixed step)
    static float UnscaledDeltaTime();  // real seconds of this frame
    static double GameTime();          // scaled seconds since the application started
    static double RealTime();          // real seconds since the application started
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values read as 0
    static float FixedDeltaTime() { return static_cast<float>(FixedStep); }
    static uint64_t FrameCount();

    // A span given in float seconds, as the decimal value it was written as: 0.1f
    // is a tenth of a second, not 0.100000001, so a wait of 0.1 s at 60 fps ends
    // in the sixth frame. Negative and NaN spans read as 0.
    static double Span(float seconds);
};

// The state behind the facade, owned by Application.
struct TimeState {
    float Scale = 1;
    float Delta = 0;
    float UnscaledDelta = 0;
    double Game = 0;
    double Real = 0;
    double FixedAccumulator = 0;
    uint64_t Frame = 0;
    bool InFixedStep = false;
};

}  // namespace eng
