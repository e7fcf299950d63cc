/*
 * Instantiates the shared pair movement for BotSide and checks the class name at build time.
 */
#include "versus/PlayerMovement3.h"

#include "versus/SceneManager3.h"

namespace swapline {

static_assert(PlayerMovement3::StaticClassName == BotSide::Names::PlayerMovement);
template class PlayerMovementOf<BotSide>;

}  // namespace swapline
