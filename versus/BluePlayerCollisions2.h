#pragma once
#include "run/BluePlayerCollisions.h"
#include "versus/VersusRunnerCollisions.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class RunnerCollisionsOf<PlayerSide, false>;

// The player's blue runners (scene "Level 2"): a lane marker and stones come before the cubes
// and lines (TrackMarkContact), and the end of a stones contact is reported.
class BluePlayerCollisions2 final : public VersusRunnerCollisionsOf<PlayerSide, false> {
    ENG_COMPONENT(BluePlayerCollisions2)
};

}  // namespace swapline
