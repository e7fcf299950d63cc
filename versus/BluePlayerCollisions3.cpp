/*
 * Holds the computer side's single explicit instantiation of the runner collisions, after a
 * compile-time check that the class name matches BotSide's.
 */
#include "versus/BluePlayerCollisions3.h"

#include "run/PlayerCollisions.h"
#include "versus/PlayerCollisions3.h"
#include "versus/PlayerMovement3.h"
#include "versus/PowerUpController.h"
#include "versus/RobotController.h"

namespace swapline {

static_assert(BluePlayerCollisions3::StaticClassName == BotSide::Names::BluePlayerCollisions);
template class RunnerCollisionsOf<BotSide, false>;

}  // namespace swapline
