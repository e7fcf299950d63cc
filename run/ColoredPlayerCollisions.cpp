/*
 * Instantiates the special runners' handler after including PlayerCollisions.h, whose slot its
 * trigger code calls.
 */
#include "run/ColoredPlayerCollisions.h"

#include "run/PlayerCollisions.h"

namespace swapline {

static_assert(ColoredPlayerCollisions::StaticClassName == SingleRunSide::Names::ColoredPlayerCollisions);
template class ColoredPlayerCollisionsOf<SingleRunSide>;

}  // namespace swapline
