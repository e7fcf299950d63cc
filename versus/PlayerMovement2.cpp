/*
 * Instantiates the shared pair movement for PlayerSide and checks the class name at build time.
 */
#include "versus/PlayerMovement2.h"

#include "versus/SceneManager2.h"

namespace swapline {

static_assert(PlayerMovement2::StaticClassName == PlayerSide::Names::PlayerMovement);
template class PlayerMovementOf<PlayerSide>;

}  // namespace swapline
