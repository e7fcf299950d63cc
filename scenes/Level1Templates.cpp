// The templates of scene "Level 1"; see Level1Templates.h.
#include "scenes/Level1Templates.h"

#include <string>

#include "platform/Animator.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Effect.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "run/FightCubes.h"
#include "run/FireMovement.h"
#include "run/OrangeRewards.h"
#include "scenes/Level1Look.h"
#include "scenes/SceneKit.h"

namespace swapline::level1 {

namespace {

// ---- the orange fight -----------------------------------------------------------------------------
// Fires fly 2 above the runners' feet; the bar's 13 cubes float between the two ends below them, the
// first where near fires start and the last where far ones do, and a strike from 5 above a meeting
// reaches down to the cube under it.

constexpr float FireLead = 1.2f;    // see OrangeFight: fires leave 1.2 ahead of their runner
constexpr float FireHeight = 2;     // and 2 above its feet
constexpr float StrikeHeight = 5;   // the strike starts 5 above the meeting

// Activations places the fight bar 3.88 below and 25 ahead of the fixed point above the pair, so the
// bar's template lays its cubes out relative to that place.
constexpr eng::Vec3 FightBarPlace = MoveablePlace + eng::Vec3{0, -3.88f, 25};

constexpr int FightCubeCount = OrangeRewards::SlotCount;
constexpr float BarStart = NearPlace.z + FireLead;
constexpr float BarEnd = FarPlace.z - FireLead;
constexpr float CubePitch = (BarEnd - BarStart) / FightCubeCount;
constexpr float FightCubeSize = 0.7f;
// Drawn wider and taller than what a strike hits, to read on a phone; as deep as the pitch allows.
constexpr eng::Vec3 FightCubeLook{1.3f, 0.95f, 0.8f};
constexpr float FightCubeY = 0.55f;
// A strike is thinner than the gap between two cubes' contacts, so it never breaks two.
constexpr float StrikeThickness = 0.02f;
constexpr float CubeContactDepth = CubePitch - 0.03f;
// From the strike's start down to just below the cubes' middle.
constexpr float StrikeReach = FireHeight + StrikeHeight - (FightCubeY - 0.2f);
constexpr float BoltLength = FireHeight + StrikeHeight - (FightCubeY + 0.95f / 2);  // to the drawn top

constexpr eng::Color BoltColor{0.75f, 0.85f, 1, 1};
constexpr eng::Color BarColor{0.18f, 0.16f, 0.24f};
constexpr eng::Color CubeColors[2] = {{0.98f, 0.72f, 0.2f}, {0.7f, 0.45f, 0.98f}};

constexpr eng::Vec3 OnFightBar(eng::Vec3 world) { return world - FightBarPlace; }

// A burst of light on the interface: a ring that widens around what it celebrates and fades by
// itself, so the text it rings stays readable; the caller removes it.
eng::Template ScreenBurst(std::string name, eng::Color tint, float size, float length) {
    return {name, [=](eng::World& world) -> eng::Object& {
                eng::Object& burst = world.Create(name);
                eng::UiRect& rect = burst.Add<eng::UiRect>();
                rect.Place({0.5f, 0.5f}, {0, 0}, {size, size});
                rect.RaycastTarget = false;
                eng::Image& image = burst.Add<eng::Image>();
                image.Sprite = "ring";
                image.Tint = tint;
                eng::AnimationClip clip = kit::ScalePop(length, 0.9f, 1.4f);
                const eng::Color soft{tint.r, tint.g, tint.b, tint.a * 0.6f};
                clip.Tint = {{0, soft}, {length * 0.5f, soft}, {length, {tint.r, tint.g, tint.b, 0}}};
                eng::Animator& animator = burst.Add<eng::Animator>();
                animator.AddState("Burst", clip);
                animator.DefaultState = "Burst";
                return burst;
            }};
}

// The fight's clouds drift beyond the far end, where the fight's view shows sky.
eng::Template FightClouds() {
    return {"Clouds Particle", [](eng::World& world) -> eng::Object& {
                eng::Object& root = world.Create("Clouds Particle");
                eng::Object& clouds = world.Create("_Clouds", &root);
                clouds.SetLocalPosition(OnFightBar({0, 2.5f, FarPlace.z + 12}));
                eng::Effect& effect = clouds.Add<eng::Effect>();
                effect.Kind = eng::EffectKind::Clouds;
                effect.Tint = {0.8f, 0.82f, 0.86f, 0.8f};
                effect.Radius = 6;
                effect.Duration = 6;
                effect.Loop = true;
                return root;
            }};
}

}  // namespace

RunEffects MakeRunEffects() {
    return {
        .Appear = kit::EffectTemplate("Appear Area Particle", eng::EffectKind::Sparkle, {1, 1, 1, 0.9f}, 1.5f,
                                      1, false, 2),
        .Warp = kit::EffectTemplate("Warp Speed Effect", eng::EffectKind::Warp, {0.8f, 0.9f, 1, 0.7f}, 12,
                                    0.6f, true),
        .RatioUp = ScreenBurst("Ratio Up Particle", GoldColor, 360, 1.2f),
        .ScoreUp = ScreenBurst("Score Up Particle", {1, 1, 1, 1}, 180, 1.2f),
        .Magnet = kit::EffectTemplate("Magnet Particle", eng::EffectKind::Glow, {0.45f, 0.95f, 0.5f, 0.5f}, 4,
                                      1.5f, true),
        .Clouds = FightClouds(),
        .Skull = kit::EffectTemplate("Skull Particle", eng::EffectKind::Skull, {0.93f, 0.9f, 0.82f, 1}, 0.6f,
                                     1, true),
        .Sparks = kit::EffectTemplate("Cube Sparks", eng::EffectKind::Burst, {1, 1, 1, 1}, 0.7f, 0.45f, false,
                                      0.5f),
    };
}

eng::Template FireTemplate() {
    return {"Fire", [](eng::World& world) -> eng::Object& {
                eng::Object& fire =
                    kit::ShapeObject(world, nullptr, "Fire", eng::ShapeKind::Sphere, FireColor, {}, {0.45f, 0.45f, 0.45f});
                fire.SetTag(FireMovement::Tag);
                fire.Get<eng::Shape>()->Emissive = true;
                eng::Effect& glow = fire.Add<eng::Effect>();
                glow.Kind = eng::EffectKind::Glow;
                glow.Tint = {1, 0.6f, 0.2f, 0.8f};
                glow.Radius = 0.4f;
                glow.Loop = true;
                fire.Add<eng::Collider>().Size = {0.5f, 0.5f, 0.5f};
                fire.Add<eng::Body>();
                fire.Add<FireMovement>();
                return fire;
            }};
}

eng::Template LightningTemplate() {
    return {"Lightning", [](eng::World& world) -> eng::Object& {
                eng::Object& strike = world.Create("Lightning");
                strike.SetTag(FightCubes::StrikeTag);
                eng::Collider& contact = strike.Add<eng::Collider>();
                contact.Center = {0, -StrikeReach / 2, 0};
                contact.Size = {0.3f, StrikeReach, StrikeThickness};
                strike.Add<eng::Body>();
                // The bolt is drawn upward from its origin, from the cube's top to the strike's start.
                eng::Object& bolt = world.Create("_Bolt", &strike);
                bolt.SetLocalPosition({0, -BoltLength, 0});
                eng::Effect& effect = bolt.Add<eng::Effect>();
                effect.Kind = eng::EffectKind::Lightning;
                effect.Tint = BoltColor;
                effect.Radius = BoltLength / 6;  // the bolt is 6 radii tall
                effect.Duration = 1.2f;
                return strike;
            }};
}

eng::Template FightBarTemplate() {
    return {"FightBarGP", [](eng::World& world) -> eng::Object& {
                eng::Object& bar = world.Create("FightBarGP");
                OrangeRewards& rewards = bar.Add<OrangeRewards>();
                kit::ShapeObject(world, &bar, "FightBarBase", eng::ShapeKind::Box, BarColor,
                                 OnFightBar({0, 0.08f, (BarStart + BarEnd) / 2}),
                                 {FightCubeLook.x + 0.4f, 0.12f, BarEnd - BarStart + 0.3f});
                for (int i = 0; i < FightCubeCount; ++i) {
                    const float z = BarStart + CubePitch * (static_cast<float>(i) + 0.5f);
                    eng::Object& cube =
                        kit::ShapeObject(world, &bar, "Fight Cube " + std::to_string(i), eng::ShapeKind::Box,
                                         CubeColors[i % 2], OnFightBar({0, FightCubeY, z}), FightCubeLook);
                    cube.Get<eng::Shape>()->Symbol = eng::ShapeSymbol::Diamond;
                    cube.Add<eng::Collider>().Size = {FightCubeSize, FightCubeSize, CubeContactDepth};
                    FightCubes& fightCube = cube.Add<FightCubes>();
                    fightCube.Index = i;
                    fightCube.orangeRewards = &rewards;
                }
                return bar;
            }};
}

eng::Template IconTemplate(std::string name, std::string sprite, eng::Color tint) {
    return {name, [=](eng::World& world) -> eng::Object& {
                eng::Object& icon = world.Create(name);
                icon.Add<eng::UiRect>().Place({0, 0.5f}, {0, 0}, {64, 64});
                icon.Get<eng::UiRect>()->RaycastTarget = false;
                eng::Image& image = icon.Add<eng::Image>();
                image.Sprite = sprite;
                image.Tint = tint;
                return icon;
            }};
}

}  // namespace swapline::level1
