#pragma once
// A side's runner pair, as its scene needs it: BuildRunnerPair<Side> builds it with the side's
// classes (Side::PlayerCollisions and its trigger handlers). It is explicitly instantiated for the
// single run (scene "Level 1"), whose builder calls it without naming the side.
//
// Builds, at the root of the world (or under refs.Parent):
//   "Pair"
//     "MiddlePoint"          the middle of the pair; PlayerMovement places the slots from its z
//     "LeftPlayer"           slot: kinematic eng::Body, the side's PlayerCollisions, AudioSource
//       "Left Red Runner"    model: Shape (Runner), trigger Collider, Animator, RedPlayerCollisions
//       "Left Blue Runner"   ... BluePlayerCollisions
//       "Left Purple Runner", "Left Black Runner", "Left Orange Runner", "Left Green Runner"
//                            ... ColoredPlayerCollisions with the smoke's ZOffset
//     "RightPlayer"          the same, "Right Red Runner", ...
// The left slot starts red and the right slot blue; the special models start hidden.
// Each slot gets the effect templates, ScoreColors, clips, the other slot's PlayerCollisions and
// the scene's text objects. The class names here are the single run's; another side gets its own
// classes of the same roles.
//
// What the scene gives (RunnerPairRefs):
// - the text objects ScoreText, BigScoreText, PlusTextLeft, PlusTextRight (each with an eng::Text).
//   An object without an eng::Animator gets one; the states the collisions play ("Increase
//   Animation", "Big Text Animation", "Plus Animation") are added where missing.
// - the controller object. Each slot looks up the side's SceneManager and Activations (and, in the
//   single run, OrangeFight) on it when it wakes, so those may be added to it before or after this
//   call, as long as it is before the scene finishes building.
//
// What it returns (RunnerPairOf<Side>; RunnerPair in the single run): the objects for
// PlayerMovement (MiddlePoint, LeftPlayer, RightPlayer), the two slots (for Activations, OrangeFight,
// PlayerAnimations) and each slot's six models in the order PlayerAnimations reads them: red, blue,
// purple, black, orange, green (index 4 is the orange runner that OrangeFight walks).

#include <array>
#include <string_view>

#include "platform/Math.h"
#include "run/Side.h"
#include "versus/Side.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace swapline {

struct RunnerPairRefs {
    eng::Object* ScoreText = nullptr;
    eng::Object* BigScoreText = nullptr;
    eng::Object* PlusTextLeft = nullptr;
    eng::Object* PlusTextRight = nullptr;
    eng::Object* Controller = nullptr;
    eng::Object* Parent = nullptr;  // optional parent of "Pair"
    eng::Vec3 Position;             // world position of "Pair" (and of its MiddlePoint)
    // A scene with two pairs tells them apart: the pair's name, and what its models' names begin
    // with ("Bot Left Red Runner").
    std::string_view Name = "Pair";
    std::string_view ModelPrefix;
    // The left slot starts red and the right one blue, or the other way round.
    bool LeftStartsRed = true;
};

// Index of each model in RunnerPair::LeftPlayers / RightPlayers.
enum RunnerModel : int {
    RedModel = 0,
    BlueModel,
    PurpleModel,
    BlackModel,
    OrangeModel,
    GreenModel,
    ModelCount
};

template <class Side>
struct RunnerPairOf {
    eng::Object* Pair = nullptr;
    eng::Object* MiddlePoint = nullptr;
    eng::Object* LeftPlayer = nullptr;
    eng::Object* RightPlayer = nullptr;
    typename Side::PlayerCollisions* LeftPlayerCollisions = nullptr;
    typename Side::PlayerCollisions* RightPlayerCollisions = nullptr;
    std::array<eng::Object*, ModelCount> LeftPlayers{};
    std::array<eng::Object*, ModelCount> RightPlayers{};
};

// The single run's pair.
using RunnerPair = RunnerPairOf<SingleRunSide>;

// Defined in RunnerPair.cpp, which instantiates it for each side.
template <class Side = SingleRunSide>
RunnerPairOf<Side> BuildRunnerPair(eng::World& world, const RunnerPairRefs& refs);

extern template RunnerPair BuildRunnerPair<SingleRunSide>(eng::World& world, const RunnerPairRefs& refs);
// The versus run's two pairs (scene "Level 2").
extern template RunnerPairOf<PlayerSide> BuildRunnerPair<PlayerSide>(eng::World& world,
                                                                     const RunnerPairRefs& refs);
extern template RunnerPairOf<BotSide> BuildRunnerPair<BotSide>(eng::World& world, const RunnerPairRefs& refs);

}  // namespace swapline
