#pragma once
// A slot of the computer's pair (scene "Level 2"): both versus sides' slot rules
// (VersusPlayerCollisionsOf), with the computer's differences: its milestones start its special runners by themselves, as in the
// single run but without the easy cubes and the colour bar; the orange one leaves the scene's light
// alone; the ratio labels split at x 5, the middle of its track; and it always obeys the lane
// markers, which is how it steers. Its shields and extra hearts are the player's saved ones.

#include <string_view>

#include "versus/VersusFields.h"
#include "versus/VersusPlayerCollisions.h"

namespace swapline {

extern template class PlayerCollisionsOf<BotSide>;
extern template class VersusPlayerCollisionsOf<BotSide>;

class PlayerCollisions3 final : public VersusPlayerCollisionsOf<BotSide> {
    ENG_COMPONENT(PlayerCollisions3)
public:
    static constexpr float LeftLabelBelowX = 5;
    static constexpr std::string_view RatioLabelState = "Plus Text GameObj Animation";

    // Hooks of the slot rules.
    // The computer's orange milestone darkens nothing: the scene's light is the player's.
    void SetEnvironmentForOrange() {}
};

}  // namespace swapline
