#pragma once
// Trigger handler of a slot's blue runner model: the mirror of RedPlayerCollisions. Its tests run
// "Red Line", "Blue Line", "Blue Cube", "Red Cube", each reading the tag afresh; the marks of a
// versus track come first (Side::TrackMarks).
// RunnerCollisionsOf<Side, false> is the handler of every side; BluePlayerCollisions is the single run's.

#include "run/RunnerCollisions.h"

namespace swapline {

extern template class RunnerCollisionsOf<SingleRunSide, false>;

// The single run's blue runners (scene "Level 1").
class BluePlayerCollisions final : public RunnerCollisionsOf<SingleRunSide, false> {
    ENG_COMPONENT(BluePlayerCollisions)
};

}  // namespace swapline
