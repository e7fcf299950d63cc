#pragma once
#include "run/RedPlayerCollisions.h"
#include "versus/VersusRunnerCollisions.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class RunnerCollisionsOf<PlayerSide, true>;

// The player's red runners (scene "Level 2"): a lane marker and stones come before the cubes
// and lines (TrackMarkContact), and the end of a stones contact is reported.
class RedPlayerCollisions2 final : public VersusRunnerCollisionsOf<PlayerSide, true> {
    ENG_COMPONENT(RedPlayerCollisions2)
};

}  // namespace swapline
