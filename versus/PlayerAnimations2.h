#pragma once
#include "run/PlayerAnimations.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class PlayerAnimationsOf<PlayerSide>;

// The runner animations of the player's pair (scene "Level 2").
class PlayerAnimations2 final : public PlayerAnimationsOf<PlayerSide> {
    ENG_COMPONENT(PlayerAnimations2)
};

}  // namespace swapline
