/*
 * Emits the single run's group code, which the header's extern template leaves to one place.
 */
#include "run/LineGroups.h"

#include "run/MagneticField.h"
#include "run/SceneManager.h"

namespace swapline {

static_assert(LineGroups::StaticClassName == SingleRunSide::Names::LineGroups);
template class LineGroupsOf<SingleRunSide>;

}  // namespace swapline
