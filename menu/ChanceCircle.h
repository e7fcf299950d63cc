#pragma once
// The chance wheel: its timers, the spin and the prize.
//
// What it must guarantee:
// - The wheel is in one of four states, decided from the two date stamps and the extra chances by
//   the state check, which every change of them runs again (spin end, prize, video reward, purchase):
//     Ready         a free spin is due ("ChanceTime" missing, or more than 24 hours old);
//     Extra chance  extra chances are held: the next spin spends one;
//     Video offer   no spin, but a video may be watched for an extra chance ("WhatchAddsTime"
//                   missing, or more than 6 hours old);
//     Waiting       nothing until the countdown ends.
//   A free spin is always used before an extra chance.
// - The outcome is drawn before the wheel moves; the timed spin then brings the drawn sector under
//   the pointer and the wheel rests within half a degree of TurnAngle, inside that sector.
// - "ChanceTime" is written when a free spin ends, "WhatchAddsTime" when a video's spin is granted;
//   an extra chance is spent when its spin ends, only while one is held.
// - At most one countdown runs at a time. When the game's clock is moved (the QA runner, a device
//   that slept), the countdown notices the jump and the state check runs again, so the timers follow
//   the clock.
//
// - A spin's end writes its cost (the stamp or the extra chance spent) and its prize as one write, a
//   video's reward its extra chance and its stamp as one. When the disk refuses it nothing changes,
//   no prize panel opens, and SaveFailedText says progress could not be saved. So it is too when
//   the clock stands outside the years a stamp holds (0001..9999): no stamp is written that could
//   not be read back, and the spin or the video that needs one keeps nothing.
//
// A stored stamp that cannot be read counts as missing: the wheel is then ready, and the next free
// spin writes a good stamp again.

#include <array>
#include <optional>

#include "ads/VideoRewardReceiver.h"
#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "save/PrefsStore.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng

namespace swapline {

class MenuRewardedVideoManager;
class SetChanceItems;
class ShopPanelController;

class ChanceCircle : public eng::Component, public VideoRewardReceiver {
    ENG_COMPONENT(ChanceCircle)
public:
    static constexpr int NormalChanceHour = 24;
    static constexpr int VideoChanceHour = 6;
    static constexpr int P_Ratio = 85;
    static constexpr int P_Ratio_2 = 70;
    static constexpr std::array<int, 8> AnglePoints{0, -45, -90, -135, -180, -225, -270, -315};
    static constexpr int CoinIcon = 5;
    // Seconds from one free spin to the next.
    static constexpr int NormalChanceSeconds = NormalChanceHour * 3600;

    // Seconds left until the next free spin; 0 when a free spin is ready.
    static inline eng::ClassField<int> diff_time{"ChanceCircle", "diff_time", NormalChanceSeconds};
    // The amount of the last prize, and the prize panel's icon for it (0 to 4 an item, 5 coins).
    static inline eng::ClassField<int> IncreaseNum{"ChanceCircle", "IncreaseNum", 0};
    static inline eng::ClassField<int> WinedIconIndex{"ChanceCircle", "WinedIconIndex", 0};

    // Set in the scene.
    eng::Object* BGPanel = nullptr;
    eng::Object* WaitPanel = nullptr;
    eng::Object* NoAdsPanel = nullptr;
    eng::Button* WatchAddsBtn = nullptr;
    eng::Button* BackBtn = nullptr;
    eng::Object* ChanceBtn = nullptr;  // the menu's wheel button, with its Animator
    eng::Object* WinItemPanel = nullptr;
    eng::Object* RedPointReadyAdds = nullptr;
    eng::Object* Circle = nullptr;  // turns about the axis facing the player
    eng::Button* TurnButton = nullptr;
    eng::AudioSource* SoundAudio = nullptr;
    const eng::AudioClip* ClickClip = nullptr;
    const eng::AudioClip* RewardClip = nullptr;
    eng::Text* TimeText = nullptr;
    eng::Text* SaveFailedText = nullptr;  // shown when the disk refused a spin's or a video's write
    SetChanceItems* setChanceItems = nullptr;
    ShopPanelController* shopPanelController = nullptr;
    // Looked up on this object when it wakes.
    MenuRewardedVideoManager* menuRewardedVideoManager = nullptr;

    // Working fields.
    float TurnStep = 0;   // degrees per spin step
    float TempAngel = 0;  // the wheel's accumulated angle
    int TurnTime = 1;     // full-speed laps of 10 steps: 1 or 2
    int TurnAngle = 0;    // the target angle
    int TurnIndex = 0;    // the drawn sector, 0 to 7
    bool StartTimerOnce = true;
    bool IsExtraChance = false;

    void Awake() override;
    void Start() override;

    // Re-reads the wheel's state (the shop's refresh calls it).
    void AtStart();
    void CheckForActivations();
    // The spin button.
    void TurnTheCicle();
    // The video offer's button.
    void OnClick_WhatchAddsBtn();
    // Called by MenuRewardedVideoManager.
    void ActiveWaitPanel() override;
    void SetNoAdsPanel() override;
    void OnReward() override;
    // The no-ads panel's button, and the prize panel's.
    void OnClick_CancelBtn();
    void OnClick_CloseBtn();
    // Grants the prize of the sector TurnIndex, shows it on the prize panel and refreshes the slots
    // and the shop; when the disk refuses the grant, only SaveFailedText is shown. The end of a spin
    // grants the prize together with the spin's cost instead.
    void ShowWinedItem();

    // True while a spin is under way.
    bool IsSpinning() const { return spinning_; }

private:
    void StartCountdown();
    void ComputeRemainingTime();
    eng::Sequence Countdown();
    eng::Sequence Spin();
    void TurnBy(float degrees);
    void EndSpin();
    void PlayWheelButtonState(const char* state);
    void PlayClick();
    void SetTimeTextAlpha(float alpha);
    void WriteCountdownText();
    // A stamp plus hours has passed; a missing or unreadable stamp counts as passed.
    bool HasPassed(std::string_view key, int hours) const;
    void SayNotSaved(bool shown);
    // The prize of the sector TurnIndex added to `write` (IncreaseNum and WinedIconIndex set).
    void AddWinedItem(PrefsStore::Transaction& write);
    // The granted prize on the prize panel, the slots and the shop refreshed.
    void PresentWinedItem();

    bool spinning_ = false;
    std::optional<eng::DateTime> lastTick_;
    eng::SequenceHandle countdown_;
};

}  // namespace swapline
