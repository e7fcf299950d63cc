/*
 * Instantiates the shared animation rules for BotSide, the definition that the header's extern
 * template relies on.
 */
#include "versus/PlayerAnimations3.h"

#include "versus/Activations3.h"
#include "versus/PlayerCollisions3.h"

namespace swapline {

static_assert(PlayerAnimations3::StaticClassName == BotSide::Names::PlayerAnimations);
template class PlayerAnimationsOf<BotSide>;

}  // namespace swapline
