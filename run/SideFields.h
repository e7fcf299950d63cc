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
#include <string>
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

// A value that one side's rules keep for themselves where another side shares it class-wide: it
// reads and writes like a class-wide field, but no other class sees it and the dump does not list
// it. The owner sets it at scene start.
template <class T>
class UnlistedField {
public:
    constexpr UnlistedField(std::string_view /*owner*/, std::string_view /*name*/, T first) : value_(first) {}
    UnlistedField(const UnlistedField&) = delete;
    UnlistedField& operator=(const UnlistedField&) = delete;

    operator const T&() const { return value_; }  // NOLINT: reads like the plain field
    const T& Get() const { return value_; }
    UnlistedField& operator=(const T& v) {
        value_ = v;
        return *this;
    }
    template <class U>
    UnlistedField& operator+=(const U& v) {
        value_ += v;
        return *this;
    }
    template <class U>
    UnlistedField& operator-=(const U& v) {
        value_ -= v;
        return *this;
    }

private:
    T value_;
};
template <bool Listed, class T>
using FieldOrUnlisted = std::conditional_t<Listed, eng::ClassField<T>, UnlistedField<T>>;

// The magnet flag of every side by the number its groups hand to their cubes (GPNum), so that one
// kind of cube serves every track: a cube pulls while the flag of the side with its number holds.
// Each side's fields enter their flag when they are made.
class GroupMagnets {
public:
    static constexpr int MaxGroupNumber = 3;
    struct Entry {
        const eng::ClassField<bool>* MagnetIsOn = nullptr;
        // How much further ahead of the followed object a cube's pull starts.
        float LookAhead = 0;
    };

    // The side numbered `group`, or nullptr for a number no side has.
    static const Entry* Find(int group) {
        if (group < 0 || group > MaxGroupNumber) return nullptr;
        const Entry& entry = Table()[static_cast<size_t>(group)];
        return entry.MagnetIsOn ? &entry : nullptr;
    }
    static bool IsOn(int group) {
        const Entry* entry = Find(group);
        return entry && *entry->MagnetIsOn;
    }

    struct Enter {
        Enter(int group, const eng::ClassField<bool>& flag, float lookAhead) {
            if (group >= 0 && group <= MaxGroupNumber)
                Table()[static_cast<size_t>(group)] = {&flag, lookAhead};
        }
    };

private:
    static std::array<Entry, MaxGroupNumber + 1>& Table() {
        static std::array<Entry, MaxGroupNumber + 1> table{};
        return table;
    }
};

template <class Side>
struct SideFields {
    using Names = typename Side::Names;

    struct SceneManagerFields {
        eng::ClassField<int> Lifes{Names::SceneManager, "Lifes", 3};
        // The diamonds a win pays; the hardship level sets it.
        [[no_unique_address]] FieldIf<Side::HasRewardedCoins, int> RewardedCoinNum{Names::SceneManager,
                                                                                   "RewardedCoinNum", 0};
        eng::ClassField<int> Score{Names::SceneManager, "Score", 0};
        eng::ClassField<int> MaxScore{Names::SceneManager, "MaxScore", 0};
        eng::ClassField<int> AdsVideoZoneIdNum{Names::SceneManager, "AdsVideoZoneIdNum", 1};
        eng::ClassField<MilestoneScores> ScoreLimitations{
            Names::SceneManager,
            "ScoreLimitations",
            {Side::FirstScoreLimitations[0], Side::FirstScoreLimitations[1], Side::FirstScoreLimitations[2],
             Side::FirstScoreLimitations[3]}};
        eng::ClassField<MilestoneScores> ScoreLimitation2{
            Names::SceneManager, "ScoreLimitation2", {580, 670, 800, 1400}};
        eng::ClassField<bool> MagnetIsOn{Names::SceneManager, "MagnetIsOn", false};
        eng::ClassField<bool> IsGameover{Names::SceneManager, "IsGameover", false};
        eng::ClassField<bool> IsOrangeWave{Names::SceneManager, "IsOrangeWave", false};
        eng::ClassField<bool> ComeBackToGame{Names::SceneManager, "ComeBackToGame", false};
        // The shields and extra hearts the run has spent and the disk has not kept (HeldUpgrades.h),
        // on the side that holds them for the scene (Side::UpgradesSide).
        static constexpr bool HoldsUpgrades = std::is_same_v<typename Side::UpgradesSide, Side>;
        [[no_unique_address]] FieldIf<HoldsUpgrades, int> UnsavedShields{Names::SceneManager,
                                                                         "UnsavedShields", 0};
        [[no_unique_address]] FieldIf<HoldsUpgrades, int> UnsavedExtraHearts{Names::SceneManager,
                                                                             "UnsavedExtraHearts", 0};
    } SceneManager;
    // The side's magnet flag, by its group number.
    GroupMagnets::Enter Magnet{Side::GroupNumber, SceneManager.MagnetIsOn, Side::MagnetLookAhead};

    struct SpawnerFields {
        eng::ClassField<bool> IsStartTime{Names::Spawner, "IsStartTime", true};
        [[no_unique_address]] FieldIf<Side::HasSpeedButton, bool> HaveToIncrease{Names::Spawner,
                                                                                 "HaveToIncrease", false};
        // The computer's gauge runs from "GO" on; the hardship level sets it.
        [[no_unique_address]] FieldIf<Side::HasBotGauge, bool> FastRun{Names::Spawner, "FastRun", false};
        [[no_unique_address]] FieldIf<Side::HasEasyCubes, bool> CreateEasyCubes{Names::Spawner,
                                                                                "CreateEasyCubes", false};
        [[no_unique_address]] FieldIf<Side::HasEasyCubes, bool> NeedShowHand{Names::Spawner, "NeedShowHand",
                                                                             false};
    } Spawner;

    struct PlayerMovementFields {
        eng::ClassField<int> TouchIndex{Names::PlayerMovement, "TouchIndex", 0};
        eng::ClassField<bool> CanMove{Names::PlayerMovement, "CanMove", true};
        // The auto-run power-up steers the pair; taps are ignored.
        [[no_unique_address]] FieldIf<Side::HasAutoRun, bool> IsOnAutoRun{Names::PlayerMovement,
                                                                          "IsOnAutoRun", false};
        // The pair's colour order, left word first ("B R", "R B"), which every swap exchanges.
        [[no_unique_address]] FieldIf<Side::HasPairOrder, std::string> State{Names::PlayerMovement, "State",
                                                                             std::string("B R")};
    } PlayerMovement;

    struct CameraControllerFields {
        eng::ClassField<float> speed{Names::CameraController, "speed", 0.0f};
        eng::ClassField<float> FastSpeed{Names::CameraController, "FastSpeed", Side::FastSpeed};
        eng::ClassField<float> SlowSpeed{Names::CameraController, "SlowSpeed", Side::SlowSpeed};
        eng::ClassField<float> VeryFastSpeed{Names::CameraController, "VeryFastSpeed", Side::VeryFastSpeed};
        // The factor on the side's own motion (stones slow the computer's pair).
        [[no_unique_address]] FieldIf<Side::HasSpeedRatio, float> SpeedRatio{Names::CameraController,
                                                                             "SpeedRatio", 1.0f};
    } CameraController;

    struct PlayerCollisionsFields {
        eng::ClassField<bool> IsBlinking{Names::PlayerCollisions, "IsBlinking", false};
        // Extra cubes the side has added in this run.
        [[no_unique_address]] FieldIf<Side::HasExtraCubes, int> ExtraCubeCounter{Names::PlayerCollisions,
                                                                                 "ExtraCubeCounter", 0};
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
        eng::ClassField<int> ScoreRatio{Names::Activations, Names::ScoreRatio, 1};
        // The computer's gauge is kept apart from its fill (Activations3), so its fill is nobody
        // else's.
        FieldOrUnlisted<Side::HasSpeedButton, float> SpeedSliderAmount{Names::Activations,
                                                                       "SpeedSliderAmount", 0.0f};
        eng::ClassField<bool> IsSpeedingUp{Names::Activations, "IsSpeedingUp", false};
        eng::ClassField<bool> IsInFastRun{Names::Activations, "IsInFastRun", false};
    } Activations;

    // Defined for each side in SideFields.cpp.
    static SideFields Instance;
};

template <>
SideFields<SingleRunSide> SideFields<SingleRunSide>::Instance;

}  // namespace swapline
