#include "versus/PlayerCollisions3.h"

#include "versus/Activations3.h"
#include "versus/CameraController3.h"
#include "versus/PlayerMovement3.h"
#include "versus/RobotController.h"
#include "versus/SceneManager3.h"
#include "versus/Spawner3.h"

namespace swapline {

static_assert(PlayerCollisions3::StaticClassName == BotSide::Names::PlayerCollisions);
template class PlayerCollisionsOf<BotSide>;

void PlayerCollisions3::Awake() {
    PlayerCollisionsOf::Awake();
    if (Controller) playerMovement3 = Controller->Get<BotSide::PlayerMovement>();
}

void PlayerCollisions3::CheckForChange(std::string_view state) {
    if (CheckState(state) && playerMovement3) playerMovement3->Change();
}

bool PlayerCollisions3::CheckState(std::string_view state) {
    NeedChange = false;
    NeedChange = RobotController::NeedsChange(BotSide::PlayerMovement::State.Get(), state);
    return NeedChange;
}

}  // namespace swapline
