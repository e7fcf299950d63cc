#pragma once
// A slot of the player's pair (scene "Level 2"). The milestones of the purple, green and black runners share
// one set of flags for both slots (class-wide CanActivePurple, CanActiveBlack, CanActiveGreen). The lane
// markers swap the pair through CheckForChange.

#include <string_view>

#include "run/PlayerCollisions.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class PlayerCollisionsOf<PlayerSide>;

class PlayerCollisions2 final : public PlayerCollisionsOf<PlayerSide> {
    ENG_COMPONENT(PlayerCollisions2)
public:
    // Owned here (SideFields): extra cubes the side has added in this run.
    static constexpr auto& ExtraCubeCounter =
        SideFields<PlayerSide>::Instance.PlayerCollisions.ExtraCubeCounter;

    // Looked up on Controller when the slot wakes.
    PlayerSide::PlayerMovement* playerMovement2 = nullptr;

    // The result of the last CheckState.
    bool NeedChange = false;

    void Awake() override;

    // Swaps the side's pair when its colour order does not fit `state` (a lane marker's Stete).
    void CheckForChange(std::string_view state);

private:
    bool CheckState(std::string_view state);
};

}  // namespace swapline
