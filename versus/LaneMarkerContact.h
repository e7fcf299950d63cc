#pragma once
// What a versus side's red or blue runner does on touching a lane marker, before the tests every
// side's runners make (PlainRunnerContact): the computer's pair always obeys the marker, the
// player's only while the auto-run steers it. Obeying is the slot's CheckForChange with the
// marker's Stete.

#include "platform/Object.h"
#include "versus/RobotController.h"

namespace swapline {

template <class Side>
void LaneMarkerContact(typename Side::PlayerCollisions& slot, eng::Object& touched) {
    if (!touched.CompareTag(RobotController::Tag)) return;
    if constexpr (Side::HasAutoRun)
        if (!Side::PlayerMovement::IsOnAutoRun) return;
    if (const RobotController* marker = touched.Get<RobotController>()) slot.CheckForChange(marker->Stete);
}

}  // namespace swapline
