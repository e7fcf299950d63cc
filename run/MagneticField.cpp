/*
 * Holds the single run's instantiation of the magnet rule, declared extern in the header.
 */
#include "run/MagneticField.h"

#include "run/SceneManager.h"

namespace swapline {

static_assert(MagneticField::StaticClassName == SingleRunSide::Names::MagneticField);
template class MagneticFieldOf<SingleRunSide>;

}  // namespace swapline
