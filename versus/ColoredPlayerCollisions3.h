#pragma once
#include "run/ColoredPlayerCollisions.h"
#include "versus/TrackMarkContact.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class ColoredPlayerCollisionsOf<BotSide>;

// The computer's special runners (scene "Level 2"): stones are reported as they are touched and left.
class ColoredPlayerCollisions3 final : public ColoredPlayerCollisionsOf<BotSide> {
    ENG_COMPONENT(ColoredPlayerCollisions3)
};

}  // namespace swapline
