/*
 * Holds the one CollectorOf<SingleRunSide> instantiation that the header declares extern.
 */
#include "run/Collector.h"

namespace swapline {

static_assert(Collector::StaticClassName == SingleRunSide::Names::Collector);
template class CollectorOf<SingleRunSide>;

}  // namespace swapline
