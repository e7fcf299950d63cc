#pragma once
// The flow of the single run (scene "Level 1"): hearts, score and the run's flags, the first-run
// help, the end of the hearts, the continue offer (coins or a rewarded video), the results with
// stars and coins, pause, restart, and the end panel after a finished orange fight.
//
// What it must guarantee:
// - The run is over in the first frame in which Lifes plus the saved extra hearts is 0 or less; the
//   track stops, and the continue offer comes 3 s later when the run's best score reached the first
//   milestone (zone 1), or once per run after the orange fight has begun (zone 2).
// - The results show 0 to 3 stars and count the score down into coins; the shown coin number ends
//   exactly at the new saved total.
// - The milestone array in force when the run started decides this run's stars, coins and offer,
//   even if an orange fight replaces the class-wide array during the run.
// - Button operations play the click once when they act; presses during the 1 s paying effect are
//   ignored.

#include <array>
#include <vector>

#include "ads/VideoRewardReceiver.h"
#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "run/SideFields.h"

namespace eng {
class Canvas;
class Object;
class Text;
}  // namespace eng

namespace swapline {

class Activations;
class OrangeFight;
class PlayerAnimations;
class RewardedVideoManager;

class SceneManager : public eng::Component, public VideoRewardReceiver {
    ENG_COMPONENT(SceneManager)
public:
    using Limits = std::array<int, 4>;

    // Class-wide state of the run, shared by every component of the scene.
    static constexpr eng::ClassField<int>& Lifes = SideFields<SingleRunSide>::Instance.SceneManager.Lifes;
    static constexpr eng::ClassField<int>& Score = SideFields<SingleRunSide>::Instance.SceneManager.Score;
    static constexpr eng::ClassField<int>& MaxScore =
        SideFields<SingleRunSide>::Instance.SceneManager.MaxScore;
    static constexpr eng::ClassField<int>& AdsVideoZoneIdNum =
        SideFields<SingleRunSide>::Instance.SceneManager.AdsVideoZoneIdNum;
    // Purple, green, black, orange. Once an orange fight has replaced them they stay replaced for
    // the life of the application: run start does not set them back.
    static constexpr eng::ClassField<Limits>& ScoreLimitations =
        SideFields<SingleRunSide>::Instance.SceneManager.ScoreLimitations;
    static constexpr eng::ClassField<Limits>& ScoreLimitation2 =
        SideFields<SingleRunSide>::Instance.SceneManager.ScoreLimitation2;
    static constexpr eng::ClassField<bool>& MagnetIsOn =
        SideFields<SingleRunSide>::Instance.SceneManager.MagnetIsOn;
    static constexpr eng::ClassField<bool>& IsGameover =
        SideFields<SingleRunSide>::Instance.SceneManager.IsGameover;
    static constexpr eng::ClassField<bool>& IsOrangeWave =
        SideFields<SingleRunSide>::Instance.SceneManager.IsOrangeWave;
    static constexpr eng::ClassField<bool>& ComeBackToGame =
        SideFields<SingleRunSide>::Instance.SceneManager.ComeBackToGame;

    // Set in the scene.
    eng::AudioSource* SoundAudio = nullptr;
    eng::AudioSource* MusicAudio = nullptr;
    eng::AudioSource* FastRunWindAudio = nullptr;
    const eng::AudioClip* StarClip = nullptr;
    const eng::AudioClip* ScoreClip = nullptr;
    const eng::AudioClip* CoinClip = nullptr;
    const eng::AudioClip* ClickClip = nullptr;
    const eng::AudioClip* StartRunFast = nullptr;
    const eng::AudioClip* ReturnToGameClip = nullptr;
    eng::Object* GameoverPanel = nullptr;
    eng::Object* PausePanel = nullptr;
    eng::Object* BGPanel = nullptr;
    eng::Object* PayCoinPanel = nullptr;
    eng::Object* NoAdsPanel = nullptr;
    eng::Object* HaveNotCoin = nullptr;
    eng::Object* PayedCoin = nullptr;
    eng::Object* TheEndPanel = nullptr;
    eng::Object* WaitPanel = nullptr;
    eng::Canvas* GameoverCanvas = nullptr;  // the end-of-run layer; drawing switched, never hidden
    std::vector<eng::Object*> Stars;
    std::vector<eng::Object*> HelpPanels;
    eng::Text* BestScore = nullptr;
    eng::Text* TheScore = nullptr;
    eng::Text* TheCoin = nullptr;

    // Components of the same object, taken when the scene loads.
    Activations* activations = nullptr;
    RewardedVideoManager* rewardedVideoManager = nullptr;
    PlayerAnimations* playerAnimations = nullptr;
    OrangeFight* orangeFight = nullptr;

    int LastCoinNum = 0;
    int NewCoinNum = 0;
    int LastBestScore = 0;
    int PayCoinStep = 300;
    Limits MainScoreLimitations{};
    float MusicAudioTime = 0;
    float Ratio = 0;
    bool IsPlayingPayAnim = false;
    int StarsNum = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Buttons of the scene.
    void Pause();
    void Resume();
    void ReturnToMenu();
    void Restart();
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
    void SetFastRunAudio(int time);
    void ShowTheEnd();
    void ActiveWaitPanel() override;
    void OnReward() override;
    void SetNoAdsPanel() override;

    void SetBestScore();
    void SetCoins();

private:
    void ShowResults();
    void ResumeAfterContinue();
    void PlayClick();
    eng::Object* OfferPanel() const;

    eng::Sequence ZoomCamera();
    eng::Sequence WaitToEnableCanvas();
    eng::Sequence DelayedShow(eng::Object* target, float seconds, bool shown);
    eng::Sequence SetStarsAndScores();
    eng::Sequence IncreaseCoins();
    eng::Sequence PayCoins();
    eng::Sequence ReTryToRequestAds();
    eng::Sequence ChangeMusicAudio(int time);
};

}  // namespace swapline
