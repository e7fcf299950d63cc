#pragma once
// What a side's runners do on touching the marks of a versus track, before the cube and line tests:
// a lane marker ("ChangeController") may swap the pair, and stones are reported to the power-ups,
// once per stretch of contact. Written once for every handler of every side that has them; a side
// without them (a single run, !Side::IsVersus) has neither the field nor the tests.
//
// What it must guarantee:
// - A lane marker counts for the red and blue runners; on a side with the auto-run (the player's)
//   only while it steers, elsewhere (the computer's) always.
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

// The tests before the colours' ones. `laneMarkers` is false for the special runners, which do not
// read the markers.
template <class Side, class Handler>
void TrackMarkContact(Handler& handler, typename Side::PlayerCollisions* slot, eng::Object& touched,
                      bool laneMarkers);

// The end of a contact: stones left behind.
template <class Side, class Handler>
void TrackMarkContactEnds(Handler& handler, const eng::Object& touched);

// ---- the rules ---------------------------------------------------------------------------------

template <class Side, class Handler>
void TrackMarkContact([[maybe_unused]] Handler& handler, [[maybe_unused]] typename Side::PlayerCollisions* slot,
                      [[maybe_unused]] eng::Object& touched, [[maybe_unused]] bool laneMarkers) {
    if constexpr (Side::IsVersus) {
        // A side with the auto-run follows the markers only while it steers.
        bool followsMarkers = laneMarkers;
        if constexpr (Side::HasAutoRun) followsMarkers = followsMarkers && Side::PlayerMovement::IsOnAutoRun;
        if (followsMarkers && slot && touched.CompareTag(Side::RobotController::Tag)) {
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
