#include "run/OrangeFight.h"

#include <algorithm>

#include "platform/Object.h"
#include "platform/ui/Image.h"
#include "run/Activations.h"
#include "run/CameraController.h"
#include "run/PlayerAnimations.h"
#include "run/SceneManager.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

void OrangeFight::Awake() {
    sceneManager = GetComponent<SceneManager>();
    activations = GetComponent<Activations>();
    playerAnimations = GetComponent<PlayerAnimations>();
}

void OrangeFight::Start() {
    OrangeVideoAddsNum = 1;
    FightCubeNum = 13;
    const int electricity = Prefs().GetInt(keys::ElectricityNum);
    FireNum = 2 * electricity;
    // A store without the upgrade key (a run started without the menu) gives no fires; the energy
    // step then has nothing to divide.
    EnergyStep = electricity > 0 ? 1.0f / static_cast<float>(electricity) : 0.0f;
    ActiveTrees = true;
    Once = true;
}

eng::Sequence OrangeFight::Wait() {
    // 1. From here on a continue needs the two-video zone.
    if (!Prefs().HasKey(keys::NeedPowerHelp)) Prefs().SetInt(keys::NeedPowerHelp, 1);
    SceneManager::AdsVideoZoneIdNum = 2;
    co_await eng::Wait(0.5f);
    // 2. The track stops and the pair waits for the fight.
    CameraController::speed = 0.0f;
    if (playerAnimations) playerAnimations->IdleAnimation();
    co_await eng::Wait(2);
}

void OrangeFight::IncreaseFireAfterDie() {
    FireNum += 2;
    float lower = 1;
    for (eng::Image* bar : EnergyBar)
        if (bar) lower = std::min(lower, bar->FillAmount());
    const float fill = std::min(lower + EnergyStep, 1.0f);
    for (eng::Image* bar : EnergyBar)
        if (bar) bar->SetFillAmount(fill);
    Once = true;
}

}  // namespace swapline
