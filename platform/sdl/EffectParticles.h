#pragma once
// What an effect looks like at a given age: a handful of primitives in the effect's own space, where
// one unit is the effect's Radius and the origin is its object. The look of each kind:
//   Burst      cubes flying out and shrinking, after a flash
//   Bubble     a clear shell with a bright rim and a highlight (the shield)
//   Spotlight  a cone of light from above onto a bright disc on the ground
//   Lightning  a jagged bolt from the sky to the origin, re-struck every few hundredths of a second
//   Smoke      puffs rising, swelling and thinning
//   Sparkle    tiny twinkling diamonds on a sphere
//   Warp       speed streaks rushing backward around the origin (the fast run)
//   Clouds     soft clusters drifting slowly
//   Glow       a pulsing halo around a bright core
//   Skull      a bobbing skull facing the camera (-z): cranium, jaw, dark eyes and nose
// Bursts and lightning are one-shots: over after their Duration (nothing more is drawn) unless they
// loop. Every other kind lasts as long as its object; Duration does not end it.

#include <array>

#include "platform/Effect.h"
#include "platform/sdl/MeshInstance.h"

namespace eng::sdl {

struct EffectPiece {
    MeshKind Mesh = MeshKind::Sphere;
    MeshInstance Instance;  // Model is in the effect's space
};

struct EffectPieces {
    static constexpr int Capacity = 32;
    std::array<EffectPiece, Capacity> Pieces{};
    int Count = 0;
};

class EffectParticles {
public:
    static void Build(EffectKind kind, Color tint, float ageSeconds, float durationSeconds, bool loop,
                      EffectPieces& out);
    // How far through its cycle an effect is, 0..1 (a one-shot effect stays at 1 once over).
    static float Progress(float ageSeconds, float durationSeconds, bool loop);
};

}  // namespace eng::sdl
