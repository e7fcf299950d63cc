// The sides of scene "Level 2"; see Level2Side.h.
#include "scenes/Level2Side.h"

#include <string>

#include "content/GroupPatterns.h"
#include "content/SoundBank.h"
#include "platform/Audio.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "run/TreesActivation.h"
#include "scenes/SceneKit.h"
#include "versus/Activations2.h"
#include "versus/Activations3.h"
#include "versus/CameraController2.h"
#include "versus/CameraController3.h"
#include "versus/Collector2.h"
#include "versus/MultiPlayerController.h"
#include "versus/PlayerAnimations2.h"
#include "versus/PlayerAnimations3.h"
#include "versus/PlayerMovement2.h"
#include "versus/PlayerMovement3.h"
#include "versus/SceneManager2.h"
#include "versus/SceneManager3.h"
#include "versus/Spawner2.h"
#include "versus/Spawner3.h"
#include "versus/TrackPiece.h"

namespace swapline::level2 {

namespace {

// ---- the look of the tracks -----------------------------------------------------------------------

constexpr eng::Color TrackColor{0.36f, 0.38f, 0.44f};
// The computer's track is a shade warmer, so the two read apart at a glance.
constexpr eng::Color BotTrackColor{0.42f, 0.37f, 0.40f};

constexpr float TrackWidth = 7;
// The roadsides reach from beside the tracks outward: the left one from the player's track's edge,
// the right one from the computer's.
constexpr float RoadsideWidth = 59;
constexpr float LeftRoadsideX = -36;
constexpr float RightRoadsideX = 38;

// Where a collector stands behind its pair, its size, and the point behind which what leaves it
// goes. The player's covers the whole width (its track, the ground it lays under the computer's
// lane, both roadsides); the computer's, carried with its pair, covers the computer's track. Each
// takes only what its own side's track carries (TrackPiece), so neither takes what still lies ahead
// of the other pair, however far apart the pairs are.
constexpr float CollectorZ = -24;
constexpr float CollectorDepth = 36;
constexpr float CollectorHeight = 20;
constexpr float ReferenceZ = -20;

// ---- ground and roadsides -------------------------------------------------------------------------

// What a side's track carries besides its groups says whose it is.
eng::Object& OnTrackOf(eng::Object& piece, int gpNum) {
    piece.Add<TrackPiece>().GPNum = gpNum;
    return piece;
}

// A ground piece of one track; the computer's lies a hair lower, so that where both tracks lay one
// under the computer's lane they do not flicker.
eng::Object& BuildGround(eng::World& world, bool bot) {
    return OnTrackOf(level1::BuildGround(world, bot ? BotTrackColor : TrackColor, bot ? 0.11f : 0.1f),
                     bot ? BotSide::GroupNumber : PlayerSide::GroupNumber);
}

// The roadsides stand beside the player's track.
eng::Object& BuildRoadside(eng::World& world, bool right) {
    return OnTrackOf(level1::BuildRoadside(world, right), PlayerSide::GroupNumber);
}

eng::Template GroundTemplate(bool bot) {
    return {bot ? "BotGround" : "Ground",
            [bot](eng::World& world) -> eng::Object& { return BuildGround(world, bot); }};
}

eng::Template RoadsideTemplate(bool right) {
    return {right ? "RightGroundSide" : "LeftGroundSide",
            [right](eng::World& world) -> eng::Object& { return BuildRoadside(world, right); }};
}

eng::Object& Place(eng::Object& piece, eng::Object& environment, eng::Vec3 at) {
    piece.SetParent(&environment, false);
    piece.SetLocalPosition(at);
    return piece;
}

// The player's first stretch ends 105 ahead (122 with a double group last); its first new stretch
// is laid once the farthest authored piece has come within 50, 35 beyond it: so the authored track
// reaches to 70. The computer's first stretch ends 115 ahead of its pair and its first new stretch
// is laid 75 ahead of the pair once the pair is within 40 of its farthest piece: so its authored
// track reaches to 80, and the stretches meet end to end.
constexpr float AuthoredPieces[] = {-30, 20, 70};
constexpr float BotAuthoredPieces[] = {-20, 30, 80};

// A side's collector volume with its reference point; returns the collector.
template <class Side>
Collector2& BuildCollector(eng::World& world, std::string_view name, eng::Object* parent, eng::Vec3 at,
                           float width) {
    eng::Object& collector = world.Create(name, parent);
    collector.SetLocalPosition(at);
    eng::Collider& volume = collector.Add<eng::Collider>();
    volume.Size = {width, CollectorHeight, CollectorDepth};
    collector.Add<eng::Body>();
    Collector2& collector2 = collector.Add<Collector2>();
    collector2.GPNum = Side::GroupNumber;
    eng::Object& reference = world.Create("_OtherCollider", &collector);
    reference.SetLocalPosition({0, 0, ReferenceZ - CollectorZ});
    collector2.OtherCollider = &reference;
    return collector2;
}

// ---- components -----------------------------------------------------------------------------------

// The controller's components, in start order: Activations and PlayerMovement before SceneManager,
// the pair's slots (built before them) before Spawner.
template <class Side>
void AddControllerComponents(SideOf<Side>& side) {
    eng::Object& controller = *side.Controls.Controller;
    side.activations = &controller.Add<typename Side::Activations>();
    side.playerMovement = &controller.Add<typename Side::PlayerMovement>();
    side.sceneManager = &controller.Add<typename Side::SceneManager>();
    side.spawner = &controller.Add<typename Side::Spawner>();
    side.playerAnimations = &controller.Add<typename Side::PlayerAnimations>();
}

template <class Side>
RunnerPairOf<Side> BuildPair(eng::World& world, const SideController& controls, const SideTexts& texts,
                             std::string_view name, std::string_view prefix) {
    RunnerPairRefs refs;
    refs.ScoreText = texts.ScoreText;
    refs.BigScoreText = texts.BigScoreText;
    refs.PlusTextLeft = texts.PlusTextLeft;
    refs.PlusTextRight = texts.PlusTextRight;
    refs.Controller = controls.Controller;
    refs.Position = {Side::TrackX, 0, 0};
    refs.Name = name;
    refs.ModelPrefix = prefix;
    // Blue on the left, red on the right: the colour order "B R" both pairs start in.
    refs.LeftStartsRed = false;
    return BuildRunnerPair<Side>(world, refs);
}

// What lies within a side: the pair, the audio and its clips, the group templates.
template <class Side>
void ConnectSide(SideOf<Side>& side) {
    const SoundBank& sounds = SoundBank::Get();
    const SideController& controls = side.Controls;
    const RunnerPairOf<Side>& pair = side.Pair;

    auto& sceneManager = *side.sceneManager;
    sceneManager.SoundAudio = controls.SoundAudio;
    sceneManager.MusicAudio = controls.MusicAudio;
    sceneManager.FastRunWindAudio = controls.WindAudio;
    sceneManager.ClickClip = sounds.Find("Click");
    sceneManager.StartRunFast = sounds.Find("StartRunFast");
    sceneManager.EndClip = sounds.Find("Did");

    auto& spawner = *side.spawner;
    const GroupPatterns& patterns = GroupPatterns::Game();
    spawner.RedLines = kit::GroupTemplates(patterns.Red, kit::LaneMarkers::Built);
    spawner.BlueLines = kit::GroupTemplates(patterns.Blue, kit::LaneMarkers::Built);

    level1::ConnectPairToSide(*side.playerMovement, *side.activations, *side.playerAnimations, pair, controls,
                              side.MoveableObject);
}

// The fixed point above a pair that the side's effects hang from.
constexpr eng::Vec3 MoveablePlace{0, 14.2f, -8};

}  // namespace

SideController BuildSideController(eng::World& world, std::string_view name) {
    level1::SideParams params;
    params.ControllerName = name;
    return level1::BuildSideController(world, params);
}

PlayerBuilt BuildPlayerSide(eng::World& world, const SideController& controls, const SideTexts& texts) {
    PlayerBuilt built;
    PlayerTrack& side = built.Side;
    side.Controls = controls;
    side.Pair = BuildPair<PlayerSide>(world, controls, texts, "Pair", "");
    AddControllerComponents(side);

    // The carrier of both tracks, with their first pieces and the roadsides.
    eng::Object& environment = world.Create("EnvironmentParent");
    side.cameraController = &environment.Add<CameraController2>();
    eng::Object* lastGround = nullptr;
    for (float z : AuthoredPieces) {
        lastGround = &Place(BuildGround(world, false), environment, {PlayerTrackX, 0, z});
        // Under the computer's lane too, as every stretch of the player's track lays it: a computer
        // that runs ahead leaves no bare lane before the player's camera.
        Place(BuildGround(world, false), environment, {BotTrackX, 0, z});
        Place(BuildRoadside(world, false), environment, {LeftRoadsideX, 0, z});
        Place(BuildRoadside(world, true), environment, {RightRoadsideX, 0, z});
    }
    for (float z : BotAuthoredPieces)
        built.BotLastGround = &Place(BuildGround(world, true), environment, {BotTrackX, 0, z});
    built.Environment = &environment;

    const float leftEdge = LeftRoadsideX - RoadsideWidth / 2;
    const float rightEdge = RightRoadsideX + RoadsideWidth / 2;
    BuildCollector<PlayerSide>(world, "Collector", nullptr, {(leftEdge + rightEdge) / 2, 1, CollectorZ},
                               rightEdge - leftEdge);

    side.MoveableObject = &world.Create("MoveableObject");
    side.MoveableObject->SetLocalPosition(eng::Vec3{PlayerTrackX, 0, 0} + MoveablePlace);

    Spawner2& spawner = *side.spawner;
    spawner.LastGround = lastGround;
    spawner.NewGround = GroundTemplate(false);
    spawner.LeftGroundSide = RoadsideTemplate(false);
    spawner.RightGroundSide = RoadsideTemplate(true);
    spawner.EnvironmentParent = &environment;
    spawner.MoveGP = side.Pair.Pair;
    const SoundBank& sounds = SoundBank::Get();
    spawner.MusicAudio = controls.MusicAudio;
    spawner.TimerClip = sounds.Find("Timer");
    spawner.BGClip = sounds.Find("Music");
    ConnectSide(side);
    return built;
}

BotTrack BuildBotSide(eng::World& world, const SideController& controls, const SideTexts& texts,
                      const PlayerBuilt& player) {
    eng::Object& environment = *player.Environment;
    BotTrack side;
    side.Controls = controls;
    side.Pair = BuildPair<BotSide>(world, controls, texts, "BotPair", "Bot ");
    AddControllerComponents(side);
    // The computer's pair group moves itself; its track is laid ahead of it on the shared carrier.
    eng::Object& pairGroup = *side.Pair.Pair;
    side.cameraController = &pairGroup.Add<CameraController3>();
    BuildCollector<BotSide>(world, "Collector3", &pairGroup, {0, 1, CollectorZ}, TrackWidth);
    side.MoveableObject = &world.Create("MoveableObject3", &pairGroup);
    side.MoveableObject->SetLocalPosition(MoveablePlace);

    Spawner3& spawner = *side.spawner;
    spawner.LastGround = player.BotLastGround;
    spawner.NewGround = GroundTemplate(true);
    spawner.EnvironmentParent = &environment;
    spawner.MoveGP2 = &pairGroup;
    ConnectSide(side);
    return side;
}

MultiPlayerController& BuildIndexMaker(eng::World& world, const PlayerTrack& player, const BotTrack& bot) {
    eng::Object& maker = world.Create("MultiPlayerController");
    MultiPlayerController& multiPlayerController = maker.Add<MultiPlayerController>();
    multiPlayerController.spawner2 = player.spawner;
    multiPlayerController.spawner3 = bot.spawner;
    player.spawner->multiPlayerController = &multiPlayerController;
    bot.spawner->multiPlayerController = &multiPlayerController;
    return multiPlayerController;
}

}  // namespace swapline::level2
