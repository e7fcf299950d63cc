/*
 * Turns a pose and its elapsed seconds into a list of placed, coloured primitives. PoseAt first
 * reduces the pose to joint angles, without any stored state, so the same inputs give the same
 * figure. Build then chains matrices from the feet to the hips and shoulders and appends the parts
 * through Add. Matrix products read right to left: the rightmost factor acts on the primitive
 * first.
 */
#include "platform/sdl/RunnerRig.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

namespace {

constexpr float TwoPi = 6.2831853f;

Mat4 Translate(Vec3 t) { return Mat4::Trs(t, {}, {1, 1, 1}); }
Mat4 Pitch(float degrees) { return Mat4::Trs({}, Quat::AxisAngle({1, 0, 0}, degrees), {1, 1, 1}); }
Mat4 Roll(float degrees) { return Mat4::Trs({}, Quat::AxisAngle({0, 0, 1}, degrees), {1, 1, 1}); }

Color Shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

void Add(RunnerParts& out, ShapeKind kind, const Mat4& placement, Vec3 size, Color tint) {
    // A full list drops further parts silently; Build adds eight, within the capacity of 12.
    if (out.Count >= RunnerParts::Capacity) return;
    out.Parts[out.Count++] = {kind, placement, size, tint};
}

// Legs and arms swinging against each other at hz steps a second, leaning forward, bobbing on
// each step.
void Stride(RunnerRig::Joints& j, float t, float hz, float leg, float arm, float spread, float lean,
            float bob) {
    // One sine keeps the limbs in step: a full cycle at hz 2.6 takes about 0.38 s, and the bob's
    // absolute value peaks twice in it.
    const float s = std::sin(t * TwoPi * hz);
    j.LeftLeg = leg * s;
    j.RightLeg = -leg * s;
    j.LeftArm = -arm * s;
    j.RightArm = arm * s;
    j.ArmSpread = spread;
    j.Lean = lean;
    j.Bob = bob * std::abs(s);
}

}  // namespace

RunnerRig::Joints RunnerRig::PoseAt(Pose pose, float t) {
    // A negative, infinite or NaN time poses as the state's first moment.
    t = std::isfinite(t) ? std::max(t, 0.0f) : 0.0f;
    Joints j;
    switch (pose) {
        case Pose::Run:
            Stride(j, t, 2.6f, 38, 34, 8, 14, 0.035f);
            break;
        case Pose::Walk:
            Stride(j, t, 1.5f, 22, 18, 6, 4, 0.015f);
            break;
        case Pose::Die: {
            float k = std::clamp(t / 0.55f, 0.0f, 1.0f);
            // Eases out, quick at first and slowing into the ground: at 0.275 s k goes from 0.5 to
            // 0.75, so Fall is about -64 degrees. Past 0.55 s the pose holds.
            k = 1 - (1 - k) * (1 - k);
            j.Fall = -85 * k;
            j.LeftLeg = -10 * k;
            j.RightLeg = -22 * k;  // knees up, off the ground
            j.LeftArm = j.RightArm = -40 * k;
            j.ArmSpread = 8 + 55 * k;
            break;
        }
        case Pose::Blessing: {
            float s = std::sin(t * TwoPi * 1.2f);
            j.LeftArm = j.RightArm = -165 + 8 * s;
            j.ArmSpread = 18;
            j.Lean = -6;
            j.Bob = 0.08f * std::abs(s);
            break;
        }
        case Pose::Attack: {
            // A 0.6 s loop: the right arm draws back from 0 to 50 degrees in the first half, then
            // sweeps forward towards -120. At u = 0.75 it is at -35 and the lean at 11.
            float u = std::fmod(t, 0.6f) / 0.6f;
            bool throwing = u >= 0.5f;
            j.RightArm = throwing ? 50 - 170 * (u - 0.5f) / 0.5f : 50 * u / 0.5f;
            j.LeftArm = -20;
            j.LeftLeg = -12;
            j.RightLeg = 12;
            j.ArmSpread = 10;
            j.Lean = throwing ? 4 + 14 * (u - 0.5f) / 0.5f : 4;
            break;
        }
        case Pose::Idle:
        case Pose::None: {
            // None is the same stance with the breathing held at zero.
            float breath = pose == Pose::Idle ? std::sin(t * TwoPi * 0.5f) : 0;
            j.Lean = 1.5f * breath;
            j.ArmSpread = 6 + 2 * breath;
            j.Bob = 0.008f * breath;
            break;
        }
    }
    return j;
}

void RunnerRig::Build(Pose pose, float t, Color tint, RunnerParts& out) {
    out.Count = 0;
    Joints j = PoseAt(pose, t);

    // The whole body: lifted by the bob, and turned about the feet when it falls.
    Mat4 root = Translate({0, j.Bob, 0}) * Translate({0, -0.5f, 0}) * Pitch(j.Fall) * Translate({0, 0.5f, 0});
    // The upper body leans about the hips.
    Mat4 upper = root * Translate({0, -0.12f, 0}) * Pitch(j.Lean);

    Color body = tint;
    Color head = Color::Lerp(tint, {1, 1, 1, tint.a}, 0.3f);
    Color legs = Shade(tint, 0.55f);
    Color arms = Shade(tint, 0.85f);
    // Judged by the tint, not the lighter head: pure red (0.21) gets light eyes, pure green (0.72)
    // dark ones.
    Color eyes =
        Luminance(tint) < 0.25f ? Color{0.95f, 0.95f, 0.95f, tint.a} : Color{0.08f, 0.08f, 0.1f, tint.a};

    const Vec3 legSize{0.13f, 0.42f, 0.13f};
    // Legs hang from root, so leaning leaves them in place. The capsule's centre sits 0.19 below
    // the hip pivot, which puts the sole at -0.1 - 0.19 - 0.21 = -0.5.
    Add(out, ShapeKind::Capsule,
        root * Translate({-0.085f, -0.1f, 0}) * Pitch(j.LeftLeg) * Translate({0, -0.19f, 0}), legSize, legs);
    Add(out, ShapeKind::Capsule,
        root * Translate({0.085f, -0.1f, 0}) * Pitch(j.RightLeg) * Translate({0, -0.19f, 0}), legSize, legs);
    Add(out, ShapeKind::Capsule, upper * Translate({0, 0.22f, 0}), {0.3f, 0.42f, 0.2f}, body);
    Add(out, ShapeKind::Sphere, upper * Translate({0, 0.5f, 0}), {0.25f, 0.25f, 0.25f}, head);
    Add(out, ShapeKind::Sphere, upper * Translate({-0.05f, 0.52f, 0.11f}), {0.045f, 0.045f, 0.03f}, eyes);
    Add(out, ShapeKind::Sphere, upper * Translate({0.05f, 0.52f, 0.11f}), {0.045f, 0.045f, 0.03f}, eyes);
    const Vec3 armSize{0.1f, 0.34f, 0.1f};
    // The swing applies before the spread, both about the shoulder; the roll's sign is mirrored so
    // that each arm moves outward.
    Add(out, ShapeKind::Capsule,
        upper * Translate({-0.19f, 0.38f, 0}) * Roll(-j.ArmSpread) * Pitch(j.LeftArm) *
            Translate({0, -0.15f, 0}),
        armSize, arms);
    Add(out, ShapeKind::Capsule,
        upper * Translate({0.19f, 0.38f, 0}) * Roll(j.ArmSpread) * Pitch(j.RightArm) *
            Translate({0, -0.15f, 0}),
        armSize, arms);
}

}  // namespace eng::sdl
