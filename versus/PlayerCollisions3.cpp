/*
 * Instantiates the computer side's slot rules, which the header declares extern, and checks at
 * compile time that BotSide names the class correctly.
 */
#include "versus/PlayerCollisions3.h"

#include "run/PlayerCollisions.inl"
#include "versus/Activations3.h"
#include "versus/CubeAdderController.h"
#include "versus/PlayerMovement3.h"
#include "versus/RobotController.h"
#include "versus/SceneManager3.h"
#include "versus/Spawner3.h"

namespace swapline {

static_assert(PlayerCollisions3::StaticClassName == BotSide::Names::PlayerCollisions);
template class PlayerCollisionsOf<BotSide>;
template class VersusPlayerCollisionsOf<BotSide>;

}  // namespace swapline
