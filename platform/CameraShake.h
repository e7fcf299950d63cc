#pragma once
// The camera-shake effect: one call shakes a camera once. The shake moves the
// camera relative to wherever it stands (through Camera::ShakeOffset), for the
// given duration, oscillating at the given speed, with an amount that fades
// along a curve. The call returns at once; a new shake replaces a running one.

#include "platform/Math.h"

namespace eng {

class Camera;

enum class ShakeCurve { EaseOut, Linear, Constant };

class CameraShake {
public:
    static constexpr float DefaultAmount = 0.25f;

    // Shakes the given camera, or the main camera when none is given.
    static void Shake(float duration, float speed, float amount = DefaultAmount, Camera* camera = nullptr,
                      ShakeCurve curve = ShakeCurve::EaseOut);

    // The state behind the call, owned by the application and advanced each frame.
    struct State {
        float Duration = 0, Speed = 0, Amount = 0, Elapsed = 0;
        ShakeCurve Curve = ShakeCurve::EaseOut;
        bool Active = false;
        void Start(float duration, float speed, float amount, ShakeCurve curve);
        // Advances by dt and returns the offset to apply now.
        Vec3 Advance(float dt);
    };
};

}  // namespace eng
