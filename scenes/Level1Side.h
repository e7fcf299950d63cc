#pragma once
// One side of a run: the controller object with its audio and its components, the runner pair with
// the places of the orange fight, the track carrier with the first ground pieces and roadsides, the
// Collector behind the pair, and the fixed point above the pair that the run's effects hang from.
// The side knows nothing of the interface: the score texts the pair writes to come in, and the scene
// connects the side's components to its interface and panels afterwards.
//
// Built in two calls, because the score texts stand in the hierarchy between the controller object
// and the pair:
//
//     const SideController controls = BuildSideController(world, params);
//     ... the canvas with the score texts ...
//     const Side side = BuildSide(world, controls, texts, params);
//
// BuildSide adds the controller's components in the order they must start: Activations and
// PlayerMovement before SceneManager (whose start shows the hearts that Activations makes), and the
// pair's collision components (built before them) before Spawner (they set the score to 0, and the
// first stretch's wave follows the score). It connects what lies within the side: the pair, the
// track and the audio to the components, with their clips.

#include <string_view>

#include "content/SoundBank.h"
#include "platform/Math.h"
#include "scenes/RunnerPair.h"

namespace eng {
class AudioSource;
class Object;
class World;
}  // namespace eng

namespace swapline {

class Activations;
class CameraController;
class ControllVariables2;
class OrangeFight;
class PlayerAnimations;
class PlayerMovement;
class SceneManager;
class Spawner;

namespace level1 {

struct SideParams {
    std::string_view ControllerName = "GameController";
    eng::Vec3 Origin;       // where the pair stands and the track begins
    bool Tutorial = false;  // the authored track reaches to the end of the tutorial's stretch
};

// The controller object with its three audio sources (one-shot sounds, the music, the fast run's
// wind).
struct SideController {
    eng::Object* Controller = nullptr;
    eng::AudioSource* SoundAudio = nullptr;
    eng::AudioSource* MusicAudio = nullptr;
    eng::AudioSource* WindAudio = nullptr;
};
SideController BuildSideController(eng::World& world, const SideParams& params);

// The track's pieces, the same on every track: a ground piece of the given colour lying `drop`
// below the group's base, and a roadside with its trees (the right one's switched by the spawner).
eng::Object& BuildGround(eng::World& world, eng::Color color, float drop = 0.1f);
eng::Object& BuildRoadside(eng::World& world, bool right);

// What every side's movement, activations and animations take from its pair and its audio, the same
// on every side of every run.
template <class Movement, class Activations, class Animations, class Pair>
void ConnectPairToSide(Movement& playerMovement, Activations& activations, Animations& playerAnimations,
                       const Pair& pair, const SideController& controls, eng::Object* moveableObject) {
    const SoundBank& sounds = SoundBank::Get();
    playerMovement.MiddlePoint = pair.MiddlePoint;
    playerMovement.LeftPlayer = pair.LeftPlayer;
    playerMovement.RightPlayer = pair.RightPlayer;
    playerMovement.SoundAudio = controls.SoundAudio;
    playerMovement.MoveClip = sounds.Find("Move");

    activations.SoundAudio = controls.SoundAudio;
    activations.MusicAudio = controls.MusicAudio;
    activations.IncreaseScoreRatio = sounds.Find("IncreaseScoreRatio");
    activations.SpeedUpClickClip = sounds.Find("SpeedUpClick");
    activations.MoveableObject = moveableObject;
    activations.LeftPlayerCollisions = pair.LeftPlayerCollisions;
    activations.RightPlayerCollisions = pair.RightPlayerCollisions;

    playerAnimations.LeftPlayers.assign(pair.LeftPlayers.begin(), pair.LeftPlayers.end());
    playerAnimations.RightPlayers.assign(pair.RightPlayers.begin(), pair.RightPlayers.end());
    playerAnimations.LeftPlayerCollisions = pair.LeftPlayerCollisions;
    playerAnimations.RightPlayerCollisions = pair.RightPlayerCollisions;
}

// The texts the pair writes to, each an object with an eng::Text.
struct SideTexts {
    eng::Object* ScoreText = nullptr;
    eng::Object* BigScoreText = nullptr;
    eng::Object* PlusTextLeft = nullptr;
    eng::Object* PlusTextRight = nullptr;
};

struct Side {
    SideController Controls;
    RunnerPair Pair;
    // The fight's places: where each orange runner stands for it, and where each returns to (on the
    // slots, wherever the swaps have put them).
    eng::Object* NearPos = nullptr;
    eng::Object* FarPos = nullptr;
    eng::Object* NearLeftPos = nullptr;
    eng::Object* FarRightPos = nullptr;
    eng::Object* Environment = nullptr;  // the track carrier
    eng::Object* MoveableObject = nullptr;
    Activations* activations = nullptr;
    PlayerMovement* playerMovement = nullptr;
    SceneManager* sceneManager = nullptr;
    Spawner* spawner = nullptr;
    PlayerAnimations* playerAnimations = nullptr;
    OrangeFight* orangeFight = nullptr;
    ControllVariables2* controllVariables2 = nullptr;
    CameraController* cameraController = nullptr;
};
Side BuildSide(eng::World& world, const SideController& controls, const SideTexts& texts,
               const SideParams& params);

}  // namespace level1
}  // namespace swapline
