#pragma once
// A slot of the computer's pair (scene "Level 2"). Each slot keeps its own milestone flags, as in the single
// run. The lane markers swap the pair through CheckForChange.

#include <string_view>

#include "run/PlayerCollisions.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class PlayerCollisionsOf<BotSide>;

class PlayerCollisions3 final : public PlayerCollisionsOf<BotSide> {
    ENG_COMPONENT(PlayerCollisions3)
public:
    // Owned here (SideFields): extra cubes the side has added in this run.
    static constexpr auto& ExtraCubeCounter = SideFields<BotSide>::Instance.PlayerCollisions.ExtraCubeCounter;

    // Looked up on Controller when the slot wakes.
    BotSide::PlayerMovement* playerMovement3 = nullptr;

    // The result of the last CheckState.
    bool NeedChange = false;

    void Awake() override;

    // Swaps the side's pair when its colour order does not fit `state` (a lane marker's Stete).
    void CheckForChange(std::string_view state);

private:
    bool CheckState(std::string_view state);
};

}  // namespace swapline
