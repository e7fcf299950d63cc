#include "versus/Activations3.h"

#include <string>

#include "platform/StateWriter.h"
#include "save/HardshipChoice.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "versus/Activations2.h"
#include "versus/CameraController3.h"
#include "versus/PlayerAnimations3.h"
#include "versus/PlayerCollisions3.h"
#include "versus/SceneManager2.h"
#include "versus/SceneManager3.h"
#include "versus/Spawner3.h"

namespace swapline {

static_assert(Activations3::StaticClassName == BotSide::Names::Activations);
template class ActivationsOf<BotSide>;

namespace {

// What each hardship level sets: whether the computer's gauge runs, its highest ratio (0: left as
// it is; "Hard" takes the player's own upgrade) and the diamonds a win pays.
struct HardshipLevel {
    std::string_view Name;
    bool FastRun;
    int ScoreRatioMax;
    bool RatioFromUpgrade;
    int RewardedCoinNum;
};
constexpr HardshipLevel HardshipLevels[] = {
    {"Easy", false, 0, false, 200},
    {"Medium", true, 2, false, 300},
    {"Hard", true, 0, true, 500},
};

}  // namespace

void Activations3::Awake() {
    ActivationsOf::Awake();
    // Nothing but the hardship level sets the ceiling.
    ScoreRatio_Max = 0;
}

void Activations3::Start() {
    ScoreRatio2 = 1;
    SetHardshipLevel();
    BotSliderFillAmount = 0;
    ScoreRatio_Max2 = ScoreRatio_Max;
    IsSpeedingUp = false;
    IsInFastRun = false;
    // The computer's icons show the player's own saved extra hearts and shields, which both spend.
    InstantiateExtraHearts();
    SetHearts();
    InstantiateShields();
    SetShields();
}

void Activations3::SetHardshipLevel() {
    // The level the menu handed over, else the saved one.
    const std::string level = HardshipChoice::Take();
    for (const HardshipLevel& entry : HardshipLevels) {
        if (level != entry.Name) continue;
        Spawner3::FastRun = entry.FastRun;
        if (entry.RatioFromUpgrade)
            ScoreRatio_Max = Prefs().GetInt(keys::SpeedUpMaxNum);
        else if (entry.ScoreRatioMax > 0)
            ScoreRatio_Max = entry.ScoreRatioMax;
        SceneManager2::RewardedCoinNum = entry.RewardedCoinNum;
        return;
    }
}

void Activations3::BotFillSpeedSlider() {
    CameraController3::speed = CameraController3::FastSpeed.Get();
    StartSequence(HidenBotFillSpeedSlider());
}

eng::Sequence Activations3::HidenBotFillSpeedSlider() {
    // One tick every 0.1 s; the loop is the next tick starting at once.
    while (true) {
        IsSpeedingUp = true;
        BotSliderFillAmount += FillStep2;
        co_await eng::Wait(0.1f);
        // The player's rise rule: in float, four rises bring FillStep2 to just below 0.001.
        if (BotSliderFillAmount >= 1.0f && FillStep2 > 0.001f && ScoreRatio2 < ScoreRatio_Max2) {
            ScoreRatio2 += 1;
            FillStep2 -= 0.001f;
            if (ScoreRatio2 < ScoreRatio_Max2) BotSliderFillAmount = 0;
            SetPlusTexts();
            if (SoundAudio) SoundAudio->PlayOneShot(IncreaseScoreRatio);
            SetPlusColors();
        }
        // The maximum, the end of the computer's run and the end of the race stop it.
        if (!(FillStep2 > 0) || SceneManager3::IsGameover || SceneManager3::EndedForGood() ||
            ScoreRatio2 >= ScoreRatio_Max2)
            co_return;
    }
}

void Activations3::WriteState(eng::StateWriter& out) const {
    ActivationsOf::WriteState(out);
    out.Field("BotSliderFillAmount", BotSliderFillAmount);
    out.Field("FillStep2", FillStep2);
    out.Field("ScoreRatio_Max2", ScoreRatio_Max2);
}

}  // namespace swapline
