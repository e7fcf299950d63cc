/*
 * Instantiates the single run's blue handler once here, matching the extern declaration in its
 * header.
 */
#include "run/BluePlayerCollisions.h"

#include "run/PlayerCollisions.h"

namespace swapline {

static_assert(BluePlayerCollisions::StaticClassName == SingleRunSide::Names::BluePlayerCollisions);
template class RunnerCollisionsOf<SingleRunSide, false>;

}  // namespace swapline
