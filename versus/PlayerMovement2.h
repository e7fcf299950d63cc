#pragma once
// The player's pair in the versus run (scene "Level 2"): at x -4.5 and -1.5, swapped by taps as in
// the single run, except while the auto-run steers it; every swap exchanges the words of State.

#include "run/PlayerMovement.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class PlayerMovementOf<PlayerSide>;

class PlayerMovement2 final : public PlayerMovementOf<PlayerSide> {
    ENG_COMPONENT(PlayerMovement2)
public:
    // The swap; the lane markers call it during the auto-run.
    void Change() { Swap(); }
};

}  // namespace swapline
