#pragma once
#include "run/ColoredPlayerCollisions.h"
#include "versus/TrackMarkContact.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class ColoredPlayerCollisionsOf<PlayerSide>;

// The player's special runners (scene "Level 2"): stones are reported as they are touched and left.
class ColoredPlayerCollisions2 final : public ColoredPlayerCollisionsOf<PlayerSide> {
    ENG_COMPONENT(ColoredPlayerCollisions2)
};

}  // namespace swapline
