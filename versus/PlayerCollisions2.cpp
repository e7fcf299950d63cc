#include "versus/PlayerCollisions2.h"

#include "versus/Activations2.h"
#include "versus/CameraController2.h"
#include "versus/PlayerMovement2.h"
#include "versus/RobotController.h"
#include "versus/SceneManager2.h"
#include "versus/Spawner2.h"

namespace swapline {

static_assert(PlayerCollisions2::StaticClassName == PlayerSide::Names::PlayerCollisions);
template class PlayerCollisionsOf<PlayerSide>;

void PlayerCollisions2::Awake() {
    PlayerCollisionsOf::Awake();
    if (Controller) playerMovement2 = Controller->Get<PlayerSide::PlayerMovement>();
}

void PlayerCollisions2::CheckForChange(std::string_view state) {
    if (CheckState(state) && playerMovement2) playerMovement2->Change();
}

bool PlayerCollisions2::CheckState(std::string_view state) {
    NeedChange = false;
    NeedChange = RobotController::NeedsChange(PlayerSide::PlayerMovement::State.Get(), state);
    return NeedChange;
}

}  // namespace swapline
