#include "versus/Activations3.h"

#include <string>

#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "versus/CameraController3.h"
#include "versus/PlayerAnimations3.h"
#include "versus/PlayerCollisions3.h"
#include "versus/SceneManager2.h"
#include "versus/SceneManager3.h"
#include "versus/Spawner3.h"

namespace swapline {

static_assert(Activations3::StaticClassName == BotSide::Names::Activations);
template class ActivationsOf<BotSide>;

void Activations3::Start() {
    // The hardship level's bound on the ratio is set before the gauge takes its copy of it.
    ScoreRatio_Max = 0;
    ActivationsOf::Start();
    SetHardshipLevel();
    BotSliderFillAmount = 0;
    ScoreRatio_Max2 = ScoreRatio_Max;
    SetHearts();
}

void Activations3::SetHardshipLevel() {
    const std::string level = Prefs().GetString(keys::HardshipLevel);
    if (level == "Easy") {
        Spawner3::FastRun = false;
        ScoreRatio_Max = 0;
        SceneManager2::RewardedCoinNum = 200;
    } else if (level == "Medium") {
        Spawner3::FastRun = true;
        ScoreRatio_Max = 2;
        SceneManager2::RewardedCoinNum = 300;
    } else if (level == "Hard") {
        Spawner3::FastRun = true;
        ScoreRatio_Max = Prefs().GetInt(keys::SpeedUpMaxNum);
        SceneManager2::RewardedCoinNum = 500;
    } else {
        // Any other text leaves what an earlier versus run set.
        ScoreRatio_Max = 0;
    }
}

void Activations3::BotFillSpeedSlider() {
    CameraController3::speed = CameraController3::FastSpeed.Get();
    IsSpeedingUp = true;
}

}  // namespace swapline
