/*
 * Fills in the computer's steps of the versus ending and instantiates its shared flow; its win
 * changes only the display and saves nothing.
 */
#include "versus/SceneManager3.h"

#include "versus/Activations3.h"
#include "versus/CameraController3.h"
#include "versus/PlayerAnimations3.h"
#include "versus/PlayerMovement3.h"
#include "versus/SceneManager2.h"
#include "versus/Spawner3.h"

namespace swapline {

static_assert(SceneManager3::StaticClassName == BotSide::Names::SceneManager);
template class SceneManagerOf<BotSide>;
template class VersusSceneManagerOf<BotSide>;

// Needs the full SceneManager2 for the conversion to its base.
VersusSceneManagerOf<PlayerSide>* SceneManager3::Rival() { return sceneManager2; }

void SceneManager3::DeclareWin() {
    SetTitle(WinTitle);
    if (playerAnimations) playerAnimations->IdleAnimation();
    Show(WinCircle, true);
}

}  // namespace swapline
