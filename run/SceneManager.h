#pragma once
// The flow of a side's run: its hearts, score and flags, the watch on the hearts, the end of the
// track, the fast run's audio, and the buttons that leave the run. SceneManagerOf<Side> holds what
// every side does; SceneManager is the single run's (scene "Level 1") and adds the first-run help,
// the continue offer (coins or a rewarded video), the results with stars and coins, pause, and the
// end panel after a finished orange fight.
//
// The side's class names its steps for the rules here (CRTP, no virtual calls):
//   OpenHelpPages()   at run start, before the fresh state: what the side shows first;
//   StartOwnState()   at run start, after the fresh state and the volumes: the side's own state;
//   Gameover()        when the hearts run out: what the end of the run is on that side;
//   EndedForGood()    whether the run is over for good: then its track stays still, its fast
//                     run's sound is over and its controls answer no more. A single run's end can
//                     be continued, so never; a versus race once it has ended.
//
// What it must guarantee:
// - The run is over in the first frame in which Lifes plus the extra hearts it holds (HeldUpgrades:
//   the saved ones less those it spent that the disk has not kept) is 0 or less:
//   IsGameover is set once and the side's Gameover runs once, until something sets IsGameover back.
// - Each run starts with 3 hearts, a best of 0, video zone 1 and every flag of the run cleared;
//   the milestones are not set back (an orange fight may have replaced them for good).
// - Single run: the track stops, and the continue offer comes 3 s later when the run's best score
//   reached the first milestone (zone 1), or once per run after the orange fight has begun (zone 2).
// - Single run: the results show 0 to 3 stars and count the score down into coins; the shown coin
//   number ends exactly at the new saved total.
// - Single run: the milestone array in force when the run started decides this run's stars, coins
//   and offer, even if an orange fight replaces the class-wide array during the run.
// - Button operations play the click once when they act; presses during the 1 s paying effect are
//   ignored.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ads/VideoRewardReceiver.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "run/HeldUpgrades.h"
#include "run/SideFields.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace eng {
class Text;
}  // namespace eng

namespace swapline {

class OrangeFight;
class RewardedVideoManager;

template <class Side>
class SceneManagerOf : public eng::Component {
public:
    using Limits = MilestoneScores;

    // Owned here (SideFields): the side's run state, shared by every component of its run.
    static constexpr eng::ClassField<int>& Lifes = SideFields<Side>::Instance.SceneManager.Lifes;
    static constexpr eng::ClassField<int>& Score = SideFields<Side>::Instance.SceneManager.Score;
    static constexpr eng::ClassField<int>& MaxScore = SideFields<Side>::Instance.SceneManager.MaxScore;
    static constexpr eng::ClassField<int>& AdsVideoZoneIdNum =
        SideFields<Side>::Instance.SceneManager.AdsVideoZoneIdNum;
    // Purple, green, black, orange. Once an orange fight has replaced them they stay replaced for
    // the life of the application: run start does not set them back.
    static constexpr eng::ClassField<Limits>& ScoreLimitations =
        SideFields<Side>::Instance.SceneManager.ScoreLimitations;
    static constexpr eng::ClassField<Limits>& ScoreLimitation2 =
        SideFields<Side>::Instance.SceneManager.ScoreLimitation2;
    static constexpr eng::ClassField<bool>& MagnetIsOn = SideFields<Side>::Instance.SceneManager.MagnetIsOn;
    static constexpr eng::ClassField<bool>& IsGameover = SideFields<Side>::Instance.SceneManager.IsGameover;
    static constexpr eng::ClassField<bool>& IsOrangeWave =
        SideFields<Side>::Instance.SceneManager.IsOrangeWave;
    static constexpr eng::ClassField<bool>& ComeBackToGame =
        SideFields<Side>::Instance.SceneManager.ComeBackToGame;

    // Set in the scene.
    eng::AudioSource* SoundAudio = nullptr;
    eng::AudioSource* MusicAudio = nullptr;
    eng::AudioSource* FastRunWindAudio = nullptr;
    const eng::AudioClip* ClickClip = nullptr;
    const eng::AudioClip* StartRunFast = nullptr;
    eng::Object* GameoverPanel = nullptr;
    eng::Canvas* GameoverCanvas = nullptr;  // the end-of-run layer; drawing switched, never hidden

    // Components of the same object, taken when the scene loads.
    typename Side::Activations* activations = nullptr;
    typename Side::PlayerAnimations* playerAnimations = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Buttons of the scene.
    void ReturnToMenu();
    void Restart();

    // Called by the side's black runner as its fast run begins.
    void SetFastRunAudio(int time);

    // See the hooks above: the single run's end may still be continued.
    static bool EndedForGood() { return false; }

protected:
    // The extra hearts the run holds, which every side adds to its own.
    static int ExtraHearts() { return HeldUpgrades<Side>::ExtraHearts(); }
    static void Show(eng::Object* o, bool shown) {
        if (o) o->SetActive(shown);
    }
    static void SetDrawn(eng::Canvas* canvas, bool drawn) {
        if (canvas) canvas->DrawEnabled = drawn;
    }

    void PlayClick();
    // The end of the hearts stops the music and the side's track.
    void StopMusicAndTrack();
    // The saved switches as the volumes (1 on, 0 off); the wind follows the music.
    void SetSavedVolumes();
    // A fast run's sound ends at once: the wind stops and the music and the effects are as loud as
    // the switches say. Its sequence, if it runs on, finds the run over for good and leaves them.
    void StopFastRunAudio();
    eng::Sequence WaitToEnableCanvas();

private:
    typename Side::SceneManager& Self() { return static_cast<typename Side::SceneManager&>(*this); }
    void LeaveTo(const char* scene);
    eng::Sequence ChangeMusicAudio(int time);
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void SceneManagerOf<Side>::Awake() {
    activations = GetComponent<typename Side::Activations>();
    playerAnimations = GetComponent<typename Side::PlayerAnimations>();
    // A new run owes no spend, before any Start reads what it holds.
    HeldUpgrades<Side>::Forget();
}

template <class Side>
void SceneManagerOf<Side>::Start() {
    Self().OpenHelpPages();
    // Fresh state of the run. The milestones are not set back: see ScoreLimitations.
    Lifes = 3;
    MaxScore = 0;
    AdsVideoZoneIdNum = 1;
    IsGameover = false;
    IsOrangeWave = false;
    ComeBackToGame = false;
    MagnetIsOn = false;
    SetSavedVolumes();
    Self().StartOwnState();
}

template <class Side>
void SceneManagerOf<Side>::SetSavedVolumes() {
    // The saved switches are the volumes themselves (1 on, 0 off); the wind follows the music.
    const float music = static_cast<float>(Prefs().GetInt(keys::Music));
    if (MusicAudio) MusicAudio->SetVolume(music);
    if (FastRunWindAudio) FastRunWindAudio->SetVolume(music);
    if (SoundAudio) SoundAudio->SetVolume(static_cast<float>(Prefs().GetInt(keys::Sound)));
}

template <class Side>
void SceneManagerOf<Side>::StopFastRunAudio() {
    if (FastRunWindAudio) FastRunWindAudio->Stop();
    SetSavedVolumes();
}

template <class Side>
void SceneManagerOf<Side>::Update() {
    if (Lifes + ExtraHearts() <= 0 && !IsGameover) {
        IsGameover = true;
        Self().Gameover();
    }
}

template <class Side>
void SceneManagerOf<Side>::PlayClick() {
    if (SoundAudio) SoundAudio->PlayOneShot(ClickClip);
}

template <class Side>
void SceneManagerOf<Side>::StopMusicAndTrack() {
    if (MusicAudio) MusicAudio->Stop();
    Side::CameraController::speed = 0.0f;
}

template <class Side>
eng::Sequence SceneManagerOf<Side>::WaitToEnableCanvas() {
    co_await eng::Wait(2);
    SetDrawn(GameoverCanvas, true);
}

template <class Side>
void SceneManagerOf<Side>::ReturnToMenu() {
    LeaveTo("Menu");
}

template <class Side>
void SceneManagerOf<Side>::Restart() {
    // Every side's restart opens the single run.
    LeaveTo("Level 1");
}

template <class Side>
void SceneManagerOf<Side>::LeaveTo(const char* scene) {
    PlayClick();
    Side::PlayerMovement::TouchIndex = 0;
    eng::Time::SetTimeScale(1);
    eng::Application::Current().LoadScene(scene);
}

template <class Side>
void SceneManagerOf<Side>::SetFastRunAudio(int time) {
    if (Side::SceneManager::EndedForGood()) return;
    if (SoundAudio) SoundAudio->PlayOneShot(StartRunFast);
    StartSequence(ChangeMusicAudio(time));
}

template <class Side>
eng::Sequence SceneManagerOf<Side>::ChangeMusicAudio(int time) {
    // The wind takes over from the music and the effects for the fast run.
    for (eng::AudioSource* source : {MusicAudio, SoundAudio})
        if (source) source->SetVolume(source->Volume() / 3);
    co_await eng::Wait(1);
    // A run over for good has ended its fast run's sound already (StopFastRunAudio).
    if (Side::SceneManager::EndedForGood()) co_return;
    if (FastRunWindAudio) FastRunWindAudio->Play();
    co_await eng::Wait(static_cast<float>(time - 1));
    if (Side::SceneManager::EndedForGood()) co_return;
    for (eng::AudioSource* source : {MusicAudio, SoundAudio})
        if (source) source->SetVolume(source->Volume() * 3);
    if (FastRunWindAudio) FastRunWindAudio->Stop();
}

extern template class SceneManagerOf<SingleRunSide>;

// The single run's flow (scene "Level 1").
class SceneManager final : public SceneManagerOf<SingleRunSide>, public VideoRewardReceiver {
    ENG_COMPONENT(SceneManager)
public:
    // Set in the scene.
    const eng::AudioClip* StarClip = nullptr;
    const eng::AudioClip* ScoreClip = nullptr;
    const eng::AudioClip* CoinClip = nullptr;
    const eng::AudioClip* ReturnToGameClip = nullptr;
    eng::Object* PausePanel = nullptr;
    eng::Object* BGPanel = nullptr;
    eng::Object* PayCoinPanel = nullptr;
    eng::Object* NoAdsPanel = nullptr;
    eng::Object* HaveNotCoin = nullptr;
    eng::Object* PayedCoin = nullptr;
    eng::Object* TheEndPanel = nullptr;
    eng::Object* WaitPanel = nullptr;
    std::vector<eng::Object*> Stars;
    std::vector<eng::Object*> HelpPanels;
    eng::Text* BestScore = nullptr;
    eng::Text* TheScore = nullptr;
    eng::Text* TheCoin = nullptr;

    // Components of the same object, taken when the scene loads.
    RewardedVideoManager* rewardedVideoManager = nullptr;
    OrangeFight* orangeFight = nullptr;

    int LastCoinNum = 0;
    int NewCoinNum = 0;
    // A panel's text that says its write was refused, and its own words, given back once a write
    // lands.
    struct NotSavedNotice {
        eng::Text* Line = nullptr;
        std::string Content;
        float FontSize = 0;
    };
    NotSavedNotice resultsNotice_;
    NotSavedNotice payNotice_;
    bool resultsRefused_ = false;
    int LastBestScore = 0;
    int PayCoinStep = 300;
    Limits MainScoreLimitations{};
    float MusicAudioTime = 0;
    float Ratio = 0;
    bool IsPlayingPayAnim = false;
    int StarsNum = 0;

    void Awake() override;

    // Buttons of the scene.
    void Pause();
    void Resume();
    void Continue();
    void PayToContinue();
    void Close();
    void Cancel();
    void WhatchAds();
    void Back(int index);
    void Next(int index);
    void ForcedEnd();

    // Called by the other parts of the run.
    void Gameover();
    void ShowTheEnd();
    void ActiveWaitPanel() override;
    void OnReward() override;
    void SetNoAdsPanel() override;

    // The run's best and its payout, added to the results' one write.
    // The texts of the results and of the pay panel that say, in place of their own words, that the
    // panel's write was refused.
    static constexpr std::string_view ResultsNoticeText = "GameoverTitle";
    static constexpr std::string_view PayNoticeText = "PayCoinText";
    static constexpr std::string_view NotSavedMessage = "Progress could not be saved.";

    void SetBestScore(PrefsStore::Transaction& write);
    void SetCoins(PrefsStore::Transaction& write);
    // The results' one write was refused: their title says so, and stays saying so.
    bool ResultsRefused() const { return resultsRefused_; }

private:
    friend class SceneManagerOf<SingleRunSide>;

    // Run start: the first runs open on the help pages; then the milestones in force are kept for
    // this run's results and the hearts are shown.
    void OpenHelpPages();
    void StartOwnState();

    void ShowResults();
    void ResumeAfterContinue();
    static void SayNotSaved(eng::Object* panel, std::string_view textName, bool refused,
                            NotSavedNotice& notice);
    eng::Object* OfferPanel() const;

    eng::Sequence ZoomCamera();
    eng::Sequence DelayedShow(eng::Object* target, float seconds, bool shown);
    eng::Sequence SetStarsAndScores();
    eng::Sequence IncreaseCoins();
    eng::Sequence PayCoins();
    eng::Sequence ReTryToRequestAds();
};

}  // namespace swapline
