#pragma once
// A lane marker on a versus track: a trigger tagged "ChangeController" whose Stete names the colour
// order that the cubes ahead of it need, left slot first: "R" red, "B" blue, "N" either, one space
// between ("B R", "R N", ...). A pair that obeys markers (the computer's always, the player's during
// the auto-run) swaps when its own order does not fit.
//
// What it must guarantee (the fit table): a pair in "R B" swaps for "B R", "B N" and "N R"; a pair
// in "B R" swaps for "R B", "R N" and "N B"; every other pairing, including "N N" and any text that
// is not two words, leaves the pair as it is.

#include <string>
#include <string_view>

#include "platform/Component.h"

namespace swapline {

class RobotController final : public eng::Component {
    ENG_COMPONENT(RobotController)
public:
    static constexpr std::string_view Tag = "ChangeController";

    std::string Stete = "N N";

    // Whether a pair whose colour order is `present` must swap to fit `wanted`.
    static bool NeedsChange(std::string_view present, std::string_view wanted);
    // The order with red and blue exchanged in both words ("R N" becomes "B N"): what a marker
    // wants once the cubes it announces have changed colour.
    static std::string SwappedColours(std::string_view stete);
};

}  // namespace swapline
