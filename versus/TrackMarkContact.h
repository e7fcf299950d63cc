#pragma once
// What a versus side's runners do on touching the marks of its track, before the cube and line
// tests: a lane marker ("ChangeController") may swap the pair, and stones are reported to the
// power-ups, once per stretch of contact. Both versus sides name it as their track marks
// (Side::TrackMarks, versus/Side.h); the handlers of run/ call it through that trait, and the single
// run's NoTrackMarks (run/Side.h) does nothing.
//
// What it must guarantee:
// - A lane marker counts while the side's pair follows the markers: on a side with the auto-run (the
//   player's) only while it steers, elsewhere (the computer's) always; for the red and blue runners,
//   and for the special runners too (see run/ColoredPlayerCollisions.h).
// - While PowerUpController.ColliderStones holds, a further stones contact of any runner of either
//   side enters nothing; the end of any stones contact clears it and reports the exit.

#include <string_view>

#include "platform/Object.h"
#include "platform/Wiring.h"
#include "versus/Side.h"

namespace swapline {

template <class Side>
struct TrackMarkContact {
    // On each handler of the side: the scene's one PowerUpController.
    struct HandlerParts {
        typename Side::PowerUpController* powerUpController = nullptr;
    };

    // Whether the side's pair follows the lane markers now: the computer's always, the player's
    // while the auto-run steers it.
    static bool FollowsLaneMarkers();

    // The tests before the colours' ones.
    template <class Handler>
    static void Contact(Handler& handler, typename Side::PlayerCollisions* slot, eng::Object& touched);

    // The end of a contact: stones left behind.
    template <class Handler>
    static void ContactEnds(Handler& handler, const eng::Object& touched);

    // Every handler reports its stones.
    static void RequireWiring(const HandlerParts& parts, eng::WiringCheck& check) {
        check.Require("powerUpController", parts.powerUpController);
    }
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
bool TrackMarkContact<Side>::FollowsLaneMarkers() {
    if constexpr (Side::HasAutoRun)
        return static_cast<bool>(Side::PlayerMovement::IsOnAutoRun);
    else
        return true;
}

template <class Side>
template <class Handler>
void TrackMarkContact<Side>::Contact(Handler& handler, typename Side::PlayerCollisions* slot,
                                     eng::Object& touched) {
    if (FollowsLaneMarkers() && slot && touched.CompareTag(Side::RobotController::Tag)) {
        if (const auto* marker = touched.Get<typename Side::RobotController>())
            slot->CheckForChange(marker->Stete);
    }
    using PowerUps = typename Side::PowerUpController;
    if (touched.CompareTag("Stones") && !PowerUps::ColliderStones) {
        PowerUps::ColliderStones = true;
        if (handler.powerUpController) handler.powerUpController->OnColliderEnterStones();
    }
}

template <class Side>
template <class Handler>
void TrackMarkContact<Side>::ContactEnds(Handler& handler, const eng::Object& touched) {
    using PowerUps = typename Side::PowerUpController;
    if (touched.CompareTag("Stones")) {
        PowerUps::ColliderStones = false;
        if (handler.powerUpController) handler.powerUpController->OnColliderExitStones();
    }
}

}  // namespace swapline
