#pragma once
// The computer's pair in the versus run (scene "Level 2"): at x 3.5 and 6.5, with no input at all;
// only the lane markers of its track swap it (PlayerCollisions3.CheckForChange). Its TouchIndex and
// CanMove are kept like the player's, and nothing of its own reads them.

#include "run/PlayerMovement.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class PlayerMovementOf<BotSide>;

class PlayerMovement3 final : public PlayerMovementOf<BotSide> {
    ENG_COMPONENT(PlayerMovement3)
public:
    // No touch swaps the computer's pair.
    void Update() override {}

    // The swap, called by the lane markers.
    void Change() { Swap(); }
};

}  // namespace swapline
