/*
 * Holds the single instantiation of the player's red-runner contacts that the header declares
 * extern, with its class name checked at compile time.
 */
#include "versus/RedPlayerCollisions2.h"

#include "run/PlayerCollisions.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerMovement2.h"
#include "versus/PowerUpController.h"
#include "versus/RobotController.h"

namespace swapline {

static_assert(RedPlayerCollisions2::StaticClassName == PlayerSide::Names::RedPlayerCollisions);
template class RunnerCollisionsOf<PlayerSide, true>;

}  // namespace swapline
