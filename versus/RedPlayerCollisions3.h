#pragma once
#include "run/RedPlayerCollisions.h"
#include "versus/VersusRunnerCollisions.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class RunnerCollisionsOf<BotSide, true>;

// The computer's red runners (scene "Level 2"): a lane marker and stones come before the cubes
// and lines (TrackMarkContact), and the end of a stones contact is reported.
class RedPlayerCollisions3 final : public VersusRunnerCollisionsOf<BotSide, true> {
    ENG_COMPONENT(RedPlayerCollisions3)
};

}  // namespace swapline
