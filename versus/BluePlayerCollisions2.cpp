/*
 * Checks at compile time that the class carries the name its side expects, and provides the
 * template instantiation declared extern in the header.
 */
#include "versus/BluePlayerCollisions2.h"

#include "run/PlayerCollisions.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerMovement2.h"
#include "versus/PowerUpController.h"
#include "versus/RobotController.h"

namespace swapline {

static_assert(BluePlayerCollisions2::StaticClassName == PlayerSide::Names::BluePlayerCollisions);
template class RunnerCollisionsOf<PlayerSide, false>;

}  // namespace swapline
