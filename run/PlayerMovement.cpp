/*
 * Holds the one explicit instantiation of the single run's swap rule.
 */
#include "run/PlayerMovement.h"

#include "run/SceneManager.h"

namespace swapline {

static_assert(PlayerMovement::StaticClassName == SingleRunSide::Names::PlayerMovement);
template class PlayerMovementOf<SingleRunSide>;

}  // namespace swapline
