#pragma once
// The two sides of scene "Level 2", side by side: each with its controller object (audio and the
// side's components in the order they must start), its runner pair and its collector; the player's
// pair at x -3 stands still while the object that carries both tracks moves, and the computer's
// pair at x 5 moves over its track on its own speed. Both tracks' first ground pieces lie on that
// one carrier; the roadsides frame the pair of tracks.
//
// Built in two calls per side, as the score texts stand between the controller and the pair:
//
//     const SideController controls = BuildSideController(world, "GameController2");
//     ... the canvas with the side's score texts ...
//     const PlayerTrack player = BuildPlayerSide(world, controls, texts);
//
// then the computer's side on the player's carrier (BuildBotSide), and last the shared index maker
// (BuildIndexMaker), which must start after both spawners. What lies within a side (its pair, its
// track, its audio and clips) is connected here; the interface is the scene's to connect.

#include <string_view>

#include "scenes/Level1Side.h"
#include "scenes/RunnerPair.h"
#include "versus/Side.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace swapline {

class Activations2;
class Activations3;
class CameraController2;
class CameraController3;
class MultiPlayerController;
class PlayerAnimations2;
class PlayerAnimations3;
class PlayerMovement2;
class PlayerMovement3;
class SceneManager2;
class SceneManager3;
class Spawner2;
class Spawner3;

namespace level2 {

using level1::SideController;
using level1::SideTexts;

// The lanes of the two tracks: the middle of each pair.
inline constexpr float PlayerTrackX = PlayerSide::TrackX;
inline constexpr float BotTrackX = BotSide::TrackX;

SideController BuildSideController(eng::World& world, std::string_view name);

template <class Side>
struct SideOf {
    SideController Controls;
    RunnerPairOf<Side> Pair;
    eng::Object* MoveableObject = nullptr;  // the fixed point above the pair the effects hang from
    typename Side::Activations* activations = nullptr;
    typename Side::PlayerMovement* playerMovement = nullptr;
    typename Side::SceneManager* sceneManager = nullptr;
    typename Side::Spawner* spawner = nullptr;
    typename Side::PlayerAnimations* playerAnimations = nullptr;
    typename Side::CameraController* cameraController = nullptr;
};
using PlayerTrack = SideOf<PlayerSide>;
using BotTrack = SideOf<BotSide>;

// The player's side and the carrier of both tracks ("EnvironmentParent").
struct PlayerBuilt {
    PlayerTrack Side;
    eng::Object* Environment = nullptr;
    eng::Object* BotLastGround = nullptr;  // the farthest authored piece of the computer's track
};
PlayerBuilt BuildPlayerSide(eng::World& world, const SideController& controls, const SideTexts& texts);
BotTrack BuildBotSide(eng::World& world, const SideController& controls, const SideTexts& texts,
                      const PlayerBuilt& player);
// The shared index maker, after both spawners.
MultiPlayerController& BuildIndexMaker(eng::World& world, const PlayerTrack& player, const BotTrack& bot);

}  // namespace level2
}  // namespace swapline
