// Scene "Level 1": the single run.
//
// Outline, in build order:
//   1. the main camera with its states, and the light;
//   2. the controller object, and the score texts that the runner pair writes to;
//   3. the runner pair (scenes/RunnerPair);
//   4. the controller's components, in the order they must start: Activations and PlayerMovement
//      before SceneManager (whose start shows the hearts that Activations makes), and the pair's
//      collision components before Spawner (they set the score to 0, and the first stretch's wave
//      follows the score);
//   5. the track carrier (CameraController, EnvironmentParent) with the first ground pieces and
//      roadsides, the templates of new ones, and the Collector behind the pair;
//   6. the group templates built from content/groups.txt;
//   7. the interface: the run's HUD, the speed button, the orange fight's buttons, energy bars,
//      reward icons and help, pause and help, and the end-of-run layer;
//   8. the references between them all.
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "content/GroupPatterns.h"
#include "content/SoundBank.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Body.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Effect.h"
#include "platform/Light.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "run/Activations.h"
#include "run/CameraController.h"
#include "run/Collector.h"
#include "run/ControllVariables2.h"
#include "run/FightCubes.h"
#include "run/FireMovement.h"
#include "run/OrangeFight.h"
#include "run/OrangeRewards.h"
#include "run/OrangeWalk.h"
#include "run/OrangeWaveItems.h"
#include "run/PlayerAnimations.h"
#include "run/PlayerCollisions.h"
#include "run/PlayerMovement.h"
#include "ads/RewardedVideoManager.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"
#include "run/TreesActivation.h"
#include "scenes/RowLayout.h"
#include "scenes/RunnerPair.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace swapline {

namespace {

using kit::At;

// ---- the look of the track ------------------------------------------------------------------------

constexpr eng::Color TrackColor{0.36f, 0.38f, 0.44f};
constexpr eng::Color StripeColor{0.85f, 0.86f, 0.9f};
constexpr eng::Color GrassColor{0.42f, 0.62f, 0.33f};
constexpr eng::Color TrunkColor{0.45f, 0.31f, 0.2f};
constexpr eng::Color LeafColor{0.2f, 0.5f, 0.24f};
constexpr eng::Color SkyColor{125 / 255.0f, 139 / 255.0f, 117 / 255.0f, 1};
constexpr eng::Color GoldColor{1.0f, 0.82f, 0.25f};
constexpr eng::Color ShieldColor{0.62f, 0.5f, 1.0f};
// The gauge's colours by ratio, from calm to hot; the ratio labels start in the first.
constexpr eng::Color SpeedUpPalette[] = {{1, 0.85f, 0.3f},     {1, 0.62f, 0.2f},   {1, 0.4f, 0.2f},
                                         {0.95f, 0.2f, 0.35f}, {0.8f, 0.2f, 0.9f}, {0.5f, 0.3f, 1}};

constexpr float GroundLength = Spawner::GroundLength;
constexpr float TrackWidth = 7;
constexpr float RoadsideWidth = 59;  // from the track's edge outward; centred 33 from the middle

// The camera stands behind and above the pair, looking down the track.
constexpr eng::Vec3 CameraPlace{0, 7, -9};
constexpr eng::Vec3 CameraAngle{24, 0, 0};
// For the orange fight it comes closer and looks down the whole bar, far end at the top of the
// screen, near end at the bottom, with the runners' spotlights just out of view above; each
// countdown brings it back from there into place.
constexpr eng::Vec3 FightCameraPlace{0, 7.5f, -7};
constexpr eng::Vec3 FightCameraAngle{30, 0, 0};

// ---- ground and roadsides -------------------------------------------------------------------------

// Every piece carries a trigger along its whole length, so the Collector removes it once it has
// passed behind the pair.
void AddPassingContact(eng::Object& piece, eng::Vec3 size) {
    eng::Collider& contact = piece.Add<eng::Collider>();
    contact.Size = size;
}

eng::Object& BuildGround(eng::World& world) {
    eng::Object& ground =
        kit::ShapeObject(world, nullptr, "Ground", eng::ShapeKind::Box, TrackColor, {}, {TrackWidth, 0.2f, GroundLength});
    ground.SetTag("Ground");
    ground.Get<eng::Shape>()->Offset = {0, -0.1f, 0};
    for (float x : {-TrackWidth / 2 + 0.15f, 0.0f, TrackWidth / 2 - 0.15f})
        kit::ShapeObject(world, &ground, "_Stripe", eng::ShapeKind::Box, StripeColor, {x, 0.01f, 0},
                         {0.12f, 0.02f, GroundLength});
    AddPassingContact(ground, {TrackWidth, 1, GroundLength});
    return ground;
}

// Trees stand at fixed places along a roadside (no random draws: the run's first draw is the
// spawner's colour).
constexpr eng::Vec3 TreePlaces[] = {{-22, 0, -20}, {-9, 0, -8}, {4, 0, 3}, {-15, 0, 12}, {12, 0, 19}, {20, 0, -14}};

eng::Object& BuildRoadside(eng::World& world, bool right) {
    eng::Object& side = kit::ShapeObject(world, nullptr, right ? "RightGroundSide" : "LeftGroundSide",
                                         eng::ShapeKind::Box, GrassColor, {}, {RoadsideWidth, 0.2f, GroundLength});
    side.SetTag("Ground");
    side.Get<eng::Shape>()->Offset = {0, -0.12f, 0};
    AddPassingContact(side, {RoadsideWidth, 1, GroundLength});
    eng::ObjectList trees;
    for (eng::Vec3 place : TreePlaces) {
        // The right side mirrors the left, so the nearest trees frame the track on both sides.
        const eng::Vec3 at{right ? -place.x : place.x, 0, place.z};
        eng::Object& tree = kit::ShapeObject(world, &side, "_Tree", eng::ShapeKind::Cylinder, TrunkColor,
                                             at, {0.5f, 2.4f, 0.5f});
        tree.Get<eng::Shape>()->Offset = {0, 1.2f, 0};
        eng::Object& crown = kit::ShapeObject(world, &tree, "_Crown", eng::ShapeKind::Sphere, LeafColor,
                                              {0, 3.2f, 0}, {2.6f, 2.6f, 2.6f});
        (void)crown;
        trees.push_back(&tree);
    }
    if (right) side.Add<TreesActivation>().Trees = std::move(trees);
    return side;
}

eng::Template GroundTemplate() {
    return {"Ground", [](eng::World& world) -> eng::Object& { return BuildGround(world); }};
}

eng::Template RoadsideTemplate(bool right) {
    return {right ? "RightGroundSide" : "LeftGroundSide",
            [right](eng::World& world) -> eng::Object& { return BuildRoadside(world, right); }};
}

// Lays one authored piece of track with its roadsides at a distance; returns the ground piece.
eng::Object& LayPiece(eng::World& world, eng::Object& environment, float z) {
    eng::Object& ground = BuildGround(world);
    ground.SetParent(&environment, false);
    ground.SetLocalPosition({0, 0, z});
    eng::Object& left = BuildRoadside(world, false);
    left.SetParent(&environment, false);
    left.SetLocalPosition({-33, 0, z});
    eng::Object& right = BuildRoadside(world, true);
    right.SetParent(&environment, false);
    right.SetLocalPosition({33, 0, z});
    return ground;
}

// The first stretch ends 105 ahead (122 when its last group is a double one) and the tutorial's at
// 173. The first new stretch is laid 35 beyond the farthest authored piece, once that piece has come
// within 50; so the authored track reaches to 70, or to 140 on a tutorial run.
std::vector<float> AuthoredPieces(bool tutorial) {
    if (tutorial) return {-10, 40, 90, 140};
    return {-30, 20, 70};
}

// ---- the orange fight -----------------------------------------------------------------------------
// The two orange runners face each other along the track: runner 1 at the near end, where the pair
// stands, runner 0 at the far end. Fires fly 2 above the runners' feet; the bar's 13 cubes float
// between the two ends below them, the first where near fires start and the last where far ones do,
// and a strike from 5 above a meeting reaches down to the cube under it.

constexpr eng::Vec3 NearPlace{0, 0, 0.8f};
constexpr eng::Vec3 FarPlace{0, 0, 14.8f};
constexpr float FireLead = 1.2f;    // see OrangeFight: fires leave 1.2 ahead of their runner
constexpr float FireHeight = 2;     // and 2 above its feet
constexpr float StrikeHeight = 5;   // the strike starts 5 above the meeting

// The effects of the fast run and the magnet hang from a fixed point above the pair; Activations
// places the fight bar 3.88 below and 25 ahead of it, so the bar's template lays its cubes out
// relative to that place.
constexpr eng::Vec3 MoveablePlace{0, 14.2f, -8};
constexpr eng::Vec3 FightBarPlace = MoveablePlace + eng::Vec3{0, -3.88f, 25};

constexpr int FightCubeCount = OrangeRewards::SlotCount;
constexpr float BarStart = NearPlace.z + FireLead;
constexpr float BarEnd = FarPlace.z - FireLead;
constexpr float CubePitch = (BarEnd - BarStart) / FightCubeCount;
constexpr float FightCubeSize = 0.7f;
constexpr float FightCubeY = 0.55f;
// A strike is thinner than the gap between two cubes' contacts, so it never breaks two.
constexpr float StrikeThickness = 0.02f;
constexpr float CubeContactDepth = CubePitch - 0.03f;
// From the strike's start down to just below the cubes' middle.
constexpr float StrikeReach = FireHeight + StrikeHeight - (FightCubeY - 0.2f);
constexpr float BoltLength = FireHeight + StrikeHeight - (FightCubeY + FightCubeSize / 2);

constexpr eng::Color FireColor{1, 0.45f, 0.12f};
constexpr eng::Color BoltColor{0.75f, 0.85f, 1, 1};
constexpr eng::Color BarColor{0.18f, 0.16f, 0.24f};
constexpr eng::Color CubeColors[2] = {{0.98f, 0.72f, 0.2f}, {0.7f, 0.45f, 0.98f}};

constexpr eng::Vec3 OnFightBar(eng::Vec3 world) { return world - FightBarPlace; }

// A burst of light on the interface: a star that pops and fades by itself; the caller removes it.
eng::Template ScreenBurst(std::string name, eng::Color tint, float size, float length) {
    return {name, [=](eng::World& world) -> eng::Object& {
                eng::Object& burst = world.Create(name);
                eng::UiRect& rect = burst.Add<eng::UiRect>();
                rect.Place({0.5f, 0.5f}, {0, 0}, {size, size});
                rect.RaycastTarget = false;
                eng::Image& image = burst.Add<eng::Image>();
                image.Sprite = "star";
                image.Tint = tint;
                eng::AnimationClip clip = kit::ScalePop(length, 0.2f, 1.5f);
                clip.Tint = {{0, tint}, {length * 0.5f, tint}, {length, {tint.r, tint.g, tint.b, 0}}};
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

// A fire: a glowing ball with a trigger and a kinematic body, so that it meets the other end's fire
// and the runner there.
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

// A strike: its contact hangs from where it starts down past the cubes' middle, thin along the track.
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

// The fight bar: a dark plank with 13 cubes over it, numbered from the near end, each breaking
// under a strike and paying the reward that the bar's OrangeRewards hid in it.
eng::Template FightBarTemplate() {
    return {"FightBarGP", [](eng::World& world) -> eng::Object& {
                eng::Object& bar = world.Create("FightBarGP");
                OrangeRewards& rewards = bar.Add<OrangeRewards>();
                kit::ShapeObject(world, &bar, "FightBarBase", eng::ShapeKind::Box, BarColor,
                                 OnFightBar({0, 0.08f, (BarStart + BarEnd) / 2}),
                                 {1.1f, 0.12f, BarEnd - BarStart + 0.3f});
                for (int i = 0; i < FightCubeCount; ++i) {
                    const float z = BarStart + CubePitch * (static_cast<float>(i) + 0.5f);
                    eng::Object& cube = kit::ShapeObject(world, &bar, "Fight Cube " + std::to_string(i),
                                                         eng::ShapeKind::Box, CubeColors[i % 2],
                                                         OnFightBar({0, FightCubeY, z}),
                                                         {FightCubeSize, FightCubeSize, FightCubeSize});
                    cube.Get<eng::Shape>()->Symbol = eng::ShapeSymbol::Diamond;
                    cube.Add<eng::Collider>().Size = {FightCubeSize, FightCubeSize, CubeContactDepth};
                    FightCubes& fightCube = cube.Add<FightCubes>();
                    fightCube.Index = i;
                    fightCube.orangeRewards = &rewards;
                }
                return bar;
            }};
}

// ---- effects --------------------------------------------------------------------------------------

struct Effects {
    eng::Template Appear = kit::EffectTemplate("Appear Area Particle", eng::EffectKind::Sparkle, {1, 1, 1, 0.9f},
                                               1.5f, 1, false, 2);
    eng::Template Warp = kit::EffectTemplate("Warp Speed Effect", eng::EffectKind::Warp, {0.8f, 0.9f, 1, 0.7f}, 12,
                                             0.6f, true);
    // These two burst on the interface, over the label or bar segment they are attached to.
    eng::Template RatioUp = ScreenBurst("Ratio Up Particle", GoldColor, 240, 1.2f);
    eng::Template ScoreUp = ScreenBurst("Score Up Particle", {1, 1, 1, 1}, 150, 1.2f);
    eng::Template Magnet = kit::EffectTemplate("Magnet Particle", eng::EffectKind::Glow, {0.45f, 0.95f, 0.5f, 0.5f},
                                               4, 1.5f, true);
    eng::Template Clouds = FightClouds();
    eng::Template Skull = kit::EffectTemplate("Skull Particle", eng::EffectKind::Glow, {0.95f, 0.95f, 0.9f, 1}, 0.6f,
                                              1, true);
};

// ---- interface pieces -----------------------------------------------------------------------------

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

eng::Text* TextOf(eng::Object& object) { return object.Get<eng::Text>(); }

eng::Image& ImageOf(eng::Object& object) { return *object.Get<eng::Image>(); }

// A text that pops in when its state "Increase Animation" plays.
eng::Object& PoppingLabel(eng::World& world, eng::Object& parent, std::string_view name, kit::Place place,
                          float fontSize, eng::Color color) {
    eng::Object& label = kit::Label(world, parent, name, "", place, fontSize, color, true);
    label.Add<eng::Animator>().AddState("Increase Animation", kit::ScalePop(0.6f, 0.3f, 1.3f));
    return label;
}

struct HelpPage {
    const char* Title;
    const char* Body;
};

constexpr HelpPage HelpPages[] = {
    {"Swap", "Tap anywhere to swap the two runners.\nEach runner takes the cubes of its own colour."},
    {"Lines and hearts",
     "Crossing a coloured line turns a runner to that colour.\nA cube of the wrong colour costs a heart, "
     "unless you hold a shield."},
    {"Speed and milestones",
     "Hold the speed button to run faster.\nEach score milestone brings a special runner: purple, green, black, "
     "and orange for a fight."},
};

}  // namespace

void BuildLevel1Scene(eng::World& world) {
    const SoundBank& sounds = SoundBank::Get();
    const GroupPatterns& patterns = GroupPatterns::Game();
    const Effects effects;

    // ---- 1. camera and light ----------------------------------------------------------------------
    eng::Object& cameraObject = world.Create("Main Camera");
    cameraObject.SetLocalPosition(CameraPlace);
    cameraObject.SetLocalEulerAngles(CameraAngle);
    eng::Camera& camera = cameraObject.Add<eng::Camera>();
    camera.Background = SkyColor;
    camera.Far = 260;
    eng::Animator& cameraAnimator = cameraObject.Add<eng::Animator>();
    // The countdown brings the camera down into place; the end of the hearts zooms in on the pair;
    // the orange fight turns it down to look along the fight bar.
    cameraAnimator.AddState("Camera First State Animation",
                            kit::MoveClip(1, FightCameraPlace, CameraPlace, FightCameraAngle, CameraAngle));
    cameraAnimator.AddState("Camera Zoom Animation",
                            kit::MoveClip(1.2f, CameraPlace, {0, 3.6f, -4.6f}, CameraAngle, {18, 0, 0}));
    cameraAnimator.AddState("Turn Animation",
                            kit::MoveClip(1, CameraPlace, FightCameraPlace, CameraAngle, FightCameraAngle));

    eng::Object& lightObject = world.Create("Directional Light");
    eng::Light& light = lightObject.Add<eng::Light>();

    // ---- 2. controller object and the texts the pair writes to -------------------------------------
    eng::Object& controller = world.Create("GameController");
    eng::Object& soundObject = world.Create("SoundAudio", &controller);
    eng::AudioSource& soundAudio = soundObject.Add<eng::AudioSource>();
    eng::Object& musicObject = world.Create("MusicAudio", &controller);
    eng::AudioSource& musicAudio = musicObject.Add<eng::AudioSource>();
    musicAudio.Loop = true;
    eng::Object& windObject = world.Create("FastRunWindAudio", &controller);
    eng::AudioSource& windAudio = windObject.Add<eng::AudioSource>();
    windAudio.Clip = sounds.Find("Wind");
    windAudio.Loop = true;

    eng::Object& hud = kit::Canvas(world, "Canvas", 0);
    eng::Object& scoreText = kit::Label(world, hud, "ScoreText", "0", At({0.5f, 0}, {0, 150}, {600, 160}), 130,
                                        kit::White, true);
    eng::Object& bigScoreText =
        kit::Label(world, hud, "BigScoreText", "", At({0.5f, 0.32f}, {0, 0}, {900, 320}), 280, kit::White, true);
    bigScoreText.SetActive(false);
    eng::Object& plusTextLeft =
        kit::Label(world, hud, "PlusTextLeft", "+1", At({0.5f, 0.62f}, {-330, 0}, {220, 110}), 80,
                   SpeedUpPalette[0], true);
    eng::Object& plusTextRight =
        kit::Label(world, hud, "PlusTextRight", "+1", At({0.5f, 0.62f}, {330, 0}, {220, 110}), 80,
                   SpeedUpPalette[0], true);

    // ---- 3. the runner pair -----------------------------------------------------------------------
    RunnerPairRefs pairRefs;
    pairRefs.ScoreText = &scoreText;
    pairRefs.BigScoreText = &bigScoreText;
    pairRefs.PlusTextLeft = &plusTextLeft;
    pairRefs.PlusTextRight = &plusTextRight;
    pairRefs.Controller = &controller;
    const RunnerPair pair = BuildRunnerPair(world, pairRefs);
    // The orange runners walk for the fight. Each returns to its own slot afterwards, wherever the
    // swaps have put the slot: the places they return to stand on the slots.
    for (eng::Object* orange : {pair.LeftPlayers[OrangeModel], pair.RightPlayers[OrangeModel]}) orange->Add<OrangeWalk>();
    eng::Object& nearLeftPos = world.Create("_NearLeftPos", pair.LeftPlayer);
    eng::Object& farRightPos = world.Create("_FarRightPos", pair.RightPlayer);
    eng::Object& nearPos = world.Create("NearPos");
    nearPos.SetLocalPosition(NearPlace);
    eng::Object& farPos = world.Create("FarPos");
    farPos.SetLocalPosition(FarPlace);

    // ---- 4. the controller's components, in start order --------------------------------------------
    Activations& activations = controller.Add<Activations>();
    PlayerMovement& playerMovement = controller.Add<PlayerMovement>();
    SceneManager& sceneManager = controller.Add<SceneManager>();
    Spawner& spawner = controller.Add<Spawner>();
    PlayerAnimations& playerAnimations = controller.Add<PlayerAnimations>();
    OrangeFight& orangeFight = controller.Add<OrangeFight>();
    ControllVariables2& controllVariables2 = controller.Add<ControllVariables2>();
    controller.Add<RewardedVideoManager>();

    // ---- 5. the track -----------------------------------------------------------------------------
    eng::Object& environment = world.Create("EnvironmentParent");
    environment.Add<CameraController>();
    eng::Object* lastGround = nullptr;
    for (float z : AuthoredPieces(Spawner::WantsTutorial())) lastGround = &LayPiece(world, environment, z);

    // Everything that passes behind the pair leaves this volume and goes.
    eng::Object& collector = world.Create("Collector");
    collector.SetLocalPosition({0, 1, -24});
    eng::Collider& collectorVolume = collector.Add<eng::Collider>();
    collectorVolume.Size = {130, 20, 36};
    collector.Add<eng::Body>();
    collector.Add<Collector>();

    // The effects of the fast run and the magnet hang from a fixed point above the pair.
    eng::Object& moveableObject = world.Create("MoveableObject");
    moveableObject.SetLocalPosition(MoveablePlace);

    // ---- 6. groups --------------------------------------------------------------------------------
    spawner.RedLines = kit::GroupTemplates(patterns.Red);
    spawner.BlueLines = kit::GroupTemplates(patterns.Blue);
    spawner.PrimaryCubes = kit::GroupTemplates(patterns.TutorialCubes);
    spawner.PrimaryLines = kit::GroupTemplates(patterns.TutorialLines);

    // ---- 7. interface -----------------------------------------------------------------------------
    // Hearts, extra hearts and shields at the top left; the score colour bar at the top right.
    eng::Object& heartsRow = kit::Group(world, hud, "Hearts", At({0, 0}, {200, 90}, {300, 80}));
    std::array<eng::Object*, 3> hearts{};
    for (int i = 0; i < 3; ++i)
        hearts[i] = &kit::Picture(world, heartsRow, "Heart " + std::to_string(i + 1), "heart", kit::RedColor,
                                  At({0, 0.5f}, {40.0f + 84.0f * static_cast<float>(i), 0}, {72, 72}));
    eng::Object& heartGp = kit::Group(world, hud, "HeartGp", At({0, 0}, {200, 170}, {300, 64}));
    heartGp.Add<RowLayout>();
    eng::Object& shieldGp = kit::Group(world, hud, "ShieldGp", At({0, 0}, {200, 240}, {300, 64}));
    shieldGp.Add<RowLayout>();

    eng::Object& colorBar = kit::Group(world, hud, "ScoreColorBarGP", At({1, 0}, {-230, 250}, {300, 40}));
    const eng::Color barColors[] = {{0.62f, 0.32f, 0.92f}, {0.26f, 0.8f, 0.32f}, {0.13f, 0.13f, 0.16f}, {1, 0.56f, 0.1f}};
    const char* barNames[] = {"PurpleBar", "GreenBar", "BlackBar", "OrangeBar"};
    std::array<std::vector<eng::Image*>*, 4> bars{&activations.PurpleBar, &activations.GreenBar,
                                                  &activations.BlackBar, &activations.OrangeBar};
    for (int i = 0; i < 4; ++i) {
        const eng::Color dimmed{barColors[i].r, barColors[i].g, barColors[i].b, 0.14f};
        eng::Object& segment = kit::Picture(world, colorBar, barNames[i], "", dimmed,
                                            At({0, 0.5f}, {37.5f + 75.0f * static_cast<float>(i), 0}, {70, 28}));
        bars[i]->push_back(&ImageOf(segment));
        activations.ScoreParticlePos[i] =
            &kit::Group(world, segment, std::string("_") + barNames[i] + " Particle", At({0.5f, 0.5f}, {}, {10, 10}));
    }

    eng::Button& pauseButton =
        kit::Button(world, hud, "PauseButton", "II", At({1, 0}, {-90, 100}, {120, 120}), kit::SoftButtonColor);
    pauseButton.OnClick("SceneManager.Pause", [&sceneManager] { sceneManager.Pause(); });

    eng::Object& startText = PoppingLabel(world, hud, "StartText", At({0.5f, 0.4f}, {}, {800, 400}), 300, kit::White);
    startText.SetActive(false);
    eng::Object& increaseRatioText =
        PoppingLabel(world, hud, "IncreasePlusRatioText", At({0.5f, 0.45f}, {}, {600, 260}), 200, GoldColor);
    increaseRatioText.SetActive(false);
    eng::Object& particlePos = kit::Group(world, hud, "_ParticlePos", At({0.5f, 0.45f}, {}, {10, 10}));

    // The speed button, with its gauge above it and the tutorial's hand beside it.
    eng::Object& sliderGroup = kit::Group(world, hud, "SpeedUpSliderGP", At({0.5f, 1}, {0, -330}, {560, 44}));
    kit::Picture(world, sliderGroup, "SpeedSliderBack", "", {0, 0, 0, 0.45f}, At({0.5f, 0.5f}, {}, {560, 44}));
    eng::Object& slider =
        kit::Picture(world, sliderGroup, "SpeedSlider", "", GoldColor, At({0.5f, 0.5f}, {}, {548, 32}));
    ImageOf(slider).Fill = eng::FillMethod::Horizontal;
    sliderGroup.SetActive(false);
    eng::Button& speedButton =
        kit::Button(world, hud, "SpeedButton", "HOLD TO SPEED UP", At({0.5f, 1}, {0, -170}, {620, 190}));
    CameraController& cameraController = *environment.Get<CameraController>();
    speedButton.OnPress("CameraController.SpeedUp", [&cameraController] { cameraController.SpeedUp(); })
        .OnPress("Activations.IncreaseSpeedSlider", [&activations] { activations.IncreaseSpeedSlider(); })
        .OnRelease("CameraController.SpeedDown", [&cameraController] { cameraController.SpeedDown(); })
        .OnRelease("Activations.ResetSpeedSlider", [&activations] { activations.ResetSpeedSlider(); });
    eng::Object& handImage =
        kit::Picture(world, hud, "HandImage", "hand", kit::White, At({0.5f, 1}, {250, -120}, {150, 150}));
    handImage.SetActive(false);

    // The orange fight: a fire button at each end with its energy bar over it, shown by the fight
    // in place of the speed button. The far end's is on the left (the Up key), the near end's on
    // the right (the Down key).
    struct FightEnd {
        const char* Name;
        const char* Caption;
        float X;
        int Index;
    };
    const FightEnd fightEnds[] = {{"FireFar", "FIRE FAR", 280, OrangeFight::FarEnd},
                                  {"FireNear", "FIRE NEAR", 800, OrangeFight::NearEnd}};
    std::vector<eng::Object*> fightButtons;
    std::array<eng::Image*, 2> energyBars{};
    for (const FightEnd& end : fightEnds) {
        eng::Button& fire = kit::Button(world, hud, end.Name, end.Caption, At({0, 1}, {end.X, -150}, {400, 170}),
                                        FireColor);
        const int index = end.Index;
        fire.OnPress("OrangeFight.PlayerFire", [&orangeFight, index] { orangeFight.PlayerFire(index); },
                     std::to_string(index));
        fire.Owner().SetActive(false);
        fightButtons.push_back(&fire.Owner());
        const std::string bar = std::string("EnergyBar ") + (index == OrangeFight::FarEnd ? "Far" : "Near");
        kit::Picture(world, fire.Owner(), bar + " Back", "bar", {0, 0, 0, 0.5f}, At({0.5f, 0}, {0, -45}, {380, 40}));
        eng::Object& energy = kit::Picture(world, fire.Owner(), bar, "bar", GoldColor, At({0.5f, 0}, {0, -45}, {368, 28}));
        ImageOf(energy).Fill = eng::FillMethod::Horizontal;
        energyBars[static_cast<size_t>(index)] = &ImageOf(energy);
    }

    // What a broken fight cube paid, shown for a second over the place it broke: one icon per
    // reward kind, in the order of the kinds (the five upgrades, then diamonds).
    struct RewardLook {
        const char* Name;
        const char* Sprite;
        eng::Color Tint;
    };
    const RewardLook rewardLooks[OrangeFight::RewardKinds] = {
        {"Reward ExtraHeart", "heart", kit::RedColor},       {"Reward Shield", "shield", ShieldColor},
        {"Reward ExtraChance", "star", kit::White},          {"Reward SpeedUp", "ring", GoldColor},
        {"Reward Electricity", "bolt", {1, 0.95f, 0.4f}},    {"Reward Diamonds", "diamond", {0.45f, 0.9f, 1}}};
    eng::Object& rewardLayer = kit::Group(world, hud, "FightRewards", At({0.5f, 0.5f}, {}, {1080, 1920}));
    std::array<eng::Object*, OrangeFight::RewardKinds> rewardItems{};
    for (int kind = 0; kind < OrangeFight::RewardKinds; ++kind) {
        const RewardLook& look = rewardLooks[kind];
        eng::Object& icon = kit::Picture(world, rewardLayer, look.Name, look.Sprite, look.Tint,
                                         At({0, 0}, {540, 960}, {130, 130}));
        kit::Label(world, icon, std::string(look.Name) + " Amount", "", At({0.5f, 1}, {0, 40}, {300, 90}), 70, kit::White,
                   true);
        icon.SetActive(false);
        rewardItems[static_cast<size_t>(kind)] = &icon;
    }

    // Pause and help lie over the run, on a dimmed backdrop.
    eng::Object& bgPanel = kit::Panel(world, hud, "BGPanel", kit::Dim);
    eng::Object& pausePanel =
        kit::Panel(world, hud, "PausePanel", kit::PanelColor, At({0.5f, 0.5f}, {}, {760, 820}));
    kit::Label(world, pausePanel, "PauseTitle", "Paused", At({0.5f, 0}, {0, 130}, {700, 140}), 110, kit::White, true);
    kit::Button(world, pausePanel, "ResumeButton", "Resume", At({0.5f, 0}, {0, 330}, {520, 150}))
        .OnClick("SceneManager.Resume", [&sceneManager] { sceneManager.Resume(); });
    kit::Button(world, pausePanel, "PauseRestartButton", "Restart", At({0.5f, 0}, {0, 510}, {520, 150}),
                kit::SoftButtonColor)
        .OnClick("SceneManager.Restart", [&sceneManager] { sceneManager.Restart(); });
    kit::Button(world, pausePanel, "PauseMenuButton", "Menu", At({0.5f, 0}, {0, 690}, {520, 150}), kit::SoftButtonColor)
        .OnClick("SceneManager.ReturnToMenu", [&sceneManager] { sceneManager.ReturnToMenu(); });

    std::vector<eng::Object*> helpPanels;
    const int helpCount = static_cast<int>(std::size(HelpPages));
    for (int i = 0; i < helpCount; ++i) {
        const std::string name = "HelpPanel " + std::to_string(i + 1);
        eng::Object& page = kit::Panel(world, hud, name, kit::PanelColor, At({0.5f, 0.5f}, {}, {900, 1200}));
        kit::Label(world, page, name + " Title", HelpPages[i].Title, At({0.5f, 0}, {0, 140}, {840, 140}), 96,
                   kit::White, true);
        kit::Label(world, page, name + " Text", HelpPages[i].Body, At({0.5f, 0.45f}, {}, {820, 620}), 56);
        kit::Label(world, page, name + " Page", std::to_string(i + 1) + " / " + std::to_string(helpCount),
                   At({0.5f, 1}, {0, -260}, {300, 80}), 48);
        const std::string arg = std::to_string(i);
        kit::Button(world, page, name + " Next", i + 1 < helpCount ? "Next" : "Play", At({1, 1}, {-230, -120}, {340, 140}))
            .OnClick("SceneManager.Next", [&sceneManager, i] { sceneManager.Next(i); }, arg);
        // The first page offers no way back: closing it would leave time stopped.
        if (i > 0)
            kit::Button(world, page, name + " Back", "Back", At({0, 1}, {230, -120}, {340, 140}), kit::SoftButtonColor)
                .OnClick("SceneManager.Back", [&sceneManager, i] { sceneManager.Back(i); }, arg);
        helpPanels.push_back(&page);
    }

    // The fight's help, over everything else of the run, until two fires have once met.
    eng::Object& fightBgPanel = kit::Panel(world, hud, "FightBGPanel", kit::Dim);
    eng::Object& fightHelpPanel =
        kit::Panel(world, hud, "FightHelpPanel", kit::PanelColor, At({0.5f, 0.5f}, {}, {900, 1150}));
    kit::Label(world, fightHelpPanel, "FightHelpTitle", "Orange fight", At({0.5f, 0}, {0, 140}, {840, 140}), 96,
               kit::White, true);
    kit::Label(world, fightHelpPanel, "FightHelpText",
               "Fire from both ends with the two buttons.\nWhere two fires meet, lightning breaks the cube "
               "below and pays what it hides.\nA fire that meets none hits the runner at the other end.\n"
               "Break every cube before your fires run out.",
               At({0.5f, 0.45f}, {}, {820, 700}), 54);
    kit::Button(world, fightHelpPanel, "FightHelpClose", "Got it", At({0.5f, 1}, {0, -130}, {440, 150}))
        .OnClick("OrangeFight.ClosePanel", [&orangeFight] { orangeFight.ClosePanel(); });

    // The end-of-run layer, drawn only when the run is over.
    eng::Object& endLayer = kit::Canvas(world, "GameoverCanvas", 10, false);
    kit::Button(world, endLayer, "ContinueButton", "Continue?", At({0.5f, 0.55f}, {}, {560, 170}))
        .OnClick("SceneManager.Continue", [&sceneManager] { sceneManager.Continue(); });

    // Opaque: the continue button of the layer lies under it.
    eng::Object& gameoverPanel =
        kit::Panel(world, endLayer, "GameoverPanel", {kit::PanelColor.r, kit::PanelColor.g, kit::PanelColor.b, 1});
    kit::Label(world, gameoverPanel, "GameoverTitle", "Run Over", At({0.5f, 0}, {0, 220}, {900, 160}), 120, kit::White,
               true);
    std::vector<eng::Object*> stars;
    for (int i = 0; i < 3; ++i) {
        eng::Object& star = kit::Picture(world, gameoverPanel, "Star " + std::to_string(i + 1), "star", GoldColor,
                                         At({0.5f, 0}, {-250.0f + 250.0f * static_cast<float>(i), 450}, {200, 200}));
        star.SetActive(false);
        stars.push_back(&star);
    }
    struct ResultRow {
        const char* Caption;
        const char* Name;
        float Y;
    };
    eng::Object* resultTexts[3] = {};
    const ResultRow rows[] = {{"Best", "BestScore", 720}, {"Score", "TheScore", 860}, {"Diamonds", "TheCoin", 1000}};
    for (int i = 0; i < 3; ++i) {
        kit::Label(world, gameoverPanel, std::string(rows[i].Name) + " Caption", rows[i].Caption,
                   At({0.5f, 0}, {-200, rows[i].Y}, {400, 110}), 70);
        resultTexts[i] = &kit::Label(world, gameoverPanel, rows[i].Name, "0", At({0.5f, 0}, {200, rows[i].Y}, {400, 110}),
                                     80, GoldColor, true);
        resultTexts[i]->SetActive(false);
    }
    kit::Button(world, gameoverPanel, "RestartButton", "Play again", At({0.5f, 1}, {0, -420}, {600, 170}))
        .OnClick("SceneManager.Restart", [&sceneManager] { sceneManager.Restart(); });
    kit::Button(world, gameoverPanel, "MenuButton", "Menu", At({0.5f, 1}, {0, -220}, {600, 150}), kit::SoftButtonColor)
        .OnClick("SceneManager.ReturnToMenu", [&sceneManager] { sceneManager.ReturnToMenu(); });

    const std::string price = std::to_string(sceneManager.PayCoinStep);
    eng::Object& payCoinPanel =
        kit::Panel(world, endLayer, "PayCoinPanel", kit::PanelColor, At({0.5f, 0.5f}, {}, {860, 1000}));
    kit::Label(world, payCoinPanel, "PayCoinTitle", "Keep running?", At({0.5f, 0}, {0, 140}, {800, 140}), 96,
               kit::White, true);
    kit::Label(world, payCoinPanel, "PayCoinText", "One more heart for " + price + " diamonds, or for a video.",
               At({0.5f, 0}, {0, 290}, {800, 140}), 50);
    kit::Button(world, payCoinPanel, "PayButton", "Pay " + price, At({0.5f, 0}, {0, 480}, {600, 150}))
        .OnClick("SceneManager.PayToContinue", [&sceneManager] { sceneManager.PayToContinue(); });
    kit::Button(world, payCoinPanel, "PayCoinWatchButton", "Watch a video", At({0.5f, 0}, {0, 660}, {600, 150}))
        .OnClick("SceneManager.WhatchAds", [&sceneManager] { sceneManager.WhatchAds(); });
    kit::Button(world, payCoinPanel, "PayCoinCancelButton", "No thanks", At({0.5f, 0}, {0, 840}, {600, 130}),
                kit::SoftButtonColor)
        .OnClick("SceneManager.Cancel", [&sceneManager] { sceneManager.Cancel(); });

    eng::Object& haveNotCoin =
        kit::Panel(world, endLayer, "HaveNotCoin", kit::PanelColor, At({0.5f, 0.5f}, {}, {860, 900}));
    kit::Label(world, haveNotCoin, "HaveNotCoinTitle", "Keep running?", At({0.5f, 0}, {0, 140}, {800, 140}), 96,
               kit::White, true);
    kit::Label(world, haveNotCoin, "HaveNotCoinText", "Not enough diamonds (" + price + "). Watch a video instead?",
               At({0.5f, 0}, {0, 300}, {800, 160}), 50);
    kit::Button(world, haveNotCoin, "HaveNotCoinWatchButton", "Watch a video", At({0.5f, 0}, {0, 540}, {600, 150}))
        .OnClick("SceneManager.WhatchAds", [&sceneManager] { sceneManager.WhatchAds(); });
    kit::Button(world, haveNotCoin, "HaveNotCoinCancelButton", "No thanks", At({0.5f, 0}, {0, 730}, {600, 130}),
                kit::SoftButtonColor)
        .OnClick("SceneManager.Cancel", [&sceneManager] { sceneManager.Cancel(); });

    eng::Object& payedCoin = kit::Label(world, endLayer, "PayedCoin", "-" + price, At({0.5f, 0.3f}, {}, {600, 200}),
                                        150, GoldColor, true);
    payedCoin.SetActive(false);

    eng::Object& noAdsPanel =
        kit::Panel(world, endLayer, "NoAdsPanel", kit::PanelColor, At({0.5f, 0.5f}, {}, {820, 560}));
    kit::Label(world, noAdsPanel, "NoAdsText", "No video right now.", At({0.5f, 0}, {0, 170}, {760, 160}), 64);
    kit::Button(world, noAdsPanel, "CloseButton", "OK", At({0.5f, 1}, {0, -130}, {400, 140}))
        .OnClick("SceneManager.Close", [&sceneManager] { sceneManager.Close(); });

    eng::Object& waitPanel = kit::Panel(world, endLayer, "WaitPanel", kit::Dim);
    kit::Label(world, waitPanel, "WaitText", "Loading a video...", At({0.5f, 0.5f}, {}, {900, 160}), 70);

    // After a won fight: run on, with the second set of milestones, or take the results now.
    // Opaque: the continue button of the layer lies under it.
    eng::Object& theEndPanel = kit::Panel(world, endLayer, "TheEndPanel",
                                          {kit::PanelColor.r, kit::PanelColor.g, kit::PanelColor.b, 1});
    kit::Label(world, theEndPanel, "TheEndTitle", "Fight won!", At({0.5f, 0.3f}, {}, {900, 200}), 140, kit::White,
               true);
    kit::Label(world, theEndPanel, "TheEndText", "Run on for higher milestones, or take your results now.",
               At({0.5f, 0.42f}, {}, {860, 200}), 56);
    // Running on: the scene comes back from the fight, both orange runners blink out (the left slot
    // returns red, the right one blue), and the track runs again with the runners running. The
    // extra hearts and shields the fight hid are still held, so they show again, and so does the
    // score that the run goes on from.
    PlayerCollisions& leftSlot = *pair.LeftPlayerCollisions;
    PlayerCollisions& rightSlot = *pair.RightPlayerCollisions;
    eng::Canvas& endCanvas = *endLayer.Get<eng::Canvas>();
    const eng::AudioClip* clickClip = sounds.Find("Click");
    kit::Button(world, theEndPanel, "KeepRunningButton", "Keep running", At({0.5f, 1}, {0, -520}, {600, 170}))
        .OnClick("Activations.SetBackEnvironmenAfterFight", [&activations] { activations.SetBackEnvironmenAfterFight(); })
        .OnClick("PlayerCollisions.DisAppearOrangePlayer", [&leftSlot] { leftSlot.DisAppearOrangePlayer(true); }, "true")
        .OnClick("PlayerCollisions.DisAppearOrangePlayer", [&rightSlot] { rightSlot.DisAppearOrangePlayer(false); },
                 "false")
        .OnClick("PlayerAnimations.RunAnimation", [&playerAnimations] { playerAnimations.RunAnimation(); })
        .OnClick("AudioSource.PlayOneShot", [&soundAudio, clickClip] { soundAudio.PlayOneShot(clickClip); }, "Click")
        .OnClick("Time.SetTimeScale", [] { eng::Time::SetTimeScale(1); }, "1")
        .OnClick("GameObject.SetActive", [&theEndPanel] { theEndPanel.SetActive(false); }, "false")
        .OnClick("Canvas.DrawEnabled", [&endCanvas] { endCanvas.DrawEnabled = false; }, "false")
        // The track speed and the speed button come back as at "GO" (a continue during the fight
        // left the countdown's flag up).
        .OnClick("CameraController.speed", [] { CameraController::speed = CameraController::SlowSpeed.Get(); },
                 "SlowSpeed")
        .OnClick("Spawner.IsStartTime", [] { Spawner::IsStartTime = false; }, "false")
        .OnClick("GameObject.SetActive", [&heartGp] { heartGp.SetActive(true); }, "true")
        .OnClick("GameObject.SetActive", [&shieldGp] { shieldGp.SetActive(true); }, "true")
        .OnClick("Text.Content",
                 [&scoreText] { TextOf(scoreText)->Content = std::to_string(SceneManager::Score.Get()); }, "Score");
    kit::Button(world, theEndPanel, "EndButton", "See results", At({0.5f, 1}, {0, -300}, {600, 170}),
                kit::SoftButtonColor)
        .OnClick("SceneManager.ForcedEnd", [&sceneManager] { sceneManager.ForcedEnd(); });

    // ---- 8. references ----------------------------------------------------------------------------
    sceneManager.SoundAudio = &soundAudio;
    sceneManager.MusicAudio = &musicAudio;
    sceneManager.FastRunWindAudio = &windAudio;
    sceneManager.StarClip = sounds.Find("Star");
    sceneManager.ScoreClip = sounds.Find("Score");
    sceneManager.CoinClip = sounds.Find("Coin");
    sceneManager.ClickClip = sounds.Find("Click");
    sceneManager.StartRunFast = sounds.Find("StartRunFast");
    sceneManager.ReturnToGameClip = sounds.Find("ReturnToGame");
    sceneManager.GameoverPanel = &gameoverPanel;
    sceneManager.PausePanel = &pausePanel;
    sceneManager.BGPanel = &bgPanel;
    sceneManager.PayCoinPanel = &payCoinPanel;
    sceneManager.NoAdsPanel = &noAdsPanel;
    sceneManager.HaveNotCoin = &haveNotCoin;
    sceneManager.PayedCoin = &payedCoin;
    sceneManager.TheEndPanel = &theEndPanel;
    sceneManager.WaitPanel = &waitPanel;
    sceneManager.GameoverCanvas = endLayer.Get<eng::Canvas>();
    sceneManager.Stars = stars;
    sceneManager.HelpPanels = helpPanels;
    sceneManager.BestScore = TextOf(*resultTexts[0]);
    sceneManager.TheScore = TextOf(*resultTexts[1]);
    sceneManager.TheCoin = TextOf(*resultTexts[2]);

    spawner.LastGround = lastGround;
    spawner.NewGround = GroundTemplate();
    spawner.LeftGroundSide = RoadsideTemplate(false);
    spawner.RightGroundSide = RoadsideTemplate(true);
    spawner.HandImage = &handImage;
    spawner.EnvironmentParent = &environment;
    spawner.StartText = &startText;
    spawner.MusicAudio = &musicAudio;
    spawner.TimerClip = sounds.Find("Timer");
    spawner.BGClip = sounds.Find("Music");

    playerMovement.MiddlePoint = pair.MiddlePoint;
    playerMovement.LeftPlayer = pair.LeftPlayer;
    playerMovement.RightPlayer = pair.RightPlayer;
    playerMovement.SoundAudio = &soundAudio;
    playerMovement.MoveClip = sounds.Find("Move");

    activations.SoundAudio = &soundAudio;
    activations.MusicAudio = &musicAudio;
    activations.IncreaseScoreRatio = sounds.Find("IncreaseScoreRatio");
    activations.SpeedUpClickClip = sounds.Find("SpeedUpClick");
    activations.SpeedUpSliderGP = &sliderGroup;
    activations.SpeedButton = &speedButton.Owner();
    activations.MoveableObject = &moveableObject;
    activations.ParticlePos = &particlePos;
    activations.HandImage = &handImage;
    activations.ScoreColorBarGP = &colorBar;
    activations.HeartGp = &heartGp;
    activations.ShieldGp = &shieldGp;
    activations.Hearts = hearts;
    activations.ApearEreaParticle = effects.Appear;
    activations.WarpSpeedEffectParticle = effects.Warp;
    activations.RatioUpParticlePrefab = effects.RatioUp;
    activations.ScoreUpParticlePrefab = effects.ScoreUp;
    activations.MagnetParticlePrefab = effects.Magnet;
    activations.CloudsPlarticlePrefab = effects.Clouds;
    activations.ExtraHeart = IconTemplate("ExtraHeart", "heart", GoldColor);
    activations.Shield = IconTemplate("Shield", "shield", ShieldColor);
    activations.PlusTextLeft = TextOf(plusTextLeft);
    activations.PlusTextRight = TextOf(plusTextRight);
    activations.IncreasePlusRatioText = TextOf(increaseRatioText);
    activations.SpeedSlider = &ImageOf(slider);
    activations.SpeedUpColors.assign(std::begin(SpeedUpPalette), std::end(SpeedUpPalette));
    activations.LinearLight = &light;
    activations.LeftPlayerCollisions = pair.LeftPlayerCollisions;
    activations.RightPlayerCollisions = pair.RightPlayerCollisions;

    activations.FightBarGPPrefab = FightBarTemplate();
    activations.FightBtns = fightButtons;

    orangeFight.SoundAudio = &soundAudio;
    orangeFight.MusicAudio = &musicAudio;
    orangeFight.FightBGCli = sounds.Find("FightMusic");
    orangeFight.FireClip = sounds.Find("Fire");
    orangeFight.CameraMoveClip = sounds.Find("CameraMove");
    orangeFight.LightingClip = sounds.Find("Lighting");
    orangeFight.EndFightClip = sounds.Find("EndFight");
    orangeFight.LevelBGClip = sounds.Find("Music");
    orangeFight.RewardItemClip = sounds.Find("RewardItem");
    orangeFight.ClickClip = clickClip;
    orangeFight.BGPanel = &fightBgPanel;
    orangeFight.HelpPanel = &fightHelpPanel;
    orangeFight.FarPos = &farPos;
    orangeFight.NearPos = &nearPos;
    orangeFight.NearLeftPos = &nearLeftPos;
    orangeFight.FarRightPos = &farRightPos;
    orangeFight.FirePrefab = FireTemplate();
    orangeFight.LightingPrefab = LightningTemplate();
    // Runner 0 takes the far end and returns to the right slot, runner 1 the near end and the left.
    orangeFight.OrangePlayers = {pair.RightPlayers[OrangeModel], pair.LeftPlayers[OrangeModel]};
    orangeFight.RewardItems = rewardItems;
    orangeFight.EnergyBar = energyBars;
    orangeFight.LeftPlayerCollisions = pair.LeftPlayerCollisions;
    orangeFight.RightPlayerCollisions = pair.RightPlayerCollisions;

    // The upgrade reward icons carry their upgrade's key and maximum.
    std::array<OrangeWaveItems*, ControllVariables2::UpgradeCount> waveItems{};
    for (int kind = 0; kind < ControllVariables2::UpgradeCount; ++kind)
        waveItems[static_cast<size_t>(kind)] = &rewardItems[static_cast<size_t>(kind)]->Add<OrangeWaveItems>();
    controllVariables2.ExtraHeartItem = waveItems[0];
    controllVariables2.ShildItem = waveItems[1];
    controllVariables2.ExtraChanceItem = waveItems[2];
    controllVariables2.SpeedUpItem = waveItems[3];
    controllVariables2.ElectricityItem = waveItems[4];

    playerAnimations.SkullParticlePrifabs = effects.Skull;
    playerAnimations.LeftPlayers.assign(pair.LeftPlayers.begin(), pair.LeftPlayers.end());
    playerAnimations.RightPlayers.assign(pair.RightPlayers.begin(), pair.RightPlayers.end());
    playerAnimations.LeftPlayerCollisions = pair.LeftPlayerCollisions;
    playerAnimations.RightPlayerCollisions = pair.RightPlayerCollisions;
}

}  // namespace swapline
