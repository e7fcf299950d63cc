/*
 * Instantiates the single run's animation rules once, where the side's types are complete.
 */
#include "run/PlayerAnimations.h"

#include "run/Activations.h"
#include "run/PlayerCollisions.h"

namespace swapline {

static_assert(PlayerAnimations::StaticClassName == SingleRunSide::Names::PlayerAnimations);
template class PlayerAnimationsOf<SingleRunSide>;

}  // namespace swapline
