/*
 * Turns one call into a timed offset: Shake loads the application's single state, and each Advance
 * returns the offset for that moment until Duration has passed.
 */
#include "platform/CameraShake.h"

#include <cmath>

#include "platform/Application.h"
#include "platform/Camera.h"

namespace eng {

void CameraShake::Shake(float duration, float speed, float amount, Camera* camera, ShakeCurve curve) {
    // Negated so that NaN is refused like zero and negatives; a running shake then goes on
    // untouched.
    if (!(duration > 0)) return;
    Application& app = Application::Current();
    app.Shake().Start(duration, speed, amount, curve);
    app.SetShakenCamera(camera);
}

void CameraShake::State::Start(float duration, float speed, float amount, ShakeCurve curve) {
    Duration = duration;
    Speed = speed;
    Amount = amount;
    Curve = curve;
    Elapsed = 0;
    Active = true;
}

Vec3 CameraShake::State::Advance(float dt) {
    if (!Active) return {};
    Elapsed += dt;
    if (Elapsed >= Duration) {
        Active = false;
        return {};
    }
    float t = Elapsed / Duration;
    // Halfway through, t is 0.5: Constant gives 1, Linear 0.5 and EaseOut 0.25.
    float strength = Curve == ShakeCurve::Constant ? 1 : Curve == ShakeCurve::Linear ? 1 - t : (1 - t) * (1 - t);
    // The factor is two pi, so Speed is in cycles per second.
    float phase = Elapsed * Speed * 6.2831853f;
    // Two unrelated frequencies per axis so the motion does not look like a circle.
    return Vec3{std::sin(phase) * 0.7f + std::sin(phase * 2.3f) * 0.3f,
                std::cos(phase * 1.3f) * 0.6f + std::sin(phase * 3.1f) * 0.4f, 0} *
           (Amount * strength);
}

}  // namespace eng
