/*
 * Supplies the single run's red trigger handler, which the header declares extern.
 */
#include "run/RedPlayerCollisions.h"

#include "run/PlayerCollisions.h"

namespace swapline {

static_assert(RedPlayerCollisions::StaticClassName == SingleRunSide::Names::RedPlayerCollisions);
template class RunnerCollisionsOf<SingleRunSide, true>;

}  // namespace swapline
