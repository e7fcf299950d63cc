#include "run/PlainRunnerContact.h"

#include <string_view>

#include "platform/Object.h"
#include "run/PlayerCollisions.h"

namespace swapline {

void PlainRunnerContact(PlayerCollisions& slot, PlayerCollisions* otherSlot, eng::Object& touched,
                        bool runnerIsRed) {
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
        if (PlayerCollisions::IsBlinking) slot.RedPlayerIsActive = !runnerIsRed;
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

}  // namespace swapline
