/*
 * Instantiates the shared animation rules for PlayerSide, the definition that the header's extern
 * template relies on.
 */
#include "versus/PlayerAnimations2.h"

#include "versus/Activations2.h"
#include "versus/PlayerCollisions2.h"

namespace swapline {

static_assert(PlayerAnimations2::StaticClassName == PlayerSide::Names::PlayerAnimations);
template class PlayerAnimationsOf<PlayerSide>;

}  // namespace swapline
