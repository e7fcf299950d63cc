#pragma once
// The two sides of the versus run (scene "Level 2"): the player's (class names with the suffix 2)
// and the computer's (suffix 3). Like the single run's SingleRunSide (run/Side.h), each names its
// classes, says by role which concrete class plays each part, and says which parts it has; the
// rules written once over a side (SceneManagerOf<Side>, SpawnerOf<Side>, ...) read them.

#include <string_view>

#include "run/Side.h"

namespace swapline {

class Activations2;
class Activations3;
class BluePlayerCollisions2;
class BluePlayerCollisions3;
class CameraController2;
class CameraController3;
class Collector2;
class CubeAdderController;
class ColoredPlayerCollisions2;
class ColoredPlayerCollisions3;
class PlayerAnimations2;
class PlayerAnimations3;
class PlayerCollisions2;
class PlayerCollisions3;
class PlayerMovement2;
class PlayerMovement3;
class PowerUpController;
class RedPlayerCollisions2;
class RedPlayerCollisions3;
class RobotController;
class SceneManager2;
class SceneManager3;
class Spawner2;
class Spawner3;
template <class Side>
struct TrackMarkContact;

// What both versus sides share: no orange fight, no colour bar, no easy cubes; the colour order of
// the pair, the speed ratio and the extra cubes; one kind of group and cube for both tracks (the
// cube's GPNum says whose magnet it obeys) and one collector class.
struct VersusSideBase {
    using LineGroups = swapline::LineGroups;
    using MagneticField = swapline::MagneticField;
    using Collector = swapline::Collector2;
    // The lane markers, the scene's one power-up controller (stones) and the extra cubes' adder.
    using RobotController = swapline::RobotController;
    using PowerUpController = swapline::PowerUpController;
    using CubeAdderController = swapline::CubeAdderController;

    static constexpr bool HasOrangeFight = false;
    static constexpr bool HasColorBar = false;
    static constexpr bool HasEasyCubes = false;
    // The pair's colour order, the speed ratio, the extra cubes and the rival (run/Side.h).
    static constexpr bool HasPairOrder = true;
    static constexpr bool HasSpeedRatio = true;
    static constexpr bool HasExtraCubes = true;
    static constexpr bool HasRival = true;

    // The milestones of both versus sides: the orange one is out of reach.
    static constexpr int FirstScoreLimitations[4] = {30, 70, 200, 500000};
    // The groups' cubes follow the pair's group itself, not a camera behind it.
    static constexpr float MagnetLookAhead = 0;
};

struct BotSide;

// The player's side: the pair at x -3, swapped by taps, sped up by the speed button.
struct PlayerSide : VersusSideBase {
    struct Names {
        static constexpr std::string_view SceneManager = "SceneManager2";
        static constexpr std::string_view Spawner = "Spawner2";
        static constexpr std::string_view PlayerMovement = "PlayerMovement2";
        static constexpr std::string_view CameraController = "CameraController2";
        static constexpr std::string_view PlayerCollisions = "PlayerCollisions2";
        static constexpr std::string_view RedPlayerCollisions = "RedPlayerCollisions2";
        static constexpr std::string_view BluePlayerCollisions = "BluePlayerCollisions2";
        static constexpr std::string_view ColoredPlayerCollisions = "ColoredPlayerCollisions2";
        static constexpr std::string_view Activations = "Activations2";
        static constexpr std::string_view PlayerAnimations = "PlayerAnimations2";
        static constexpr std::string_view LineGroups = "LineGroups";
        static constexpr std::string_view MagneticField = "MagneticField";
        static constexpr std::string_view Collector = "Collector2";
        static constexpr std::string_view ScoreRatio = "ScoreRatio";
    };

    using SceneManager = swapline::SceneManager2;
    using Spawner = swapline::Spawner2;
    using PlayerMovement = swapline::PlayerMovement2;
    using CameraController = swapline::CameraController2;
    using PlayerCollisions = swapline::PlayerCollisions2;
    using RedPlayerCollisions = swapline::RedPlayerCollisions2;
    using BluePlayerCollisions = swapline::BluePlayerCollisions2;
    using ColoredPlayerCollisions = swapline::ColoredPlayerCollisions2;
    using Activations = swapline::Activations2;
    using PlayerAnimations = swapline::PlayerAnimations2;
    // The other side of the race.
    using Rival = BotSide;
    // The lane markers and the stones (versus/TrackMarkContact.h).
    using TrackMarks = TrackMarkContact<PlayerSide>;
    // Both sides spend the player's shields and extra hearts, held on this side (HeldUpgrades.h).
    using UpgradesSide = PlayerSide;

    // The purple, green and black milestones unlock one boost button for both slots.
    static constexpr bool SharesMilestoneFlags = true;
    static constexpr bool HasRewardedCoins = true;
    static constexpr bool HasAutoRun = true;
    static constexpr bool HasBotGauge = false;
    static constexpr bool HasSpeedButton = true;

    static constexpr float FastSpeed = -0.24f;
    static constexpr float SlowSpeed = -0.12f;
    static constexpr float VeryFastSpeed = -0.86f;
    static constexpr float LeftSlotX = -4.5f;
    static constexpr float RightSlotX = -1.5f;
    // The x of the track's groups.
    static constexpr float TrackX = -3;

    static constexpr int GroupNumber = 2;
    static constexpr std::string_view CountdownCameraState = "Camera First State lvl 2 Animation";
};

// The computer's side: the pair at x 5, moving on its own speed, swapped by the lane markers.
struct BotSide : VersusSideBase {
    struct Names {
        static constexpr std::string_view SceneManager = "SceneManager3";
        static constexpr std::string_view Spawner = "Spawner3";
        static constexpr std::string_view PlayerMovement = "PlayerMovement3";
        static constexpr std::string_view CameraController = "CameraController3";
        static constexpr std::string_view PlayerCollisions = "PlayerCollisions3";
        static constexpr std::string_view RedPlayerCollisions = "RedPlayerCollisions3";
        static constexpr std::string_view BluePlayerCollisions = "BluePlayerCollisions3";
        static constexpr std::string_view ColoredPlayerCollisions = "ColoredPlayerCollisions3";
        static constexpr std::string_view Activations = "Activations3";
        static constexpr std::string_view PlayerAnimations = "PlayerAnimations3";
        static constexpr std::string_view LineGroups = "LineGroups";
        static constexpr std::string_view MagneticField = "MagneticField";
        static constexpr std::string_view Collector = "Collector2";
        static constexpr std::string_view ScoreRatio = "ScoreRatio2";
    };

    using SceneManager = swapline::SceneManager3;
    using Spawner = swapline::Spawner3;
    using PlayerMovement = swapline::PlayerMovement3;
    using CameraController = swapline::CameraController3;
    using PlayerCollisions = swapline::PlayerCollisions3;
    using RedPlayerCollisions = swapline::RedPlayerCollisions3;
    using BluePlayerCollisions = swapline::BluePlayerCollisions3;
    using ColoredPlayerCollisions = swapline::ColoredPlayerCollisions3;
    using Activations = swapline::Activations3;
    using PlayerAnimations = swapline::PlayerAnimations3;
    using Rival = PlayerSide;
    using TrackMarks = TrackMarkContact<BotSide>;
    using UpgradesSide = PlayerSide;

    static constexpr bool SharesMilestoneFlags = false;
    static constexpr bool HasRewardedCoins = false;
    static constexpr bool HasAutoRun = false;
    static constexpr bool HasBotGauge = true;
    static constexpr bool HasSpeedButton = false;

    // Positive: the computer's own speed carries its pair forward against the track's motion.
    static constexpr float FastSpeed = 0.24f;
    static constexpr float SlowSpeed = 0.12f;
    static constexpr float VeryFastSpeed = 0.86f;
    static constexpr float LeftSlotX = 3.5f;
    static constexpr float RightSlotX = 6.5f;
    static constexpr float TrackX = 5;

    static constexpr int GroupNumber = 3;
    static constexpr std::string_view CountdownCameraState = "Camera First State lvl 2 Animation";
};

}  // namespace swapline
