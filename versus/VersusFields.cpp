#include "versus/VersusFields.h"

namespace swapline {

// The sides' fields register in this order.
template <>
SideFields<PlayerSide> SideFields<PlayerSide>::Instance{};
template <>
SideFields<BotSide> SideFields<BotSide>::Instance{};

}  // namespace swapline
