#pragma once
// What a slot's red or blue runner does on touching a cube or a line: the one rule behind a side's
// RedPlayerCollisions and BluePlayerCollisions, which mirror each other colour for colour.
//
// The tags are tested in the order: the other colour's line, the own line, the own cube, the other
// colour's cube, reading the tag afresh for each test, so a line retagged "Passed" here meets no
// later test (and no later runner). Any other tag does nothing.

#include <string_view>

#include "platform/Object.h"
#include "run/Side.h"

namespace swapline {

template <class Side>
void PlainRunnerContact(typename Side::PlayerCollisions& slot, typename Side::PlayerCollisions* otherSlot,
                        eng::Object& touched, bool runnerIsRed);

// ---- the rule ----------------------------------------------------------------------------------

template <class Side>
void PlainRunnerContact(typename Side::PlayerCollisions& slot, typename Side::PlayerCollisions* otherSlot,
                        eng::Object& touched, bool runnerIsRed) {
    const std::string_view ownLine = runnerIsRed ? "Red Line" : "Blue Line";
    const std::string_view otherLine = runnerIsRed ? "Blue Line" : "Red Line";
    const std::string_view ownCube = runnerIsRed ? "Red Cube" : "Blue Cube";
    const std::string_view otherCube = runnerIsRed ? "Blue Cube" : "Red Cube";
    const auto clearBothSlots = [&] {
        slot.ResetHitStatus();
        if (otherSlot) otherSlot->ResetHitStatus();
    };

    // The other colour's line turns this runner into that colour.
    if (touched.CompareTag(otherLine)) {
        if (Side::PlayerCollisions::IsBlinking) slot.RedPlayerIsActive = !runnerIsRed;
        clearBothSlots();
        slot.ChangePlayerColor(!runnerIsRed);
        touched.SetTag("Passed");
    }
    if (touched.CompareTag(ownLine)) clearBothSlots();
    if (touched.CompareTag(ownCube)) {
        slot.ResetHitStatus();
        slot.TrueCollision(touched);
    }
    if (touched.CompareTag(otherCube)) slot.WrongColorCube(touched, runnerIsRed);
}

extern template void PlainRunnerContact<SingleRunSide>(PlayerCollisions& slot, PlayerCollisions* otherSlot,
                                                       eng::Object& touched, bool runnerIsRed);

}  // namespace swapline
