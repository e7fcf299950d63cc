/*
 * Turns an effect's kind, tint and age into a short list of tinted primitives. Build empties the
 * output, cleans the age, works out the progress through the cycle and calls one shape function,
 * which adds its pieces through a Builder. Nothing is kept between calls: scatter comes from Hash
 * with fixed seeds, so the same arguments give the same picture and a piece keeps its place from
 * frame to frame.
 */
#include "platform/sdl/EffectParticles.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

namespace {

constexpr float TwoPi = 6.2831853f;
constexpr float GoldenAngle = 2.3999632f;

// A repeatable pseudo-random value in 0..1 for an integer, so effects need no state of their own.
float Hash(uint32_t n) {
    // Unsigned arithmetic wraps by definition, so the mixing may overflow freely. The mask below
    // drops the top bit, which keeps the quotient within 0..1.
    n = (n << 13U) ^ n;
    n = n * (n * n * 15731U + 789221U) + 1376312589U;
    return static_cast<float>(n & 0x7fffffffU) / static_cast<float>(0x7fffffff);
}

// Evenly spread directions on the unit sphere.
Vec3 SphereDirection(int i, int count) {
    // The half step keeps the points off the poles: with 18 of them, y runs from 0.944 down to
    // -0.944 in equal steps.
    float y = 1 - (i + 0.5f) * 2.0f / count;
    float r = std::sqrt(std::max(0.0f, 1 - y * y));
    float a = i * GoldenAngle;
    return {std::cos(a) * r, y, std::sin(a) * r};
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, std::clamp(alpha, 0.0f, 1.0f)}; }

// Turns +y onto a direction.
Quat AlignY(Vec3 dir) {
    float len = dir.Length();
    if (len < 1e-6f) return {};
    Vec3 d = dir / len;
    float dot = std::clamp(d.y, -1.0f, 1.0f);
    // Straight down, the cross product below shrinks to nothing and gives no usable axis, so a
    // half turn about x stands in for it.
    if (dot < -0.9999f) return Quat::AxisAngle({1, 0, 0}, 180);
    Vec3 axis = Vec3::Cross({0, 1, 0}, d);
    if (axis.Length() < 1e-6f) return {};
    // AxisAngle takes degrees while acos gives radians, hence the division.
    return Quat::AxisAngle(axis, std::acos(dot) / DegToRad);
}

class Builder {
public:
    // Resetting Count is enough to empty the list; old entries stay in the array until they are
    // overwritten.
    explicit Builder(EffectPieces& out) : out_(out) { out_.Count = 0; }
    void Add(MeshKind mesh, Vec3 position, Quat rotation, Vec3 size, Color tint, float emissive,
             float rim = 0) {
        // Pieces beyond Capacity are dropped silently, so a shape function should add its
        // important ones first. Pieces too faint or too small to see are turned away before they
        // use up a slot.
        if (out_.Count >= EffectPieces::Capacity || tint.a <= 0.003f) return;
        if (size.x <= 0 || size.y <= 0 || size.z <= 0) return;
        EffectPiece& piece = out_.Pieces[out_.Count++];
        piece.Mesh = mesh;
        piece.Instance = {};
        piece.Instance.Model = Mat4::Trs(position, rotation, size);
        piece.Instance.Tint = tint;
        piece.Instance.Emissive = emissive;
        piece.Instance.Rim = rim;
    }

private:
    EffectPieces& out_;
};

void Burst(Builder& b, Color tint, float u, bool loop) {
    if (!loop && u >= 1) return;
    // The flash fills the first quarter of the cycle, growing as it fades: at u = 0.125, f is 0.5,
    // the size 0.75 and the alpha 0.3 of the tint's.
    if (u < 0.25f) {
        float f = u / 0.25f;
        b.Add(MeshKind::Sphere, {}, {}, Vec3{1, 1, 1} * (0.3f + 0.9f * f),
              WithAlpha(tint, tint.a * 0.6f * (1 - f)), 1, 0.5f);
    }
    constexpr int count = 18;
    // Fast at first, then slowing: at u = 0.5 the cubes have already covered 0.75 of their way.
    float reach = 1 - (1 - u) * (1 - u);
    float fade = std::pow(1 - u, 1.5f);
    for (int i = 0; i < count; ++i) {
        Vec3 dir = SphereDirection(i, count);
        // Seeded by the cube's index alone, so each cube keeps its own speed, 0.7 to 1, for the
        // whole flight.
        float speed = 0.7f + 0.3f * Hash(i * 7 + 1);
        float size = 0.2f * (1 - u) + 0.03f;
        Quat spin = Quat::AxisAngle({dir.z, 0.3f, -dir.x}, 400 * u + 90 * Hash(i));
        b.Add(MeshKind::Box, dir * (reach * speed), spin, {size, size, size}, WithAlpha(tint, tint.a * fade),
              1);
    }
}

void Bubble(Builder& b, Color tint, float age) {
    // The shell pops up within 0.2 seconds, easing out: at age 0.1 it has 0.75 of its size. At age
    // 0 the sizes are zero and Add skips both pieces.
    float grow = std::min(1.0f, age / 0.2f);
    grow = 1 - (1 - grow) * (1 - grow);
    float pulse = 1 + 0.03f * std::sin(age * 6);
    float d = 2 * grow * pulse;
    b.Add(MeshKind::Sphere, {}, {}, {d, d, d}, WithAlpha(tint, tint.a * 0.3f), 1, 1);
    b.Add(MeshKind::Sphere, Vec3{-0.38f, 0.45f, -0.55f} * grow, {}, Vec3{0.22f, 0.14f, 0.22f} * grow,
          {1, 1, 1, 0.55f * tint.a}, 1);
}

void Spotlight(Builder& b, Color tint, float age) {
    float flicker = 0.9f + 0.1f * std::sin(age * 9);
    // The cone's tip is up (+0.5 of the unit cone), its base on the ground.
    b.Add(MeshKind::Cone, {0, 2.25f, 0}, {}, {2, 4.5f, 2}, WithAlpha(tint, tint.a * 0.2f * flicker), 1, 0.6f);
    // Lifted by half its thickness, so that the disc rests on the ground instead of sinking into
    // it.
    b.Add(MeshKind::Cylinder, {0, 0.01f, 0}, {}, {2.2f, 0.02f, 2.2f},
          WithAlpha(tint, tint.a * 0.4f * flicker), 1);
}

void Lightning(Builder& b, Color tint, float age, float u, bool loop) {
    // A one-shot bolt stays at full strength until u = 0.7 and then fades, to a half at u = 0.85.
    // A looping one does not fade.
    float fade = loop ? 1 : std::clamp((1 - u) / 0.3f, 0.0f, 1.0f);
    if (fade <= 0) return;
    // The strike number seeds the hashes below, so the bolt holds one shape for 0.06 seconds and
    // then jumps to another: age 0.13 falls in strike 2.
    auto strike = static_cast<uint32_t>(age / 0.06f);
    constexpr int segments = 7;
    constexpr float height = 6;
    Vec3 from{0, height, 0};
    for (int i = 1; i <= segments; ++i) {
        float y = height * (1 - static_cast<float>(i) / segments);
        // The last joint has no sideways offset, so the bolt ends exactly at the origin whatever
        // the hashes say.
        bool last = i == segments;
        Vec3 to = last
                      ? Vec3{}
                      : Vec3{(Hash(strike * 31 + i) - 0.5f) * 0.9f, y, (Hash(strike * 17 + i) - 0.5f) * 0.6f};
        Vec3 seg = to - from;
        // Tapers downward, from about 0.095 for the first segment to 0.018 for the last.
        float width = 0.09f * (1.2f - static_cast<float>(i) / segments);
        // A box centred between the two joints, stretched along its y axis to the segment's length
        // and then turned onto it, so neighbouring segments meet.
        b.Add(MeshKind::Box, (from + to) * 0.5f, AlignY(seg), {width, seg.Length(), width},
              WithAlpha(Color::Lerp(tint, {1, 1, 1, 1}, 0.4f),
                        tint.a * fade * (0.7f + 0.3f * Hash(strike + i))),
              1);
        from = to;
    }
    float flash = 0.5f + 0.5f * Hash(strike * 5 + 3);
    b.Add(MeshKind::Sphere, {}, {}, Vec3{1, 1, 1} * (0.6f + 0.4f * flash),
          WithAlpha(tint, tint.a * 0.5f * fade), 1, 0.5f);
}

void Smoke(Builder& b, Color tint, float age) {
    constexpr int puffs = 10;
    for (int i = 0; i < puffs; ++i) {
        // Each puff's place in its own life, 0..1. The puffs start a tenth of a life apart, and
        // one life takes 1 / 0.6, about 1.67 seconds.
        float p = std::fmod(age * 0.6f + static_cast<float>(i) / puffs, 1.0f);
        float a = i * GoldenAngle;
        Vec3 position{std::cos(a) * 0.3f, p * 2.0f, std::sin(a) * 0.3f};
        float size = 0.45f + p * 0.9f;
        // Zero at both ends of the life, so the jump from the top back to the bottom goes unseen.
        // It rises over the first fifth: p = 0.2 gives 0.44 of the tint's alpha.
        float alpha = tint.a * 0.55f * (1 - p) * std::min(1.0f, p * 5);
        b.Add(MeshKind::Sphere, position, {}, {size, size, size}, WithAlpha(tint, alpha), 0);
    }
}

void Sparkle(Builder& b, Color tint, float age) {
    constexpr int count = 14;
    Quat diamond = Quat::AxisAngle({0, 0, 1}, 45) * Quat::AxisAngle({1, 0, 0}, 45);
    for (int i = 0; i < count; ++i) {
        float twinkle = std::sin(age * 8 + i * 1.7f);
        // The negative half of the wave draws nothing, so each diamond is dark for half its
        // period, and the phase step of 1.7 keeps them from blinking together.
        if (twinkle <= 0) continue;
        float size = 0.14f * twinkle;
        b.Add(MeshKind::Box, SphereDirection(i, count) * 0.9f, Quat::AxisAngle({0, 1, 0}, age * 90) * diamond,
              {size, size, size}, WithAlpha(Color::Lerp(tint, {1, 1, 1, 1}, 0.3f), tint.a), 1);
    }
}

void Warp(Builder& b, Color tint, float age) {
    constexpr int streaks = 18;
    for (int i = 0; i < streaks; ++i) {
        float a = i * TwoPi / streaks + Hash(i) * 0.3f;
        float r = 0.6f + 0.4f * Hash(i * 3 + 1);
        // Runs from z = 3 down to -3 in 0.4 seconds and starts over; the hash staggers the
        // streaks.
        float z = 3 - std::fmod(age * 2.5f + Hash(i * 5 + 2), 1.0f) * 6;
        // At either end, where |z| is 3, only 0.0625 of the strength is left, which hides the jump
        // back to the front. Dividing by 3.2 keeps the value positive throughout.
        float alpha = tint.a * 0.6f * (1 - std::abs(z) / 3.2f);
        b.Add(MeshKind::Box, {std::cos(a) * r, 0.5f + std::sin(a) * r * 0.8f, z}, {}, {0.04f, 0.04f, 1.2f},
              WithAlpha(tint, alpha), 1);
    }
}

void Clouds(Builder& b, Color tint, float age) {
    constexpr int clouds = 4;
    for (int i = 0; i < clouds; ++i) {
        // Only the sine moves with age; the hashes fix each cluster's home, and adding i keeps the
        // clusters out of step.
        Vec3 centre{(Hash(i * 11 + 1) - 0.5f) * 1.6f + std::sin(age * 0.2f + i) * 0.3f,
                    (Hash(i * 13 + 2) - 0.5f) * 0.6f, (Hash(i * 7 + 3) - 0.5f) * 1.6f};
        for (int k = 0; k < 4; ++k) {
            float size = 0.35f + 0.15f * Hash(i * 4 + k);
            // Spreads the four balls from -0.33 to 0.33 in x and raises every second one by 0.1,
            // for a lumpy outline.
            Vec3 offset{(k - 1.5f) * 0.22f, (k % 2) * 0.1f, (Hash(i * 5 + k) - 0.5f) * 0.15f};
            b.Add(MeshKind::Sphere, centre + offset, {}, {size, size * 0.8f, size},
                  WithAlpha(tint, tint.a * 0.85f), 0);
        }
    }
}

void Glow(Builder& b, Color tint, float age) {
    float pulse = 1 + 0.08f * std::sin(age * 4);
    b.Add(MeshKind::Sphere, {}, {}, Vec3{2, 2, 2} * pulse, WithAlpha(tint, tint.a * 0.4f), 1, 1);
    b.Add(MeshKind::Sphere, {}, {}, Vec3{0.8f, 0.8f, 0.8f} * pulse,
          WithAlpha(Color::Lerp(tint, {1, 1, 1, 1}, 0.5f), tint.a * 0.6f), 1);
}

void Skull(Builder& b, Color tint, float age) {
    float bob = 0.08f * std::sin(age * 5);
    // Swings up to 8 degrees either way. It turns the cranium and jaw only; the dark parts follow
    // the bob alone.
    Quat nod = Quat::AxisAngle({0, 0, 1}, 8 * std::sin(age * 3));
    Color bone = WithAlpha(tint, tint.a);
    Color hollow{0.08f, 0.06f, 0.07f, tint.a};
    Vec3 up{0, bob, 0};
    b.Add(MeshKind::Sphere, up + Vec3{0, 0.15f, 0}, nod, {1.1f, 1.05f, 1.0f}, bone, 0);
    b.Add(MeshKind::Box, up + Vec3{0, -0.42f, -0.05f}, nod, {0.62f, 0.36f, 0.6f}, bone, 0);
    for (float side : {-1.0f, 1.0f})
        b.Add(MeshKind::Sphere, up + Vec3{0.21f * side, 0.12f, -0.4f}, {}, {0.3f, 0.32f, 0.22f}, hollow, 0);
    b.Add(MeshKind::Sphere, up + Vec3{0, -0.14f, -0.46f}, {}, {0.12f, 0.16f, 0.1f}, hollow, 0);
    for (float x : {-0.15f, 0.0f, 0.15f})
        b.Add(MeshKind::Box, up + Vec3{x, -0.48f, -0.36f}, {}, {0.025f, 0.2f, 0.02f}, hollow, 0);
}

}  // namespace

float EffectParticles::Progress(float age, float duration, bool loop) {
    if (!std::isfinite(age) || age < 0) age = 0;
    // Written as a negation so that a NaN duration is caught as well as zero and negative ones. A
    // one-shot then counts as over, and a loop stays at its start.
    if (!(duration > 0)) return loop ? 0 : 1;
    // With age 5 and duration 2, a loop is at 0.5 while a one-shot has stopped at 1.
    if (loop) return std::fmod(age, duration) / duration;
    return std::min(age / duration, 1.0f);
}

void EffectParticles::Build(EffectKind kind, Color tint, float age, float duration, bool loop,
                            EffectPieces& out) {
    // Constructing the Builder clears the output, so a finished one-shot leaves Count at 0 and no
    // stale pieces.
    Builder b(out);
    // Progress cleans only its own copy. The shape functions use age directly, and Lightning
    // converts it to an unsigned number, which a negative or NaN age would make undefined.
    if (!std::isfinite(age) || age < 0) age = 0;
    float u = Progress(age, duration, loop);
    switch (kind) {
        case EffectKind::Burst:
            Burst(b, tint, u, loop);
            break;
        case EffectKind::Bubble:
            Bubble(b, tint, age);
            break;
        case EffectKind::Spotlight:
            Spotlight(b, tint, age);
            break;
        case EffectKind::Lightning:
            Lightning(b, tint, age, u, loop);
            break;
        case EffectKind::Smoke:
            Smoke(b, tint, age);
            break;
        case EffectKind::Sparkle:
            Sparkle(b, tint, age);
            break;
        case EffectKind::Warp:
            Warp(b, tint, age);
            break;
        case EffectKind::Clouds:
            Clouds(b, tint, age);
            break;
        case EffectKind::Glow:
            Glow(b, tint, age);
            break;
        case EffectKind::Skull:
            Skull(b, tint, age);
            break;
    }
}

}  // namespace eng::sdl
