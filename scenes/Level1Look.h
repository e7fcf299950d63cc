#pragma once
// What the pieces of scene "Level 1" share: the colours that more than one of them uses, the fixed
// places of the orange fight, and two lookups on the interface's objects.
//
// The pieces, each built by its own file:
//   Level1Side        a side of the run: its controller object, the runner pair and the track
//   Level1Hud         the run's interface: score texts, hearts, gauge, speed and fight buttons
//   Level1Panels      pause, help and the fight's help over the run, and the end-of-run layer
//   Level1Templates   what the run makes copies of: effects, the fight bar, fires, strikes, icons
//   Level1Bindings    what each button calls
// Level1Scene builds them in order and connects them.

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace swapline::level1 {

// A hazy horizon under a blue sky; the far track fades into the haze (both runs).
inline constexpr eng::Color HorizonColor{0.80f, 0.86f, 0.88f, 1};
inline constexpr eng::Color SkyTopColor{0.33f, 0.56f, 0.88f, 1};
inline constexpr eng::Color GoldColor{1.0f, 0.82f, 0.25f};
inline constexpr eng::Color ShieldColor{0.62f, 0.5f, 1.0f};
inline constexpr eng::Color FireColor{1, 0.45f, 0.12f};
// The gauge's colours by ratio, from calm to hot; the ratio labels start in the first.
inline constexpr eng::Color SpeedUpPalette[] = {{1, 0.85f, 0.3f},     {1, 0.62f, 0.2f},   {1, 0.4f, 0.2f},
                                                {0.95f, 0.2f, 0.35f}, {0.8f, 0.2f, 0.9f}, {0.5f, 0.3f, 1}};

// ---- the orange fight -----------------------------------------------------------------------------
// The two orange runners face each other along the track: runner 1 at the near end, where the pair
// stands, runner 0 at the far end.
inline constexpr eng::Vec3 NearPlace{0, 0, 0.8f};
inline constexpr eng::Vec3 FarPlace{0, 0, 14.8f};
// The effects of the fast run and the magnet hang from a fixed point above the pair; Activations
// places the fight bar below and ahead of it.
inline constexpr eng::Vec3 MoveablePlace{0, 14.2f, -8};

// A ratio label ("+1" beside a runner) pops and rises over this long after a cube, then hides.
inline constexpr float RatioLabelSeconds = 0.7f;

inline eng::Text* TextOf(eng::Object& object) { return object.Get<eng::Text>(); }
inline eng::Image& ImageOf(eng::Object& object) { return *object.Get<eng::Image>(); }

}  // namespace swapline::level1
