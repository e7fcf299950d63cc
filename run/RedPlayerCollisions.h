#pragma once
// Trigger handler of a slot's red runner model. It tests the touched object's tag against
// "Blue Line", "Red Line", "Red Cube", "Blue Cube" in this order, reading the tag afresh for each
// test, so a line it retags "Passed" meets no later test (and no later runner). The marks of a
// versus track come first (Side::TrackMarks).
// RunnerCollisionsOf<Side, true> is the handler of every side; RedPlayerCollisions is the single run's.

#include "run/RunnerCollisions.h"

namespace swapline {

extern template class RunnerCollisionsOf<SingleRunSide, true>;

// The single run's red runners (scene "Level 1").
class RedPlayerCollisions final : public RunnerCollisionsOf<SingleRunSide, true> {
    ENG_COMPONENT(RedPlayerCollisions)
};

}  // namespace swapline
