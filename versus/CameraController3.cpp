/*
 * Advances the computer's pair group every fixed step by its own motion plus the track's, and
 * routes speed presses through the player's side.
 */
#include "versus/CameraController3.h"

#include "versus/Activations2.h"
#include "versus/CameraController2.h"
#include "versus/PlayerMovement2.h"
#include "versus/Spawner2.h"

namespace swapline {

static_assert(CameraController3::StaticClassName == BotSide::Names::CameraController);
template class CameraControllerOf<BotSide>;

void CameraController3::FixedUpdate() {
    // Recomputes the track's step rather than reading a moved position, so neither controller's
    // FixedUpdate has to run first.
    GPPos.z += OwnStep() + CameraController2::TrackStep();
    Owner().SetPosition(GPPos);
}

void CameraController3::SpeedUp() { PressSpeed<PlayerSide>(FastSpeed.Get(), 1); }

void CameraController3::SpeedDown() { PressSpeed<PlayerSide>(SlowSpeed.Get(), 0); }

}  // namespace swapline
