#pragma once
// The sides that play a run. The single run has one; the versus run will have two, the player's
// (class names with the suffix 2) and the computer's (suffix 3). Their rules are written once, as
// templates over the side (PlayerMovementOf<Side>, SceneManagerOf<Side>, ...), and each side's
// classes derive from them and add only what differs.
//
// A side's traits say:
//   Names         its classes' names, as the state dump, class-wide fields and bindings know them;
//   the classes   its concrete classes by role (Side::SceneManager, Side::Spawner, ...), so that a
//                 rule reaching another class reaches this side's one;
//   what it has   the parts that not every side has (HasOrangeFight, HasColorBar, ...). A rule for a
//                 part is written `if constexpr (Side::HasX)`; a class-wide field that only some
//                 sides have is a FieldIf in SideFields.h.

#include <string_view>

namespace eng {
class Object;
}

namespace swapline {

class Activations;
class BluePlayerCollisions;
class CameraController;
class ColoredPlayerCollisions;
class Collector;
class LineGroups;
class MagneticField;
class PlayerAnimations;
class PlayerCollisions;
class PlayerMovement;
class RedPlayerCollisions;
class SceneManager;
class Spawner;

// The marks a side's track may carry besides cubes, lines and fires, as its runners' trigger handlers
// meet them (Side::TrackMarks): the lane markers that swap a pair and the stones of an attack. The
// single run's track has none; a versus side names its own (versus/TrackMarkContact.h).
struct NoTrackMarks {
    // What the marks add to each trigger handler of the side.
    struct HandlerParts {};
    // Whether the side's pair follows the lane markers now.
    static constexpr bool FollowsLaneMarkers() { return false; }
    // The tests before the colours' ones, and the end of a contact.
    template <class Handler, class Slot>
    static void Contact(Handler&, Slot*, eng::Object&) {}
    template <class Handler>
    static void ContactEnds(Handler&, const eng::Object&) {}
    // The references of HandlerParts that a handler cannot do without (platform/Wiring.h).
    template <class Check>
    static void RequireWiring(const HandlerParts&, Check&) {}
};

// Scene "Level 1".
struct SingleRunSide {
    struct Names {
        static constexpr std::string_view SceneManager = "SceneManager";
        static constexpr std::string_view Spawner = "Spawner";
        static constexpr std::string_view PlayerMovement = "PlayerMovement";
        static constexpr std::string_view CameraController = "CameraController";
        static constexpr std::string_view PlayerCollisions = "PlayerCollisions";
        static constexpr std::string_view RedPlayerCollisions = "RedPlayerCollisions";
        static constexpr std::string_view BluePlayerCollisions = "BluePlayerCollisions";
        static constexpr std::string_view ColoredPlayerCollisions = "ColoredPlayerCollisions";
        static constexpr std::string_view Activations = "Activations";
        static constexpr std::string_view PlayerAnimations = "PlayerAnimations";
        static constexpr std::string_view LineGroups = "LineGroups";
        static constexpr std::string_view MagneticField = "MagneticField";
        static constexpr std::string_view Collector = "Collector";
        // The class-wide field of the points per right cube.
        static constexpr std::string_view ScoreRatio = "ScoreRatio";
    };

    using SceneManager = swapline::SceneManager;
    using Spawner = swapline::Spawner;
    using PlayerMovement = swapline::PlayerMovement;
    using CameraController = swapline::CameraController;
    using PlayerCollisions = swapline::PlayerCollisions;
    using RedPlayerCollisions = swapline::RedPlayerCollisions;
    using BluePlayerCollisions = swapline::BluePlayerCollisions;
    using ColoredPlayerCollisions = swapline::ColoredPlayerCollisions;
    using Activations = swapline::Activations;
    using PlayerAnimations = swapline::PlayerAnimations;
    using LineGroups = swapline::LineGroups;
    using MagneticField = swapline::MagneticField;
    using Collector = swapline::Collector;

    // The orange milestone stops the run for the fight (OrangeFight on the controller object).
    static constexpr bool HasOrangeFight = true;
    // The score colour bar on the HUD lights a segment per milestone.
    static constexpr bool HasColorBar = true;
    // The milestone flags of the purple, green and black runners (CanActivePurple, ...) are the
    // slot's own; the player's versus side shares them between both slots as class-wide fields
    // (PlayerCollisions.h, MilestoneFlagsOf). On every side the orange flag is each slot's own.
    static constexpr bool SharesMilestoneFlags = false;
    // The purple runner makes the spawner lay easy cubes (Spawner.CreateEasyCubes), and the first
    // runs open with the tutorial stretch and its hand hint (Spawner.NeedShowHand), which a speed
    // press in the countdown hides (Activations.HandImage).
    static constexpr bool HasEasyCubes = true;
    // No lane markers, no stones.
    using TrackMarks = NoTrackMarks;

    // The versus run's parts, which the single run has none of: the pair's colour order, which
    // every swap exchanges (HasPairOrder, PlayerMovement.State); the factor on the motion
    // (HasSpeedRatio, CameraController.SpeedRatio); the extra cubes (HasExtraCubes,
    // PlayerCollisions.ExtraCubeCounter); a rival side whose icons show the same held upgrades
    // (HasRival, Side::Rival); the win reward (HasRewardedCoins); the auto-run that steers the pair
    // (HasAutoRun); the computer's own gauge (HasBotGauge). The speed button and its gauge
    // (HasSpeedButton) belong to a side the player drives.
    static constexpr bool HasPairOrder = false;
    static constexpr bool HasSpeedRatio = false;
    static constexpr bool HasExtraCubes = false;
    static constexpr bool HasRival = false;
    static constexpr bool HasRewardedCoins = false;
    static constexpr bool HasAutoRun = false;
    static constexpr bool HasBotGauge = false;
    static constexpr bool HasSpeedButton = true;
    // The side that keeps the run's count of the shields and extra hearts it holds (HeldUpgrades.h);
    // both sides of a race hold one set.
    using UpgradesSide = SingleRunSide;

    // The milestone scores the side starts with: purple, green, black, orange.
    static constexpr int FirstScoreLimitations[4] = {30, 70, 200, 500};
    // The track speeds: negative brings the track closer.
    static constexpr float FastSpeed = -0.24f;
    static constexpr float SlowSpeed = -0.12f;
    static constexpr float VeryFastSpeed = -0.86f;
    // The lanes of the pair's two slots at start.
    static constexpr float LeftSlotX = -1.5f;
    static constexpr float RightSlotX = 1.5f;

    // The number the side's groups hand to their cubes (GPNum): a cube pulls only while the magnet
    // of the side with its number is on.
    static constexpr int GroupNumber = 1;
    // How much further ahead of the followed object a cube's pull starts: the single run's camera
    // stands behind the pair.
    static constexpr float MagnetLookAhead = 10;
    // The state the main camera takes as the countdown begins.
    static constexpr std::string_view CountdownCameraState = "Camera First State Animation";
};

}  // namespace swapline
