/*
 * Fills in the player's steps of the versus ending, keeping coins and wins in the saved
 * preferences, and instantiates the side's shared flow.
 */
#include "versus/SceneManager2.h"

#include <string>

#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "save/SaturatingAdd.h"
#include "versus/Activations2.h"
#include "versus/CameraController2.h"
#include "versus/PlayerAnimations2.h"
#include "versus/PlayerMovement2.h"
#include "versus/SceneManager3.h"
#include "versus/Spawner2.h"

namespace swapline {

static_assert(SceneManager2::StaticClassName == PlayerSide::Names::SceneManager);
template class SceneManagerOf<PlayerSide>;
template class VersusSceneManagerOf<PlayerSide>;

// Defined here because the conversion to the base needs the full SceneManager3, which the header
// only forward-declares.
VersusSceneManagerOf<BotSide>* SceneManager2::Rival() { return sceneManager3; }

void SceneManager2::BeforeEnding() {
    // The win count exists from the first versus ending on.
    if (!Prefs().HasKey(keys::WinNum)) Prefs().SetInt(keys::WinNum, 0);
}

// Each call adds the reward and one win to the saved totals, so it must run once per win.
void SceneManager2::DeclareWin() {
    SetTitle(WinTitle);
    if (RewardedCoinNumTxt) RewardedCoinNumTxt->Content = "x " + std::to_string(RewardedCoinNum.Get());
    Prefs().SetInt(keys::TotalCoins, SaturatingAdd(Prefs().GetInt(keys::TotalCoins), RewardedCoinNum));
    if (playerAnimations) playerAnimations->IdleAnimation();
    Show(RewardedCoinGp, true);
    Show(WinCircle, true);
    Prefs().SetInt(keys::WinNum, SaturatingAdd(Prefs().GetInt(keys::WinNum), 1));
}

// Reads the saved count, so a player without a win sees "0 Win".
void SceneManager2::AfterEnding() {
    if (WinNum) WinNum->Content = std::to_string(Prefs().GetInt(keys::WinNum)) + " Win";
}

}  // namespace swapline
