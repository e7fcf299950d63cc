#pragma once
#include "run/PlayerAnimations.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class PlayerAnimationsOf<BotSide>;

// The runner animations of the computer's pair (scene "Level 2").
class PlayerAnimations3 final : public PlayerAnimationsOf<BotSide> {
    ENG_COMPONENT(PlayerAnimations3)
};

}  // namespace swapline
