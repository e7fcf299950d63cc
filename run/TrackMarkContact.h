#pragma once
// What a side's runners do on touching the marks of a versus track, before the cube and line tests:
// a lane marker ("ChangeController") may swap the pair, and stones are reported to the power-ups,
// once per stretch of contact. Written once for every handler of every side that has them; a side
// without them (a single run, !Side::IsVersus) has neither the field nor the tests.
//
// What it must guarantee:
// - A lane marker counts while the side's pair follows the markers: on a side with the auto-run (the
//   player's) only while it steers, elsewhere (the computer's) always; for the red and blue runners,
//   and for the special runners too (see ColoredPlayerCollisions.h).
// - While PowerUpController.ColliderStones holds, a further stones contact of any runner of either
//   side enters nothing; the end of any stones contact clears it and reports the exit.

#include <string_view>

#include "platform/Object.h"
#include "run/Side.h"

namespace swapline {

// The scene's one PowerUpController, on each handler of a side with stones.
template <class Side, bool Has = Side::IsVersus>
struct StonesContactOf {};

template <class Side>
struct StonesContactOf<Side, true> {
    typename Side::PowerUpController* powerUpController = nullptr;
};

// Whether the side's pair follows the lane markers now: the computer's always, the player's while
// the auto-run steers it; a side without markers never.
template <class Side>
bool FollowsLaneMarkers();

// The tests before the colours' ones.
template <class Side, class Handler>
void TrackMarkContact(Handler& handler, typename Side::PlayerCollisions* slot, eng::Object& touched);

// The end of a contact: stones left behind.
template <class Side, class Handler>
void TrackMarkContactEnds(Handler& handler, const eng::Object& touched);

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
bool FollowsLaneMarkers() {
    if constexpr (!Side::IsVersus)
        return false;
    else if constexpr (Side::HasAutoRun)
        return static_cast<bool>(Side::PlayerMovement::IsOnAutoRun);
    else
        return true;
}

template <class Side, class Handler>
void TrackMarkContact([[maybe_unused]] Handler& handler, [[maybe_unused]] typename Side::PlayerCollisions* slot,
                      [[maybe_unused]] eng::Object& touched) {
    if constexpr (Side::IsVersus) {
        if (FollowsLaneMarkers<Side>() && slot && touched.CompareTag(Side::RobotController::Tag)) {
            if (const auto* marker = touched.Get<typename Side::RobotController>())
                slot->CheckForChange(marker->Stete);
        }
        using PowerUps = typename Side::PowerUpController;
        if (touched.CompareTag("Stones") && !PowerUps::ColliderStones) {
            PowerUps::ColliderStones = true;
            if (handler.powerUpController) handler.powerUpController->OnColliderEnterStones();
        }
    }
}

template <class Side, class Handler>
void TrackMarkContactEnds([[maybe_unused]] Handler& handler, [[maybe_unused]] const eng::Object& touched) {
    if constexpr (Side::IsVersus) {
        using PowerUps = typename Side::PowerUpController;
        if (touched.CompareTag("Stones")) {
            PowerUps::ColliderStones = false;
            if (handler.powerUpController) handler.powerUpController->OnColliderExitStones();
        }
    }
}

}  // namespace swapline
