// A side of scene "Level 1"; see Level1Side.h.
#include "scenes/Level1Side.h"

#include <string>
#include <vector>

#include "ads/RewardedVideoManager.h"
#include "content/GroupPatterns.h"
#include "content/SoundBank.h"
#include "platform/Audio.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "run/Activations.h"
#include "run/CameraController.h"
#include "run/Collector.h"
#include "run/ControllVariables2.h"
#include "run/OrangeFight.h"
#include "run/OrangeWalk.h"
#include "run/PlayerAnimations.h"
#include "run/PlayerMovement.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"
#include "run/TreesActivation.h"
#include "scenes/Level1Look.h"
#include "scenes/SceneKit.h"

namespace swapline::level1 {

namespace {

// ---- the look of the track ------------------------------------------------------------------------

constexpr eng::Color TrackColor{0.36f, 0.38f, 0.44f};
constexpr eng::Color StripeColor{0.85f, 0.86f, 0.9f};
constexpr eng::Color GrassColor{0.42f, 0.62f, 0.33f};
constexpr eng::Color TrunkColor{0.45f, 0.31f, 0.2f};
constexpr eng::Color LeafColor{0.2f, 0.5f, 0.24f};

constexpr float GroundLength = Spawner::GroundLength;
constexpr float TrackWidth = 7;
constexpr float RoadsideWidth = 59;  // from the track's edge outward; centred 33 from the middle

// Everything that passes behind the pair leaves this volume and goes.
constexpr eng::Vec3 CollectorPlace{0, 1, -24};
constexpr eng::Vec3 CollectorSize{130, 20, 36};

// ---- ground and roadsides -------------------------------------------------------------------------

// Every piece carries a trigger along its whole length, so the Collector removes it once it has
// passed behind the pair.
void AddPassingContact(eng::Object& piece, eng::Vec3 size) {
    eng::Collider& contact = piece.Add<eng::Collider>();
    contact.Size = size;
}

}  // namespace

eng::Object& BuildGround(eng::World& world, eng::Color color, float drop) {
    eng::Object& ground = kit::ShapeObject(world, nullptr, "Ground", eng::ShapeKind::Box, color, {},
                                           {TrackWidth, 0.2f, GroundLength});
    ground.SetTag("Ground");
    ground.Get<eng::Shape>()->Offset = {0, -drop, 0};
    for (float x : {-TrackWidth / 2 + 0.15f, 0.0f, TrackWidth / 2 - 0.15f})
        kit::ShapeObject(world, &ground, "_Stripe", eng::ShapeKind::Box, StripeColor, {x, 0.01f, 0},
                         {0.12f, 0.02f, GroundLength});
    AddPassingContact(ground, {TrackWidth, 1, GroundLength});
    return ground;
}

// Trees stand at fixed places along a roadside (no random draws: the run's first draw is the
// spawner's colour).
constexpr eng::Vec3 TreePlaces[] = {{-22, 0, -20}, {-9, 0, -8}, {4, 0, 3},
                                    {-15, 0, 12},  {12, 0, 19}, {20, 0, -14}};

eng::Object& BuildRoadside(eng::World& world, bool right) {
    eng::Object& side =
        kit::ShapeObject(world, nullptr, right ? "RightGroundSide" : "LeftGroundSide", eng::ShapeKind::Box,
                         GrassColor, {}, {RoadsideWidth, 0.2f, GroundLength});
    side.SetTag("Ground");
    side.Get<eng::Shape>()->Offset = {0, -0.12f, 0};
    AddPassingContact(side, {RoadsideWidth, 1, GroundLength});
    eng::ObjectList trees;
    for (eng::Vec3 place : TreePlaces) {
        // The right side mirrors the left, so the nearest trees frame the track on both sides.
        const eng::Vec3 at{right ? -place.x : place.x, 0, place.z};
        eng::Object& tree = kit::ShapeObject(world, &side, "_Tree", eng::ShapeKind::Cylinder, TrunkColor, at,
                                             {0.5f, 2.4f, 0.5f});
        tree.Get<eng::Shape>()->Offset = {0, 1.2f, 0};
        eng::Object& crown = kit::ShapeObject(world, &tree, "_Crown", eng::ShapeKind::Sphere, LeafColor,
                                              {0, 3.2f, 0}, {2.6f, 2.6f, 2.6f});
        (void)crown;
        trees.push_back(&tree);
    }
    if (right) side.Add<TreesActivation>().Trees = std::move(trees);
    return side;
}

namespace {

eng::Template GroundTemplate() {
    return {"Ground", [](eng::World& world) -> eng::Object& { return BuildGround(world, TrackColor); }};
}

eng::Template RoadsideTemplate(bool right) {
    return {right ? "RightGroundSide" : "LeftGroundSide",
            [right](eng::World& world) -> eng::Object& { return BuildRoadside(world, right); }};
}

// Lays one authored piece of track with its roadsides at a distance; returns the ground piece.
eng::Object& LayPiece(eng::World& world, eng::Object& environment, float z) {
    eng::Object& ground = BuildGround(world, TrackColor);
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

// The runner pair, with the orange runners ready to walk for the fight and the places they walk to.
void BuildPairAndFightPlaces(eng::World& world, Side& side, const SideTexts& texts,
                             const SideParams& params) {
    RunnerPairRefs pairRefs;
    pairRefs.ScoreText = texts.ScoreText;
    pairRefs.BigScoreText = texts.BigScoreText;
    pairRefs.PlusTextLeft = texts.PlusTextLeft;
    pairRefs.PlusTextRight = texts.PlusTextRight;
    pairRefs.Controller = side.Controls.Controller;
    pairRefs.Position = params.Origin;
    side.Pair = BuildRunnerPair(world, pairRefs);
    const RunnerPair& pair = side.Pair;
    // The orange runners walk for the fight. Each returns to its own slot afterwards, wherever the
    // swaps have put the slot: the places they return to stand on the slots.
    for (eng::Object* orange : {pair.LeftPlayers[OrangeModel], pair.RightPlayers[OrangeModel]})
        orange->Add<OrangeWalk>();
    side.NearLeftPos = &world.Create("_NearLeftPos", pair.LeftPlayer);
    side.FarRightPos = &world.Create("_FarRightPos", pair.RightPlayer);
    side.NearPos = &world.Create("NearPos");
    side.NearPos->SetLocalPosition(params.Origin + NearPlace);
    side.FarPos = &world.Create("FarPos");
    side.FarPos->SetLocalPosition(params.Origin + FarPlace);
}

// The controller's components, in start order.
void AddControllerComponents(Side& side) {
    eng::Object& controller = *side.Controls.Controller;
    side.activations = &controller.Add<Activations>();
    side.playerMovement = &controller.Add<PlayerMovement>();
    side.sceneManager = &controller.Add<SceneManager>();
    side.spawner = &controller.Add<Spawner>();
    side.playerAnimations = &controller.Add<PlayerAnimations>();
    side.orangeFight = &controller.Add<OrangeFight>();
    side.controllVariables2 = &controller.Add<ControllVariables2>();
    controller.Add<RewardedVideoManager>();
}

// The track carrier with the authored pieces, the Collector behind the pair and the fixed point
// above it; the spawner gets the templates of new pieces and the group templates.
void BuildTrack(eng::World& world, Side& side, const SideParams& params) {
    eng::Object& environment = world.Create("EnvironmentParent");
    environment.SetLocalPosition(params.Origin);
    side.cameraController = &environment.Add<CameraController>();
    eng::Object* lastGround = nullptr;
    for (float z : AuthoredPieces(params.Tutorial)) lastGround = &LayPiece(world, environment, z);
    side.Environment = &environment;

    eng::Object& collector = world.Create("Collector");
    collector.SetLocalPosition(params.Origin + CollectorPlace);
    eng::Collider& collectorVolume = collector.Add<eng::Collider>();
    collectorVolume.Size = CollectorSize;
    collector.Add<eng::Body>();
    collector.Add<Collector>();

    side.MoveableObject = &world.Create("MoveableObject");
    side.MoveableObject->SetLocalPosition(params.Origin + MoveablePlace);

    Spawner& spawner = *side.spawner;
    const GroupPatterns& patterns = GroupPatterns::Game();
    spawner.RedLines = kit::GroupTemplates(patterns.Red);
    spawner.BlueLines = kit::GroupTemplates(patterns.Blue);
    spawner.PrimaryCubes = kit::GroupTemplates(patterns.TutorialCubes);
    spawner.PrimaryLines = kit::GroupTemplates(patterns.TutorialLines);
    spawner.LastGround = lastGround;
    spawner.NewGround = GroundTemplate();
    spawner.LeftGroundSide = RoadsideTemplate(false);
    spawner.RightGroundSide = RoadsideTemplate(true);
    spawner.EnvironmentParent = &environment;
}

// What lies within the side: the pair and the fight's places, the audio and its clips.
void ConnectSide(const Side& side) {
    const SoundBank& sounds = SoundBank::Get();
    const SideController& controls = side.Controls;
    const RunnerPair& pair = side.Pair;

    SceneManager& sceneManager = *side.sceneManager;
    sceneManager.SoundAudio = controls.SoundAudio;
    sceneManager.MusicAudio = controls.MusicAudio;
    sceneManager.FastRunWindAudio = controls.WindAudio;
    sceneManager.StarClip = sounds.Find("Star");
    sceneManager.ScoreClip = sounds.Find("Score");
    sceneManager.CoinClip = sounds.Find("Coin");
    sceneManager.ClickClip = sounds.Find("Click");
    sceneManager.StartRunFast = sounds.Find("StartRunFast");
    sceneManager.ReturnToGameClip = sounds.Find("ReturnToGame");

    Spawner& spawner = *side.spawner;
    spawner.MusicAudio = controls.MusicAudio;
    spawner.TimerClip = sounds.Find("Timer");
    spawner.BGClip = sounds.Find("Music");

    ConnectPairToSide(*side.playerMovement, *side.activations, *side.playerAnimations, pair, controls,
                      side.MoveableObject);

    OrangeFight& orangeFight = *side.orangeFight;
    orangeFight.SoundAudio = controls.SoundAudio;
    orangeFight.MusicAudio = controls.MusicAudio;
    orangeFight.FightBGCli = sounds.Find("FightMusic");
    orangeFight.FireClip = sounds.Find("Fire");
    orangeFight.CameraMoveClip = sounds.Find("CameraMove");
    orangeFight.LightingClip = sounds.Find("Lighting");
    orangeFight.EndFightClip = sounds.Find("EndFight");
    orangeFight.LevelBGClip = sounds.Find("Music");
    orangeFight.RewardItemClip = sounds.Find("RewardItem");
    orangeFight.ClickClip = sounds.Find("Click");
    orangeFight.FarPos = side.FarPos;
    orangeFight.NearPos = side.NearPos;
    orangeFight.NearLeftPos = side.NearLeftPos;
    orangeFight.FarRightPos = side.FarRightPos;
    // Runner 0 takes the far end and returns to the right slot, runner 1 the near end and the left.
    orangeFight.OrangePlayers = {pair.RightPlayers[OrangeModel], pair.LeftPlayers[OrangeModel]};
    orangeFight.LeftPlayerCollisions = pair.LeftPlayerCollisions;
    orangeFight.RightPlayerCollisions = pair.RightPlayerCollisions;
}

}  // namespace

SideController BuildSideController(eng::World& world, const SideParams& params) {
    const SoundBank& sounds = SoundBank::Get();
    SideController controls;
    controls.Controller = &world.Create(params.ControllerName);
    eng::Object& soundObject = world.Create("SoundAudio", controls.Controller);
    controls.SoundAudio = &soundObject.Add<eng::AudioSource>();
    eng::Object& musicObject = world.Create("MusicAudio", controls.Controller);
    controls.MusicAudio = &musicObject.Add<eng::AudioSource>();
    controls.MusicAudio->Loop = true;
    eng::Object& windObject = world.Create("FastRunWindAudio", controls.Controller);
    controls.WindAudio = &windObject.Add<eng::AudioSource>();
    controls.WindAudio->Clip = sounds.Find("Wind");
    controls.WindAudio->Loop = true;
    return controls;
}

Side BuildSide(eng::World& world, const SideController& controls, const SideTexts& texts,
               const SideParams& params) {
    Side side;
    side.Controls = controls;
    BuildPairAndFightPlaces(world, side, texts, params);
    AddControllerComponents(side);
    BuildTrack(world, side, params);
    ConnectSide(side);
    return side;
}

}  // namespace swapline::level1
