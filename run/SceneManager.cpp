#include "run/SceneManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "ads/RewardedVideoManager.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "run/Activations.h"
#include "run/CameraController.h"
#include "run/HeldUpgrades.h"
#include "run/OrangeFight.h"
#include "run/PlayerAnimations.h"
#include "run/PlayerMovement.h"
#include "run/Spawner.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "save/SaturatingAdd.h"

namespace swapline {

namespace {

// Best scores up to this open the run on the first help page.
constexpr int HelpUpToBestScore = 9;
constexpr int CoinStep = 10;

void ShowNumber(eng::Text* text, int value) {
    if (!text) return;
    text->Content = std::to_string(value);
    text->Owner().SetActive(true);
}

// The number a result text shows (they only ever hold plain decimal integers); 0 for anything else.
int ShownNumber(const eng::Text* text) {
    if (!text) return 0;
    int value = 0;
    const std::string& s = text->Content;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

}  // namespace

static_assert(SceneManager::StaticClassName == SingleRunSide::Names::SceneManager);
template class SceneManagerOf<SingleRunSide>;

// ---- run start ------------------------------------------------------------------------------------

void SceneManager::Awake() {
    SceneManagerOf::Awake();
    rewardedVideoManager = GetComponent<RewardedVideoManager>();
    orangeFight = GetComponent<OrangeFight>();
}

void SceneManager::OpenHelpPages() {
    // The first runs open on the help pages, with time stopped and single taps swapping nothing.
    if (!Prefs().HasKey(keys::BestScore) || Prefs().GetInt(keys::BestScore) <= HelpUpToBestScore) {
        eng::Time::SetTimeScale(0);
        Show(BGPanel, true);
        if (!HelpPanels.empty()) Show(HelpPanels.front(), true);
        SingleRunSide::PlayerMovement::TouchIndex = 1;
    }
}

void SceneManager::StartOwnState() {
    MainScoreLimitations = ScoreLimitations.Get();
    IsPlayingPayAnim = false;
    if (activations) activations->SetHearts();
}

// ---- the end of the hearts ------------------------------------------------------------------------

void SceneManager::Gameover() {
    // The best of the run is taken, and the countdown's flag keeps the speed button off the track.
    if (Score > MaxScore) MaxScore = Score.Get();
    SingleRunSide::Spawner::IsStartTime = true;
    // Hearts that ran out the ordinary way; a death in the orange fight has its own effects.
    if (Lifes + ExtraHearts() == 0) {
        StartSequence(ZoomCamera());
        if (playerAnimations) playerAnimations->HitAnimation();
    }
    // A video is fetched ahead of the offer.
    if (rewardedVideoManager) rewardedVideoManager->Request(AdsVideoZoneIdNum);
    StopMusicAndTrack();
    StartSequence(WaitToEnableCanvas());
    // The offer: by the run's best score before the fight, once per run after it began.
    bool offer = false;
    if (AdsVideoZoneIdNum == 1) {
        offer = MaxScore >= MainScoreLimitations[0];
    } else if (AdsVideoZoneIdNum == 2) {
        offer = OrangeFight::OrangeVideoAddsNum > 0;
        if (offer) OrangeFight::OrangeVideoAddsNum -= 1;
    }
    // Without an offer the results come at once.
    if (offer)
        StartSequence(DelayedShow(OfferPanel(), 3, true));
    else
        ShowResults();
}

void SceneManager::SayNotSaved(eng::Object* panel, std::string_view textName, bool refused,
                               NotSavedNotice& notice) {
    // The message fits the panel's width at this size.
    constexpr float NoticeFontSize = 50;
    if (notice.Line == nullptr) {
        if (!refused) return;  // nothing to give back
        eng::Object* line = panel != nullptr ? panel->FindChild(textName) : nullptr;
        notice.Line = line != nullptr ? line->Get<eng::Text>() : nullptr;
        if (notice.Line == nullptr) return;
        notice.Content = notice.Line->Content;
        notice.FontSize = notice.Line->FontSize;
    }
    if (refused) {
        notice.Line->Content = NotSavedMessage;
        notice.Line->FontSize = std::min(notice.FontSize, NoticeFontSize);
    } else {
        notice.Line->Content = notice.Content;
        notice.Line->FontSize = notice.FontSize;
    }
}

eng::Object* SceneManager::OfferPanel() const {
    return Prefs().GetInt(keys::TotalCoins) >= PayCoinStep ? PayCoinPanel : HaveNotCoin;
}

void SceneManager::ShowResults() {
    Show(GameoverPanel, true);
    // The best score and the payout are one write, with the spends of the run that the disk has not
    // kept yet; refused, none of it is kept and no gain is counted.
    PrefsStore::Transaction write = Prefs().Begin();
    SetBestScore(write);
    SetCoins(write);
    const bool saved = HeldUpgrades<SingleRunSide>::Commit(write);
    if (!saved) NewCoinNum = LastCoinNum;
    resultsRefused_ = !saved;
    SayNotSaved(GameoverPanel, ResultsNoticeText, !saved, resultsNotice_);
    StartSequence(SetStarsAndScores());
}

void SceneManager::SetBestScore(PrefsStore::Transaction& write) {
    LastBestScore = Prefs().HasKey(keys::BestScore) ? Prefs().GetInt(keys::BestScore) : 0;
    if (Prefs().GetInt(keys::BestScore) < MaxScore) write.SetInt(keys::BestScore, MaxScore);
}

void SceneManager::SetCoins(PrefsStore::Transaction& write) {
    LastCoinNum = Prefs().HasKey(keys::TotalCoins) ? Prefs().GetInt(keys::TotalCoins) : 0;
    const Limits& l = MainScoreLimitations;
    const int result = MaxScore;
    if (result >= l[3])
        Ratio = 0.5f;
    else if (result >= l[2])
        Ratio = 0.4f;
    else if (result >= l[1])
        Ratio = 0.3f;
    else
        Ratio = 0.0f;
    const int earned = static_cast<int>(Ratio * static_cast<float>(result));
    NewCoinNum = SaturatingAdd(LastCoinNum, earned);
    write.SetInt(keys::TotalCoins, NewCoinNum);
}

eng::Sequence SceneManager::SetStarsAndScores() {
    // The stars follow the run's best against the milestones in force at its start.
    co_await eng::Wait(2);
    const Limits& l = MainScoreLimitations;
    const int result = MaxScore;
    StarsNum = result < l[0] ? 0 : result < l[1] ? 1 : result < l[2] ? 2 : 3;
    // One star a second.
    for (int i = 0; i < StarsNum && static_cast<size_t>(i) < Stars.size(); ++i) {
        Show(Stars[static_cast<size_t>(i)], true);
        if (SoundAudio) SoundAudio->PlayOneShot(StarClip);
        co_await eng::Wait(1);
    }
    // Then the saved best, the run's best and the coins, a second apart.
    co_await eng::Wait(1);
    ShowNumber(BestScore, LastBestScore);
    if (SoundAudio) SoundAudio->PlayOneShot(ScoreClip);
    co_await eng::Wait(1);
    ShowNumber(TheScore, MaxScore);
    if (SoundAudio) SoundAudio->PlayOneShot(ScoreClip);
    co_await eng::Wait(1);
    ShowNumber(TheCoin, LastCoinNum);
    if (SoundAudio) SoundAudio->PlayOneShot(ScoreClip);
    co_await eng::Wait(1);
    // A run without a star earns no coins to count.
    if (StarsNum > 0) StartSequence(IncreaseCoins());
}

eng::Sequence SceneManager::IncreaseCoins() {
    // The score counts down into the coins: tens first, then one by one, always ending on the
    // saved total. What is shown is read back from the texts.
    auto lowerScore = [this](float by) {
        if (!TheScore || Ratio <= 0) return;
        const int step = static_cast<int>(by / Ratio);
        TheScore->Content = std::to_string(std::max(ShownNumber(TheScore) - step, 0));
    };
    // Tens first.
    const int largNum = (NewCoinNum - LastCoinNum) / CoinStep;
    for (int i = 0; i < largNum; ++i) {
        co_await eng::Wait(0.1f);
        if (TheCoin) TheCoin->Content = std::to_string(ShownNumber(TheCoin) + CoinStep);
        lowerScore(static_cast<float>(CoinStep));
        if (SoundAudio) SoundAudio->PlayOneShot(CoinClip);
    }
    // Then one by one up to the saved total.
    // (Counted up to, not past, so a total at the 32-bit limit ends the loop.)
    for (int i = ShownNumber(TheCoin); i < NewCoinNum;) {
        ++i;
        co_await eng::Wait(0.15f);
        if (TheCoin) TheCoin->Content = std::to_string(i);
        lowerScore(1);
        if (SoundAudio) SoundAudio->PlayOneShot(CoinClip);
    }
    // The score is spent.
    if (TheScore) TheScore->Content = std::to_string(0);
}

// ---- continue -------------------------------------------------------------------------------------

void SceneManager::Continue() {
    PlayClick();
    Show(OfferPanel(), true);
}

void SceneManager::PayToContinue() {
    if (IsPlayingPayAnim) return;
    StartSequence(PayCoins());
}

eng::Sequence SceneManager::PayCoins() {
    // The paying effect, during which the panel's buttons do nothing.
    if (SoundAudio) SoundAudio->PlayOneShot(CoinClip);
    IsPlayingPayAnim = true;
    Show(PayedCoin, true);
    co_await eng::Wait(1);
    // Then the price leaves the saved coins and the run goes on.
    IsPlayingPayAnim = false;
    Show(PayedCoin, false);
    const int coins = Prefs().GetInt(keys::TotalCoins);
    if (coins < PayCoinStep) {
        // Spent elsewhere meanwhile: the balance never goes below zero, so the offer is a video.
        Show(PayCoinPanel, false);
        Show(HaveNotCoin, true);
        co_return;
    }
    // The run goes on only once the payment is on disk.
    const bool saved = Prefs().SetInt(keys::TotalCoins, coins - PayCoinStep);
    SayNotSaved(PayCoinPanel, PayNoticeText, !saved, payNotice_);
    if (!saved) co_return;
    NewCoinNum = coins - PayCoinStep;
    if (TheCoin) TheCoin->Content = std::to_string(NewCoinNum);
    Show(PayCoinPanel, false);
    ResumeAfterContinue();
}

void SceneManager::ResumeAfterContinue() {
    SetDrawn(GameoverCanvas, false);
    Show(GameoverPanel, false);
    IsGameover = false;
    ComeBackToGame = true;
    SingleRunSide::PlayerMovement::TouchIndex = 0;
    if (IsOrangeWave) {
        // Straight back into the fight.
        if (playerAnimations) playerAnimations->IdleAnimation();
        if (orangeFight) orangeFight->IncreaseFireAfterDie();
        if (MusicAudio) MusicAudio->Play();
        return;
    }
    if (activations) activations->ReadyToStart();
    Lifes = 1;
    if (activations) activations->SetHearts();
    if (SoundAudio) SoundAudio->PlayOneShot(ReturnToGameClip);
}

void SceneManager::WhatchAds() {
    if (IsPlayingPayAnim) return;
    PlayClick();
    if (RewardedVideoManager::AdIsReady) {
        if (rewardedVideoManager) rewardedVideoManager->showAds(AdsVideoZoneIdNum);
    } else {
        StartSequence(ReTryToRequestAds());
    }
}

eng::Sequence SceneManager::ReTryToRequestAds() {
    const int zone = AdsVideoZoneIdNum;
    if (rewardedVideoManager) rewardedVideoManager->Request(zone);
    co_await eng::Wait(2);
    // Shown whether or not a video came; the service answers a stale show with an error.
    if (rewardedVideoManager) rewardedVideoManager->showAds(zone);
}

void SceneManager::ActiveWaitPanel() { Show(WaitPanel, true); }

void SceneManager::OnReward() {
    Show(PayCoinPanel, false);
    Show(HaveNotCoin, false);
    Show(WaitPanel, false);
    ResumeAfterContinue();
}

void SceneManager::SetNoAdsPanel() {
    Show(WaitPanel, false);
    Show(NoAdsPanel, true);
}

void SceneManager::Close() {
    PlayClick();
    Show(NoAdsPanel, false);
}

void SceneManager::Cancel() {
    if (IsPlayingPayAnim) return;
    PlayClick();
    ShowResults();
    Show(PayCoinPanel, false);
    Show(HaveNotCoin, false);
    Show(NoAdsPanel, false);
}

// ---- pause and help -------------------------------------------------------------------------------

void SceneManager::Pause() {
    PlayClick();
    SingleRunSide::PlayerMovement::TouchIndex = 1;
    Show(BGPanel, true);
    Show(PausePanel, true);
    if (MusicAudio) {
        MusicAudioTime = MusicAudio->PlayPosition();
        MusicAudio->Stop();
    }
    eng::Time::SetTimeScale(0);
}

void SceneManager::Resume() {
    PlayClick();
    SingleRunSide::PlayerMovement::TouchIndex = 0;
    Show(BGPanel, false);
    Show(PausePanel, false);
    if (MusicAudio) {
        MusicAudio->Play();
        MusicAudio->SetPlayPosition(MusicAudioTime);
    }
    eng::Time::SetTimeScale(1);
}

void SceneManager::Next(int index) {
    if (index < 0 || static_cast<size_t>(index) >= HelpPanels.size()) return;
    PlayClick();
    if (static_cast<size_t>(index) == HelpPanels.size() - 1) {
        // The last page gives the run back.
        Show(BGPanel, false);
        eng::Time::SetTimeScale(1);
        SingleRunSide::PlayerMovement::TouchIndex = 0;
    } else {
        Show(HelpPanels[static_cast<size_t>(index) + 1], true);
    }
    Show(HelpPanels[static_cast<size_t>(index)], false);
}

void SceneManager::Back(int index) {
    if (index < 0 || static_cast<size_t>(index) >= HelpPanels.size()) return;
    PlayClick();
    Show(HelpPanels[static_cast<size_t>(index)], false);
    if (index > 0)
        Show(HelpPanels[static_cast<size_t>(index) - 1], true);
    else
        Show(BGPanel, false);
}

// ---- after the orange fight -----------------------------------------------------------------------

void SceneManager::ShowTheEnd() {
    SingleRunSide::CameraController::speed = 0.0f;
    eng::Time::SetTimeScale(0);
    SetDrawn(GameoverCanvas, true);
    Show(TheEndPanel, true);
}

void SceneManager::ForcedEnd() {
    PlayClick();
    eng::Time::SetTimeScale(1);
    if (MusicAudio) MusicAudio->Stop();
    Show(TheEndPanel, false);
    // A won fight ends the run without a game over, the only other place the best of the run is
    // taken: without this the results would show the score of the last lost heart, or 0.
    if (Score > MaxScore) MaxScore = Score.Get();
    ShowResults();
}

// ---- small sequences ------------------------------------------------------------------------------

eng::Sequence SceneManager::ZoomCamera() {
    co_await eng::Wait(0.5f);
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) co_return;
    if (auto* animator = camera->Owner().Get<eng::Animator>()) animator->Play("Camera Zoom Animation");
}

eng::Sequence SceneManager::DelayedShow(eng::Object* target, float seconds, bool shown) {
    co_await eng::Wait(seconds);
    Show(target, shown);
}

}  // namespace swapline
