#pragma once
#include "run/BluePlayerCollisions.h"
#include "versus/VersusRunnerCollisions.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class RunnerCollisionsOf<BotSide, false>;

// The computer's blue runners (scene "Level 2"): a lane marker and stones come before the cubes
// and lines (TrackMarkContact), and the end of a stones contact is reported.
class BluePlayerCollisions3 final : public VersusRunnerCollisionsOf<BotSide, false> {
    ENG_COMPONENT(BluePlayerCollisions3)
};

}  // namespace swapline
