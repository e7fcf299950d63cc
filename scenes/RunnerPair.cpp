// A side's runner pair: two slots, six runner models each, their trigger handlers, and the effects,
// colours and sounds the collisions use. See RunnerPair.h for what it needs and returns.
#include "scenes/RunnerPair.h"

#include <string>
#include <utility>

#include "content/SoundBank.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Effect.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "run/BluePlayerCollisions.h"
#include "run/ColoredPlayerCollisions.h"
#include "run/PlayerCollisions.h"
#include "run/RedPlayerCollisions.h"
#include "scenes/Level1Look.h"
#include "scenes/SceneKit.h"
#include "versus/BluePlayerCollisions2.h"
#include "versus/BluePlayerCollisions3.h"
#include "versus/ColoredPlayerCollisions2.h"
#include "versus/ColoredPlayerCollisions3.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerCollisions3.h"
#include "versus/RedPlayerCollisions2.h"
#include "versus/RedPlayerCollisions3.h"

namespace swapline {

namespace {

// ---- look -----------------------------------------------------------------------------------------

constexpr eng::Color Red{0.92f, 0.22f, 0.22f};
// These tints colour the runner models; Red, Blue and Orange also tint the hit and explosion
// effects, so a change here shows in both.
constexpr eng::Color Blue{0.20f, 0.46f, 0.96f};
constexpr eng::Color Purple{0.62f, 0.32f, 0.92f};
constexpr eng::Color Black{0.13f, 0.13f, 0.16f};
constexpr eng::Color Orange{1.00f, 0.56f, 0.10f};
constexpr eng::Color Green{0.26f, 0.80f, 0.32f};
constexpr eng::Color White{1, 1, 1};

// One row of the table BuildSlot walks: where the model goes in the slot's array, the word in its
// object name, and its body colour.
struct ModelLook {
    RunnerModel Index;
    const char* Colour;  // the middle of the model's name: "Left Red Runner"
    eng::Color Tint;
};
// Each row is stored under its own Index, so the rows may stand in any order, but every
// RunnerModel value needs one. The array is sized by ModelCount: a new enum value without a row
// would leave a zeroed one, with Index RedModel and a null Colour that BuildModel would then try
// to put into a name.
constexpr ModelLook Looks[ModelCount] = {
    {RedModel, "Red", Red},       {BlueModel, "Blue", Blue},       {PurpleModel, "Purple", Purple},
    {BlackModel, "Black", Black}, {OrangeModel, "Orange", Orange}, {GreenModel, "Green", Green},
};

// The score's colour by state: 0 plain, 1 after a hit (plain again), then one per special runner,
// slightly lighter than the runner so that the number reads on the track.
const std::vector<eng::Color> ScoreColors = {
    White,
    White,
    {0.78f, 0.55f, 1.00f},  // purple
    {0.45f, 0.95f, 0.50f},  // green
    {0.30f, 0.30f, 0.36f},  // black
    {1.00f, 0.68f, 0.25f},  // orange
};

// The runner's body: a box about a runner's size standing on the slot.
constexpr eng::Vec3 RunnerColliderCenter{0, 1, 0};
// Two units tall around a centre one unit up, so the box runs from the slot's own height to 2
// above it.
constexpr eng::Vec3 RunnerColliderSize{0.9f, 2, 0.9f};

// The smoke of a death by fire streams behind the runner; the fight turns the right orange runner
// round (it takes the far end) to face the other end, so its "behind" lies the other way.
constexpr float SmokeBehind = -0.6f;
constexpr float SmokeBehindTurned = 0.6f;

// ---- effects --------------------------------------------------------------------------------------

using kit::EffectTemplate;

// The effects both slots of a pair share, filled in by default member initialisers. Making this
// struct puts nothing into a world: each template creates its object only when it is run with one.
// After the tint come radius and duration; the last flag loops the effect, true for the fast run,
// shield and spotlight and false for the rest.
struct EffectTemplates {
    eng::Template Appear = EffectTemplate("Appear Particle", eng::EffectKind::Sparkle, White, 1.2f, 1, false);
    eng::Template HitRed = EffectTemplate("Red Hit Particle", eng::EffectKind::Burst, Red, 1.4f, 1, false);
    eng::Template HitBlue = EffectTemplate("Blue Hit Particle", eng::EffectKind::Burst, Blue, 1.4f, 1, false);
    eng::Template FastRun =
        EffectTemplate("Fast Run Particle", eng::EffectKind::Smoke, {0.7f, 0.85f, 1, 0.8f}, 0.8f, 0.4f, true);
    eng::Template Shield = EffectTemplate("Shield Particle", eng::EffectKind::Bubble,
                                          {0.70f, 0.55f, 1, 0.45f}, 1.3f, 1.2f, true);
    eng::Template SpotLight =
        EffectTemplate("Spot Light", eng::EffectKind::Spotlight, {1, 0.92f, 0.75f, 0.9f}, 1.6f, 1, true);
    eng::Template Explosion =
        EffectTemplate("Explosion Particle", eng::EffectKind::Burst, Orange, 2, 1, false);
    eng::Template RibbonSmoke =
        EffectTemplate("Ribbon Smoke", eng::EffectKind::Smoke, {0.3f, 0.3f, 0.3f, 0.8f}, 1, 2, false);
};

// ---- text animations ------------------------------------------------------------------------------
// The collisions only play these states; they animate scale alone so that the colour the score is
// given stays its own.

// The score jumps, overshoots back a little and settles, as a counter that was hit.
eng::AnimationClip ScoreBounce(float length) {
    // Key times are fractions of the length. At the 0.3 s used below, the score peaks at 1.32
    // after 0.09 s, dips to 0.93 at 0.18 s, rises to 1.04 at 0.24 s and is back at 1 when the clip
    // ends, so a finished bounce leaves the text its normal size.
    eng::AnimationClip clip;
    clip.Length = length;
    clip.Scale = {{0, {1, 1, 1}},
                  {length * 0.3f, {1.32f, 1.32f, 1}},
                  {length * 0.6f, {0.93f, 0.93f, 1}},
                  {length * 0.8f, {1.04f, 1.04f, 1}},
                  {length, {1, 1, 1}}};
    return clip;
}

// The big milestone number pops in, holds, and shrinks away.
eng::AnimationClip BigTextPop() {
    // These times are plain seconds, unlike ScoreBounce's fractions, so changing Length alone
    // would not stretch the pop. The number holds full size from 0.4 s to 1.3 s; the final zero
    // scale is what hides it, as the clip does not switch the object off.
    eng::AnimationClip clip;
    clip.Length = 1.6f;
    clip.Scale = {{0, {0.2f, 0.2f, 0.2f}},
                  {0.2f, {1.25f, 1.25f, 1.25f}},
                  {0.4f, {1, 1, 1}},
                  {1.3f, {1, 1, 1}},
                  {1.6f, {0, 0, 0}}};
    return clip;
}

// Gives a text object a state the collisions play by name. A null object is skipped, and a state
// already there is kept, so a scene can bring its own clip and two pairs can be handed the same
// text without adding the state twice.
void EnsureState(eng::Object* textObject, const char* state, eng::AnimationClip clip) {
    if (!textObject) return;
    eng::Animator* animator = textObject->Get<eng::Animator>();
    if (!animator) animator = &textObject->Add<eng::Animator>();
    if (!animator->HasState(state)) animator->AddState(state, std::move(clip));
}

// A text left out of RunnerPairRefs reaches the collisions as a null pointer.
eng::Text* TextOf(eng::Object* object) { return object ? object->Get<eng::Text>() : nullptr; }

// ---- slots ----------------------------------------------------------------------------------------

eng::Object& BuildModel(eng::World& world, eng::Object& slot, std::string_view prefix, const char* side,
                        const ModelLook& look) {
    // Prefix "Bot " and side "Left" give "Bot Left Red Runner" for the red row. The prefix must
    // bring its own trailing space, as none is added after it.
    eng::Object& model = world.Create(std::string(prefix) + side + " " + look.Colour + " Runner", &slot);
    eng::Shape& shape = model.Add<eng::Shape>();
    shape.Kind = eng::ShapeKind::Runner;
    shape.Tint = look.Tint;
    eng::Collider& collider = model.Add<eng::Collider>();
    // A trigger reports a touch instead of blocking it; the handlers Wire adds to this same object
    // are there to receive it.
    collider.IsTrigger = true;
    collider.Center = RunnerColliderCenter;
    collider.Size = RunnerColliderSize;
    eng::Animator& animator = model.Add<eng::Animator>();
    // States are asked for by name, so renaming one here means renaming it wherever it is played.
    // All six models get the same set, so a state can be played on whichever one is showing.
    animator.AddPose("Run In Place", eng::Pose::Run)
        .AddPose("Idle", eng::Pose::Idle)
        .AddPose("Die 0", eng::Pose::Die)
        .AddPose("Blessing Player Animation", eng::Pose::Blessing)
        .AddPose("Walk In Place 0", eng::Pose::Walk)
        .AddPose("Attack 01", eng::Pose::Attack);
    animator.DefaultState = "Idle";
    return model;
}

// What BuildSlot hands to Wire. The pointers own nothing; the world created the objects behind
// them.
template <class Side>
struct BuiltSlot {
    eng::Object* Slot;
    typename Side::PlayerCollisions* Collisions;
    std::array<eng::Object*, ModelCount> Models;
};

// Builds one slot with its models but without any link to its partner, which may not exist yet;
// Wire adds those links later. Side only decides which PlayerCollisions class the slot gets.
template <class Side>
BuiltSlot<Side> BuildSlot(eng::World& world, eng::Object& pair, std::string_view prefix, const char* name,
                          const char* side, eng::Vec3 localPosition, bool startsRed) {
    eng::Object& slot = world.Create(name, &pair);
    slot.SetLocalPosition(localPosition);
    slot.Add<eng::Body>();  // kinematic: the slot's contacts follow wherever PlayerMovement puts it
    auto& collisions = slot.Add<typename Side::PlayerCollisions>();
    slot.Add<eng::AudioSource>();

    BuiltSlot<Side> built{&slot, &collisions, {}};
    for (const ModelLook& look : Looks)
        built.Models[look.Index] = &BuildModel(world, slot, prefix, side, look);
    for (int i = 0; i < ModelCount; ++i) {
        // Exactly one model passes: index 0 when startsRed, otherwise index 1. The special models
        // fail both tests.
        const bool shown = (i == RedModel && startsRed) || (i == BlueModel && !startsRed);
        built.Models[i]->SetActive(shown);
    }
    return built;
}

// Hands one slot what its collisions use and adds the handlers to its models. It runs once per
// slot with own and other exchanged, so the links go both ways and both slots must be built first.
// A side missing one of the classes or fields named here fails to compile when it is instantiated.
template <class Side>
void Wire(BuiltSlot<Side>& own, BuiltSlot<Side>& other, const RunnerPairRefs& refs,
          const EffectTemplates& effects, const SoundBank& sounds, bool isLeft) {
    auto& c = *own.Collisions;
    c.AppearParticle = effects.Appear;
    c.RedPlayer = own.Models[RedModel];
    c.BluePlayer = own.Models[BlueModel];
    c.PurplePlayer = own.Models[PurpleModel];
    c.BlackPlayer = own.Models[BlackModel];
    c.OrangePlayer = own.Models[OrangeModel];
    c.GreenPlayer = own.Models[GreenModel];
    c.BlueHitParticlePrefab = effects.HitBlue;
    c.RedHitParticlePrefab = effects.HitRed;
    c.FastRunParticlePrefab = effects.FastRun;
    c.ShildParticlePrefab = effects.Shield;
    c.SpotLightPrefab = effects.SpotLight;
    c.ExplosionParticlePrefab = effects.Explosion;
    c.RibbonSmokePrefab = effects.RibbonSmoke;
    c.ScoreText = TextOf(refs.ScoreText);
    c.BigScoreText = TextOf(refs.BigScoreText);
    c.PlusTextLeft = TextOf(refs.PlusTextLeft);
    c.PlusTextRight = TextOf(refs.PlusTextRight);
    // The strings are lookup keys, so a clip's spelling, "Shild" included, can only change
    // together with the sound bank's.
    c.CollectClip = sounds.Find("Collect");
    c.HitClip = sounds.Find("Hit");
    c.ChangeColorClip = sounds.Find("ChangeColor");
    c.AppearOrangeClip = sounds.Find("AppearOrange");
    c.ExplosionClip = sounds.Find("Explosion");
    c.ShildClip = sounds.Find("Shild");
    c.MagnetClip = sounds.Find("Magnet");
    c.DidClip = sounds.Find("Did");
    // The same field name means different things: on the slot's own component playerCollisions is
    // the partner slot, while on the model handlers below it is the slot they belong to and
    // OtherPlayerCollisions is the partner.
    c.playerCollisions = other.Collisions;
    c.Controller = refs.Controller;
    c.ScoreColors = ScoreColors;

    auto& red = own.Models[RedModel]->template Add<typename Side::RedPlayerCollisions>();
    red.playerCollisions = own.Collisions;
    red.OtherPlayerCollisions = other.Collisions;
    auto& blue = own.Models[BlueModel]->template Add<typename Side::BluePlayerCollisions>();
    blue.playerCollisions = own.Collisions;
    blue.OtherPlayerCollisions = other.Collisions;
    // The special runners share one handler class, which is given its own slot but, unlike red and
    // blue, no partner.
    for (int i : {PurpleModel, BlackModel, OrangeModel, GreenModel}) {
        auto& special = own.Models[i]->template Add<typename Side::ColoredPlayerCollisions>();
        special.playerCollisions = own.Collisions;
        // Only the right slot's orange runner gets 0.6; the left orange one and the other specials
        // on both sides get -0.6.
        special.ZOffset = (i == OrangeModel && !isLeft) ? SmokeBehindTurned : SmokeBehind;
    }
}

}  // namespace

// Adds the text states first, then builds both slots, and only then wires them, because each
// slot's collisions point at the other's. Side runs through every step and picks the classes; the
// layout, looks and effects are the same for all sides.
template <class Side>
RunnerPairOf<Side> BuildRunnerPair(eng::World& world, const RunnerPairRefs& refs) {
    EnsureState(refs.ScoreText, "Increase Animation", ScoreBounce(0.3f));
    EnsureState(refs.BigScoreText, "Big Text Animation", BigTextPop());
    EnsureState(refs.PlusTextLeft, "Plus Animation", kit::PopAndHide(level1::RatioLabelSeconds));
    EnsureState(refs.PlusTextRight, "Plus Animation", kit::PopAndHide(level1::RatioLabelSeconds));

    eng::Object& pair = world.Create(refs.Name, refs.Parent);
    // This position is in world space, so it holds under a parent too, while the slots are placed
    // relative to the pair. With Position {0, 0, 10} and no rotation, the left slot stands at
    // {-1.5, 0, 10.8}.
    pair.SetPosition(refs.Position);
    eng::Object& middle = world.Create("MiddlePoint", &pair);

    // The slots stand where PlayerMovement will put them at start: 1.5 either side, 0.8 ahead.
    BuiltSlot<Side> left = BuildSlot<Side>(world, pair, refs.ModelPrefix, "LeftPlayer", "Left",
                                           {-1.5f, 0, 0.8f}, refs.LeftStartsRed);
    // Negating the one flag keeps the pair one red and one blue whichever way round it starts.
    BuiltSlot<Side> right = BuildSlot<Side>(world, pair, refs.ModelPrefix, "RightPlayer", "Right",
                                            {1.5f, 0, 0.8f}, !refs.LeftStartsRed);

    const EffectTemplates effects;
    const SoundBank& sounds = SoundBank::Get();
    Wire(left, right, refs, effects, sounds, true);
    Wire(right, left, refs, effects, sounds, false);

    RunnerPairOf<Side> built;
    built.Pair = &pair;
    built.MiddlePoint = &middle;
    built.LeftPlayer = left.Slot;
    built.RightPlayer = right.Slot;
    built.LeftPlayerCollisions = left.Collisions;
    built.RightPlayerCollisions = right.Collisions;
    built.LeftPlayers = left.Models;
    built.RightPlayers = right.Models;
    return built;
}

// The template's body is visible only in this file, so a side can be linked only if it is
// instantiated here. A new side needs a line of its own.
template RunnerPair BuildRunnerPair<SingleRunSide>(eng::World& world, const RunnerPairRefs& refs);
template RunnerPairOf<PlayerSide> BuildRunnerPair<PlayerSide>(eng::World& world, const RunnerPairRefs& refs);
template RunnerPairOf<BotSide> BuildRunnerPair<BotSide>(eng::World& world, const RunnerPairRefs& refs);

}  // namespace swapline
