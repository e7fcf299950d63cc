#pragma once
// The red and blue runners' handlers of both versus sides: every side's handler (RunnerCollisionsOf)
// with the lane markers' entry point. A lane marker and stones come before the cubes and lines
// (TrackMarkContact.h), and the end of a stones contact is reported.

#include <string_view>

#include "run/RunnerCollisions.h"
#include "versus/TrackMarkContact.h"

namespace swapline {

template <class Side, bool RunnerIsRed>
class VersusRunnerCollisionsOf : public RunnerCollisionsOf<Side, RunnerIsRed> {
public:
    // Hands a lane marker's arrangement to the own slot, as a contact with the marker does.
    void PreCheckForChange(std::string_view state) {
        if (this->playerCollisions) this->playerCollisions->CheckForChange(state);
    }
};

}  // namespace swapline
