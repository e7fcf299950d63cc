#include "run/BluePlayerCollisions.h"

#include "run/PlayerCollisions.h"

namespace swapline {

static_assert(BluePlayerCollisions::StaticClassName == SingleRunSide::Names::BluePlayerCollisions);
template class BluePlayerCollisionsOf<SingleRunSide>;

}  // namespace swapline
