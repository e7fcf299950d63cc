/*
 * Instantiates the special runners' collision code for BotSide, once, and fails the build if the
 * two class names differ.
 */
#include "versus/ColoredPlayerCollisions3.h"

#include "run/PlayerCollisions.h"
#include "versus/PlayerCollisions3.h"
#include "versus/PlayerMovement3.h"
#include "versus/PowerUpController.h"
#include "versus/RobotController.h"

namespace swapline {

static_assert(ColoredPlayerCollisions3::StaticClassName == BotSide::Names::ColoredPlayerCollisions);
template class ColoredPlayerCollisionsOf<BotSide>;

}  // namespace swapline
