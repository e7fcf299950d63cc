/*
 * Holds the single instantiation of the computer's red-runner contacts that the header declares
 * extern, with its class name checked at compile time.
 */
#include "versus/RedPlayerCollisions3.h"

#include "run/PlayerCollisions.h"
#include "versus/PlayerCollisions3.h"
#include "versus/PlayerMovement3.h"
#include "versus/PowerUpController.h"
#include "versus/RobotController.h"

namespace swapline {

static_assert(RedPlayerCollisions3::StaticClassName == BotSide::Names::RedPlayerCollisions);
template class RunnerCollisionsOf<BotSide, true>;

}  // namespace swapline
