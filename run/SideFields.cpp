#include "run/SideFields.h"

namespace swapline {

// The sides' fields register in this order.
template <>
SideFields<SingleRunSide> SideFields<SingleRunSide>::Instance{};

}  // namespace swapline
