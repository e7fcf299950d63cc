#pragma once
// One side's class-wide fields, in one place: state that the components of a run share, kept
// across scene loads for the life of the application and reset by a new Application (see
// platform/ClassField.h). Each group below names the class that owns its fields: the owner sets
// them at scene start and the header of the owner's class says what they mean; other classes of
// the side read and write them through the side's types (Side::SceneManager::Score, ...).
//
// Each side's fields are one object, SideFields<Side>::Instance, defined in SideFields.cpp in a
// fixed order of sides; within a side they register in the order written here. So the state dump
// lists them in this order, whatever order the template statics of the run's classes start in.

#include <array>
#include <string_view>
#include <type_traits>

#include "platform/ClassField.h"
#include "run/Side.h"

namespace swapline {

// Purple, green, black, orange.
using MilestoneScores = std::array<int, 4>;

// A class-wide field that only some sides have. On the others it holds nothing and registers
// nothing; the rules that use it stand under `if constexpr` on the side's trait.
struct AbsentField {
    template <class T>
    constexpr AbsentField(std::string_view /*owner*/, std::string_view /*name*/, const T& /*first*/) {}
};
template <bool Has, class T>
using FieldIf = std::conditional_t<Has, eng::ClassField<T>, AbsentField>;

template <class Side>
struct SideFields {
    using Names = typename Side::Names;

    struct SceneManagerFields {
        eng::ClassField<int> Lifes{Names::SceneManager, "Lifes", 3};
        eng::ClassField<int> Score{Names::SceneManager, "Score", 0};
        eng::ClassField<int> MaxScore{Names::SceneManager, "MaxScore", 0};
        eng::ClassField<int> AdsVideoZoneIdNum{Names::SceneManager, "AdsVideoZoneIdNum", 1};
        eng::ClassField<MilestoneScores> ScoreLimitations{
            Names::SceneManager, "ScoreLimitations", {30, 70, 200, 500}};
        eng::ClassField<MilestoneScores> ScoreLimitation2{
            Names::SceneManager, "ScoreLimitation2", {580, 670, 800, 1400}};
        eng::ClassField<bool> MagnetIsOn{Names::SceneManager, "MagnetIsOn", false};
        eng::ClassField<bool> IsGameover{Names::SceneManager, "IsGameover", false};
        eng::ClassField<bool> IsOrangeWave{Names::SceneManager, "IsOrangeWave", false};
        eng::ClassField<bool> ComeBackToGame{Names::SceneManager, "ComeBackToGame", false};
    } SceneManager;

    struct SpawnerFields {
        eng::ClassField<bool> IsStartTime{Names::Spawner, "IsStartTime", true};
        eng::ClassField<bool> HaveToIncrease{Names::Spawner, "HaveToIncrease", false};
        [[no_unique_address]] FieldIf<Side::HasEasyCubes, bool> CreateEasyCubes{Names::Spawner,
                                                                                "CreateEasyCubes", false};
        [[no_unique_address]] FieldIf<Side::HasEasyCubes, bool> NeedShowHand{Names::Spawner, "NeedShowHand",
                                                                             false};
    } Spawner;

    struct PlayerMovementFields {
        eng::ClassField<int> TouchIndex{Names::PlayerMovement, "TouchIndex", 0};
        eng::ClassField<bool> CanMove{Names::PlayerMovement, "CanMove", true};
    } PlayerMovement;

    struct CameraControllerFields {
        eng::ClassField<float> speed{Names::CameraController, "speed", 0.0f};
        eng::ClassField<float> FastSpeed{Names::CameraController, "FastSpeed", -0.24f};
        eng::ClassField<float> SlowSpeed{Names::CameraController, "SlowSpeed", -0.12f};
        eng::ClassField<float> VeryFastSpeed{Names::CameraController, "VeryFastSpeed", -0.86f};
    } CameraController;

    struct PlayerCollisionsFields {
        eng::ClassField<bool> IsBlinking{Names::PlayerCollisions, "IsBlinking", false};
        eng::ClassField<int> OrangeScore{Names::PlayerCollisions, "OrangeScore", 0};
        // One set of milestone flags for both slots, on a side that shares them; elsewhere each
        // slot has its own (MilestoneFlagsOf in PlayerCollisions.h).
        [[no_unique_address]] FieldIf<Side::SharesMilestoneFlags, bool> CanActivePurple{
            Names::PlayerCollisions, "CanActivePurple", true};
        [[no_unique_address]] FieldIf<Side::SharesMilestoneFlags, bool> CanActiveBlack{
            Names::PlayerCollisions, "CanActiveBlack", true};
        [[no_unique_address]] FieldIf<Side::SharesMilestoneFlags, bool> CanActiveGreen{
            Names::PlayerCollisions, "CanActiveGreen", true};
    } PlayerCollisions;

    struct ActivationsFields {
        eng::ClassField<int> ScoreRatio{Names::Activations, "ScoreRatio", 1};
        eng::ClassField<float> SpeedSliderAmount{Names::Activations, "SpeedSliderAmount", 0.0f};
        eng::ClassField<bool> IsSpeedingUp{Names::Activations, "IsSpeedingUp", false};
        eng::ClassField<bool> IsInFastRun{Names::Activations, "IsInFastRun", false};
    } Activations;

    // Defined for each side in SideFields.cpp.
    static SideFields Instance;
};

template <>
SideFields<SingleRunSide> SideFields<SingleRunSide>::Instance;

}  // namespace swapline
