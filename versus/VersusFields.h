#pragma once
// The class-wide fields of both versus sides (see run/SideFields.h): the player's side first, then
// the computer's, so the state dump lists them side by side in that order.

#include "run/SideFields.h"
#include "versus/Side.h"

namespace swapline {

template <>
SideFields<PlayerSide> SideFields<PlayerSide>::Instance;
template <>
SideFields<BotSide> SideFields<BotSide>::Instance;

}  // namespace swapline
