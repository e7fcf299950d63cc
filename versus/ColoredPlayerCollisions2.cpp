/*
 * Instantiates the special runners' collision code for the player's side, once, and fails the
 * build if the class name differs from PlayerSide's.
 */
#include "versus/ColoredPlayerCollisions2.h"

#include "run/PlayerCollisions.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerMovement2.h"
#include "versus/PowerUpController.h"
#include "versus/RobotController.h"

namespace swapline {

static_assert(ColoredPlayerCollisions2::StaticClassName == PlayerSide::Names::ColoredPlayerCollisions);
template class ColoredPlayerCollisionsOf<PlayerSide>;

}  // namespace swapline
