/*
 * Supplies the player's steps of the versus ending: the win screen, and a save whose outcome
 * decides what the texts show. A loss skips the payout but still goes through the save.
 */
#include "versus/SceneManager2.h"

#include <string>

#include "run/HeldUpgrades.h"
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
// The header declares both templates extern, so without these instantiations their members would
// be missing at link time.
template class SceneManagerOf<PlayerSide>;
template class VersusSceneManagerOf<PlayerSide>;

// Converting to the base pointer needs SceneManager3 complete; the header only forward-declares
// it.
VersusSceneManagerOf<BotSide>* SceneManager2::Rival() { return sceneManager3; }

void SceneManager2::DeclareWin() {
    SetTitle(WinTitle);
    if (playerAnimations) playerAnimations->IdleAnimation();
    Show(WinCircle, true);
}

void SceneManager2::AfterEnding() {
    PrefsStore& prefs = Prefs();
    PrefsStore::Transaction write = prefs.Begin();
    if (!prefs.HasKey(keys::WinNum)) write.SetInt(keys::WinNum, 0);
    if (DeclaredWin()) {
        write.SetInt(keys::TotalCoins, SaturatingAdd(prefs.GetInt(keys::TotalCoins), RewardedCoinNum));
        write.SetInt(keys::WinNum, SaturatingAdd(prefs.GetInt(keys::WinNum), 1));
    }
    // Comes after every SetInt, so the values set above go into the same write.
    const bool saved = HeldUpgrades<PlayerSide>::Commit(write);
    // The reward shows only once it is kept; refused, the line says so in its place.
    if (DeclaredWin() && saved) {
        if (RewardedCoinNumTxt) RewardedCoinNumTxt->Content = "x " + std::to_string(RewardedCoinNum.Get());
        Show(RewardedCoinGp, true);
    }
    if (!saved && SaveFailedText) {
        SaveFailedText->Content = NotSavedMessage;
        Show(&SaveFailedText->Owner(), true);
    }
    // Read after the commit: with 4 wins stored, a kept win shows "5 Win", a refused one "4 Win".
    if (WinNum) WinNum->Content = std::to_string(prefs.GetInt(keys::WinNum)) + " Win";
}

}  // namespace swapline
