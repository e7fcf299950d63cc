/*
 * Instantiates the contact rule once for the single run, matching the header's extern template
 * declaration.
 */
#include "run/PlainRunnerContact.h"

#include "run/PlayerCollisions.h"

namespace swapline {

template void PlainRunnerContact<SingleRunSide>(PlayerCollisions& slot, PlayerCollisions* otherSlot,
                                                eng::Object& touched, bool runnerIsRed);

}  // namespace swapline
