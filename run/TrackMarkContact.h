#pragma once
// What a side's runners do on touching the marks of a versus track, before the cube and line tests:
// a lane marker ("ChangeController") may swap the pair, and stones are reported to the power-ups,
// once per stretch of contact. Written once for every handler of every side that has them; a side
// without them (Side::HasLaneMarkers, Side::HasStones) has neither the field nor the tests.
//
// What it must guarantee:
// - A lane marker counts only while the side's slot class follows markers (FollowsLaneMarkers): the
//   computer's pair always does, the player's only during auto-run.
// - While PowerUpController.ColliderStones holds, a further stones contact of any runner of either
//   side enters nothing; the end of any stones contact clears it and reports the exit.

#include <string_view>

#include "platform/Object.h"
#include "run/Side.h"

namespace swapline {

// The scene's one PowerUpController, on each handler of a side with stones.
template <class Side, bool Has = Side::HasStones>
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
    if constexpr (Side::HasLaneMarkers) {
        using Slot = typename Side::PlayerCollisions;
        if (laneMarkers && slot && touched.CompareTag("ChangeController") && Slot::FollowsLaneMarkers()) {
            if (const auto* marker = touched.Get<typename Side::RobotController>())
                slot->CheckForChange(marker->Stete);
        }
    }
    if constexpr (Side::HasStones) {
        using PowerUps = typename Side::PowerUpController;
        if (touched.CompareTag("Stones") && !PowerUps::ColliderStones) {
            PowerUps::ColliderStones = true;
            if (handler.powerUpController) handler.powerUpController->OnColliderEnterStones();
        }
    }
}

template <class Side, class Handler>
void TrackMarkContactEnds([[maybe_unused]] Handler& handler, [[maybe_unused]] const eng::Object& touched) {
    if constexpr (Side::HasStones) {
        using PowerUps = typename Side::PowerUpController;
        if (touched.CompareTag("Stones")) {
            PowerUps::ColliderStones = false;
            if (handler.powerUpController) handler.powerUpController->OnColliderExitStones();
        }
    }
}

}  // namespace swapline
