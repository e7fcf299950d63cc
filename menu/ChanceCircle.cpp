/*
 * Runs the menu's prize wheel: decides whether a spin is on offer, draws its outcome, turns the
 * circle to it and saves the prize. CheckForActivations is the hub: it reads the stamps and the
 * chance count from the prefs, sets the buttons and the countdown, and runs again after a spin, a
 * reward or a jump of the clock. TurnTheCicle fixes the result before anything moves, Spin only
 * animates towards it, and EndSpin commits cost and prize together and presents the prize only if
 * that was kept. Countdown and Spin are sequences that can overlap, sharing diff_time and
 * spinning_.
 */
#include "menu/ChanceCircle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "ads/MenuRewardedVideoManager.h"
#include "menu/ControllVariables.h"
#include "menu/SetChanceItems.h"
#include "menu/ShopPanelController.h"
#include "menu/WinedChanceItemShow.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "save/PrizeItems.h"
#include "save/SaturatingAdd.h"

namespace swapline {

namespace {

constexpr float StepSeconds = 0.1f;
// Forty steps growing by half a degree go from -0.5 to exactly -20, FullSpeed, and turn the circle
// 410 degrees in four seconds.
constexpr int SpeedUpSteps = 40;
constexpr float SpeedUpStart = -0.5f;
constexpr float SpeedUpChange = -0.5f;
constexpr float FullSpeed = -20;
constexpr int StepsPerLap = 10;
constexpr int SlowDownLead = 50;  // the slow-down starts this many degrees ahead of the target
// As wide as one full-speed step of 20 degrees, so the circle cannot step across the window
// without landing in it. A faster FullSpeed needs a wider window.
constexpr int WindowDegrees = 20;
// Bounds the search to 20 seconds of steps, so a spin ends even if the window is not met.
constexpr int MaxSeekSteps = 200;
constexpr int SlowDownSteps = 40;
constexpr float SlowDownChange = 0.5f;
// Compared with == in Spin, which works because halves are exact in a float. A SlowDownChange that
// does not land on -1 exactly would skip the alignment altogether.
constexpr float AlignAt = -1;
constexpr int MaxAlignSteps = 3600;
// More than this many seconds of difference between one countdown tick and the next is a moved
// clock, not time passing.
constexpr double ClockJumpSeconds = 2.0;

constexpr const char* ReadyAnimation = "Chance Ready Animation";
constexpr const char* FirstStateAnimation = "Chance First State Animation";

void Show(eng::Object* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void Show(eng::Button* button, bool shown) {
    if (button != nullptr) button->Owner().SetActive(shown);
}

void SetInteractable(eng::Button* button, bool interactable) {
    if (button != nullptr) button->Interactable = interactable;
}

eng::DateTime Now() { return eng::Application::Current().GetClock().Now(); }

// The present moment as a stamp to keep; none (with a log line) when the clock stands outside the
// years a stamp can hold, so that no stamp is written that nothing could read back.
std::optional<std::string> NowStamp() {
    const eng::DateTime now = Now();
    std::optional<std::string> stamp = eng::StampOf(now);
    if (!stamp) {
        eng::Log::Write("ChanceCircle: the clock stands at " + eng::FormatStamp(now) +
                        ", outside the years a stamp holds (0001 to 9999); the wheel keeps nothing");
    }
    return stamp;
}

// Only stages the sum in the caller's transaction; nothing is kept until the caller commits. A
// negative amount spends, as EndSpin does with an extra chance.
void AddToKey(PrefsStore::Transaction& write, std::string_view key, int amount) {
    write.SetInt(key, SaturatingAdd(Prefs().GetInt(key), amount));
}

}  // namespace

void ChanceCircle::Awake() {
    if (menuRewardedVideoManager == nullptr)
        menuRewardedVideoManager = GetComponent<MenuRewardedVideoManager>();
}

// Marks the countdown as not running before the first check, which may start one.
void ChanceCircle::Start() {
    diff_time = 0;
    StartTimerOnce = true;
    if (Circle != nullptr) Circle->SetLocalEulerAngles({0, 0, 0});
    CheckForActivations();
}

void ChanceCircle::AtStart() { CheckForActivations(); }

// ---- state -------------------------------------------------------------------------------------

bool ChanceCircle::HasPassed(std::string_view key, int hours) const {
    const PrefsStore& prefs = Prefs();
    // A missing or unreadable stamp counts as passed, so a damaged save opens the offer instead of
    // locking it for good.
    if (!prefs.HasKey(key)) return true;
    const std::optional<eng::DateTime> stamp = eng::ParseStamp(prefs.GetString(key));
    if (!stamp) return true;
    return Now() > eng::AddHours(*stamp, hours);
}

void ChanceCircle::CheckForActivations() {
    const bool freeSpinReady = HasPassed(keys::ChanceTime, NormalChanceHour);
    const bool videoOfferOpen = HasPassed(keys::WhatchAddsTime, VideoChanceHour);
    const PrefsStore& prefs = Prefs();
    const bool extraChanceHeld = prefs.HasKey(keys::ExtraChanceNum) && prefs.GetInt(keys::ExtraChanceNum) > 0;

    // The order of the branches decides what a spin costs: a free spin goes first, and an extra
    // chance is used only while the free one is still waiting. EndSpin reads this flag to know
    // which of the two to charge.
    IsExtraChance = false;
    if (freeSpinReady) {
        SetInteractable(TurnButton, true);
        Show(WatchAddsBtn, false);
        Show(TimeText ? &TimeText->Owner() : nullptr, false);
        // Zero tells EndSpin that this is the free spin, so it writes a new stamp. It also makes a
        // countdown still running finish at its next tick.
        diff_time = 0;
        PlayWheelButtonState(ReadyAnimation);
        Show(RedPointReadyAdds, false);
    } else if (extraChanceHeld) {
        SetInteractable(TurnButton, true);
        Show(WatchAddsBtn, false);
        SetTimeTextAlpha(0.5f);
        // The wait for the free spin goes on behind the extra chance, shown at half opacity.
        StartCountdown();
        PlayWheelButtonState(ReadyAnimation);
        Show(RedPointReadyAdds, false);
        IsExtraChance = true;
    } else if (videoOfferOpen) {
        SetInteractable(TurnButton, false);
        Show(WatchAddsBtn, true);
        SetTimeTextAlpha(0.5f);
        StartCountdown();
        PlayWheelButtonState(FirstStateAnimation);
        Show(RedPointReadyAdds, true);
    } else {
        SetInteractable(TurnButton, false);
        Show(WatchAddsBtn, false);
        SetTimeTextAlpha(1);
        StartCountdown();
        PlayWheelButtonState(FirstStateAnimation);
        Show(RedPointReadyAdds, false);
    }
    // A spin under way keeps its buttons locked until it ends; its end runs this check again.
    if (spinning_) SetInteractable(TurnButton, false);
}

void ChanceCircle::SetTimeTextAlpha(float alpha) {
    if (TimeText == nullptr) return;
    TimeText->Owner().SetActive(true);
    TimeText->TextColor.a = alpha;
}

void ChanceCircle::PlayWheelButtonState(const char* state) {
    // A button hidden in the hierarchy is not animated, so the state has to be played by a later
    // check once it is visible.
    if (ChanceBtn == nullptr || !ChanceBtn->ActiveInHierarchy()) return;
    if (auto* animator = ChanceBtn->Get<eng::Animator>()) animator->Play(state);
}

// ---- countdown ---------------------------------------------------------------------------------

void ChanceCircle::StartCountdown() {
    ComputeRemainingTime();
    // StartTimerOnce is true while no countdown runs. With one under way only diff_time is
    // refreshed, and the running sequence carries on from the new value; a second sequence would
    // take off two seconds each second.
    if (StartTimerOnce) countdown_ = StartSequence(Countdown());
}

void ChanceCircle::ComputeRemainingTime() {
    const PrefsStore& prefs = Prefs();
    if (!prefs.HasKey(keys::ChanceTime)) return;
    const std::optional<eng::DateTime> stamp = eng::ParseStamp(prefs.GetString(keys::ChanceTime));
    if (!stamp) return;
    const eng::DateTime nextFreeSpin = eng::AddHours(*stamp, NormalChanceHour);
    const eng::DateTime now = Now();
    if (now > nextFreeSpin) {
        diff_time = 0;
        return;
    }
    const double seconds = eng::SecondsBetween(now, nextFreeSpin);
    // A clock set back to before the stamp would give more than a whole wait, so the rest is
    // capped at one. Capping before the cast also keeps a huge difference from overflowing the
    // int.
    diff_time = static_cast<int>(std::min<double>(seconds, NormalChanceSeconds));
}

// Splits the seconds without padding: 3725 reads "1 : 2 : 5 To Next Spin". The caller must have
// checked TimeText.
void ChanceCircle::WriteCountdownText() {
    // Countdown subtracts before it writes, so a start from zero arrives here as -1.
    const int left = std::max(diff_time.Get(), 0);
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%d : %d : %d To Next Spin", left / 3600,
                                     left % 3600 / 60, left % 60);
    // snprintf returns the length it wanted, or a negative number on failure; the clamp keeps the
    // copy inside the buffer either way.
    TimeText->Content.assign(text,
                             static_cast<size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
}

eng::Sequence ChanceCircle::Countdown() {
    while (true) {
        StartTimerOnce = false;
        // Subtracting first makes a start of N seconds last N waits: from 1 it shows zero, waits
        // one second and ends.
        diff_time -= 1;
        if (TimeText != nullptr && TimeText->Owner().ActiveSelf()) WriteCountdownText();
        lastTick_ = Now();
        co_await eng::Wait(1);

        const double elapsed = eng::SecondsBetween(*lastTick_, Now());
        // Less than zero means the clock went back, more than 3 seconds that it leapt ahead. The
        // check recomputes diff_time from the stamp, and if the free spin is now due the test
        // below ends the countdown in this same pass.
        if (elapsed < 0 || elapsed > 1 + ClockJumpSeconds) CheckForActivations();

        if (diff_time <= 0) {
            StartTimerOnce = true;
            Show(TimeText ? &TimeText->Owner() : nullptr, false);
            // During a spin the button stays locked; EndSpin frees it through CheckForActivations.
            if (!spinning_) SetInteractable(TurnButton, true);
            Show(WatchAddsBtn, false);
            PlayWheelButtonState(ReadyAnimation);
            co_return;
        }
    }
}

// ---- spin --------------------------------------------------------------------------------------

void ChanceCircle::PlayClick() {
    if (SoundAudio != nullptr && ClickClip != nullptr) SoundAudio->PlayOneShot(ClickClip);
}

void ChanceCircle::TurnTheCicle() {
    if (spinning_) return;
    PlayClick();
    SetInteractable(WatchAddsBtn, false);
    SetInteractable(BackBtn, false);
    SetInteractable(TurnButton, false);

    TurnTime = eng::Random::RangeInclusive(1, 2);
    TurnStep = SpeedUpStart;
    const float present = Circle != nullptr ? Circle->LocalEulerAngles().z : 0.0f;
    // fmod keeps the sign, so -30 stays -30 and becomes 330 with the next line; the spin then
    // starts from 0 up to 360.
    TempAngel = std::fmod(present, 360.0f);
    if (TempAngel < 0) TempAngel += 360;

    // The outcome first: a sector, then a point inside it, more often near one of its edges.
    const int a = eng::Random::RangeInclusive(0, 99);
    const int s = eng::Random::RangeInclusive(0, 3);
    // Even indexes are coin sectors and odd ones special items, four of each. With P_Ratio at 69,
    // the 70 values 0 to 69 give coins and the other 30 an item. AddWinedItem undoes this: index 5
    // is slot 2, odd, so an item.
    TurnIndex = 2 * s + (a > P_Ratio ? 1 : 0);
    const int b = eng::Random::RangeInclusive(0, 99);
    int c = 0;
    if (b > P_Ratio_2)
        c = eng::Random::RangeInclusive(-33, -12);
    else if (eng::Random::RangeInclusive(0, 1) == 0)
        c = eng::Random::RangeInclusive(-11, -2);
    else
        c = eng::Random::RangeInclusive(-43, -34);
    TurnAngle = AnglePoints[static_cast<size_t>(TurnIndex)] + c;

    // Set before the sequence starts, so that any check from here on leaves the turn button
    // locked.
    spinning_ = true;
    StartSequence(Spin());
}

void ChanceCircle::TurnBy(float degrees) {
    // The angle is left unfolded and runs far below zero, since Spin counts whole turns from it.
    TempAngel += degrees;
    if (Circle != nullptr) Circle->SetLocalEulerAngles({0, 0, TempAngel});
}

eng::Sequence ChanceCircle::Spin() {
    for (int step = 0; step < SpeedUpSteps; ++step) {
        co_await eng::Wait(StepSeconds);
        TurnBy(TurnStep);
        TurnStep = std::max(TurnStep + SpeedUpChange, FullSpeed);
    }
    TurnStep = FullSpeed;

    for (int step = 0; step < TurnTime * StepsPerLap; ++step) {
        co_await eng::Wait(StepSeconds);
        TurnBy(FullSpeed);
    }
    // Slowing from -20 to -1.5 covers 408.5 degrees, one turn and 48.5 more. Starting 50 to 70
    // degrees ahead of the target therefore leaves 1.5 to 21.5 degrees for the creep to close.
    TurnAngle += SlowDownLead;
    const int lap = static_cast<int>(TempAngel) / 360 - 1;
    auto inWindow = [&] {
        const float d = static_cast<float>(360 * lap + TurnAngle);
        return d <= TempAngel && TempAngel <= d + WindowDegrees;
    };
    for (int seek = 0; seek < MaxSeekSteps && !inWindow(); ++seek) {
        co_await eng::Wait(StepSeconds);
        TurnBy(FullSpeed);
    }
    // The lead served only the search; the creep below compares with the real target.
    TurnAngle -= SlowDownLead;

    // The cast drops the fraction towards zero, so with a target of -30 an angle of -29.5 folds to
    // -29 and ends the creep.
    auto folded = [&] { return static_cast<int>(std::fmod(TempAngel, 360.0f)); };
    for (int step = 0; step < SlowDownSteps; ++step) {
        co_await eng::Wait(StepSeconds);
        TurnBy(TurnStep);
        TurnStep += SlowDownChange;
        if (TurnStep == AlignAt) {
            // Creep a degree at a time until the pointer stands just short of the target.
            for (int align = 0; align < MaxAlignSteps && folded() != TurnAngle + 1; ++align) {
                co_await eng::Wait(StepSeconds);
                TurnBy(-1);
            }
            // Moves on to -0.5, so the next step turns the last half degree and the one after it
            // stands still.
            TurnStep += SlowDownChange;
        }
        if (TurnStep > 0) TurnStep = 0;
    }
    EndSpin();
}

void ChanceCircle::SayNotSaved(bool shown) {
    if (SaveFailedText == nullptr) return;
    if (shown) SaveFailedText->Content = "Progress could not be saved.";
    SaveFailedText->Owner().SetActive(shown);
}

void ChanceCircle::EndSpin() {
    // Must come before the check at the end, which would otherwise lock the turn button again.
    spinning_ = false;
    SetInteractable(WatchAddsBtn, true);
    SetInteractable(BackBtn, true);
    PrefsStore& prefs = Prefs();
    // The spin's cost and its prize are one write.
    PrefsStore::Transaction write = prefs.Begin();
    // Stays true when no stamp is due, so a spin on an extra chance is not refused for the clock.
    bool stamped = true;
    if (IsExtraChance) {
        if (prefs.GetInt(keys::ExtraChanceNum) > 0) AddToKey(write, keys::ExtraChanceNum, -1);
    } else if (diff_time <= 0) {
        const std::optional<std::string> stamp = NowStamp();
        stamped = stamp.has_value();
        if (stamp) write.SetString(keys::ChanceTime, *stamp);
    }
    AddWinedItem(write);
    // A free spin whose stamp cannot be written keeps nothing, or it could be spun again at once.
    const bool saved = stamped && write.Commit();
    // A successful save also takes down the message of an earlier failure.
    SayNotSaved(!saved);
    if (saved) PresentWinedItem();
    CheckForActivations();
}

void ChanceCircle::AddWinedItem(PrefsStore::Transaction& write) {
    const size_t slot = static_cast<size_t>(TurnIndex / 2);
    if (TurnIndex % 2 == 0) {
        IncreaseNum = SetChanceItems::CoinsNum[slot];
        WinedIconIndex = CoinIcon;
        AddToKey(write, keys::TotalCoins, IncreaseNum);
    } else {
        const int v = SetChanceItems::IconIndex[slot];
        // One table holds two kinds of entry: from 11 up the number is itself an amount of coins,
        // below that it is an item's icon index.
        if (v >= 11) {
            IncreaseNum = v;
            WinedIconIndex = CoinIcon;
            AddToKey(write, keys::TotalCoins, v);
        } else {
            WinedIconIndex = v;
            IncreaseNum = 1;
            if (v == prize::ExtraChance) {
                // Two extra chances while two more still fit under the maximum.
                const int held = Prefs().GetInt(keys::ExtraChanceNum);
                IncreaseNum = held <= ControllVariables::ExtraChanceNum_Max - 2 ? 2 : 1;
            }
            if (v >= 0 && v < prize::UpgradeCount)
                AddToKey(write, prize::Key(v), IncreaseNum);
            else
                IncreaseNum = 0;
        }
    }
}

// Grants the prize of the current TurnIndex without charging for a spin, and grants it again on
// each call.
void ChanceCircle::ShowWinedItem() {
    PrefsStore::Transaction write = Prefs().Begin();
    AddWinedItem(write);
    const bool saved = write.Commit();
    SayNotSaved(!saved);
    if (saved) PresentWinedItem();
}

void ChanceCircle::PresentWinedItem() {
    Show(WinItemPanel, true);
    if (SoundAudio != nullptr && RewardClip != nullptr) SoundAudio->PlayOneShot(RewardClip);
    if (WinItemPanel != nullptr)
        if (auto* show = WinItemPanel->Get<WinedChanceItemShow>()) show->AtStart();
    if (setChanceItems != nullptr) setChanceItems->SetSpecialItems();
    if (shopPanelController != nullptr) shopPanelController->AtStart();
}

// ---- video ------------------------------------------------------------------------------------

void ChanceCircle::OnClick_WhatchAddsBtn() {
    PlayClick();
    if (menuRewardedVideoManager != nullptr) {
        menuRewardedVideoManager->WaitToShowAds(1);
        return;
    }
    // No manager beside the wheel: say so at once instead of waiting for a video that cannot come.
    eng::Log::Write("ChanceCircle: no MenuRewardedVideoManager on its object; no video can be shown");
    ActiveWaitPanel();
    SetNoAdsPanel();
}

void ChanceCircle::ActiveWaitPanel() {
    Show(BGPanel, true);
    Show(WaitPanel, true);
}

// Swaps only the inner panels; the background shown by ActiveWaitPanel stays until
// OnClick_CancelBtn or OnReward hides it.
void ChanceCircle::SetNoAdsPanel() {
    Show(WaitPanel, false);
    Show(NoAdsPanel, true);
}

void ChanceCircle::OnClick_CancelBtn() {
    PlayClick();
    Show(BGPanel, false);
    Show(WaitPanel, false);
    Show(NoAdsPanel, false);
}

void ChanceCircle::OnReward() {
    Show(BGPanel, false);
    Show(WaitPanel, false);
    Show(NoAdsPanel, false);
    // The extra chance and the video's stamp are one write.
    const std::optional<std::string> stamp = NowStamp();
    PrefsStore::Transaction write = Prefs().Begin();
    AddToKey(write, keys::ExtraChanceNum, 1);
    if (stamp) write.SetString(keys::WhatchAddsTime, *stamp);
    // Without a stamp nothing is committed and the extra chance is not given, because the video
    // offer would stay open and could be claimed again at once.
    SayNotSaved(!(stamp && write.Commit()));
    // Runs after the commit, so it sees the new chance and unlocks the turn button.
    CheckForActivations();
    if (setChanceItems != nullptr) setChanceItems->SetSpecialItems();
    if (shopPanelController != nullptr) shopPanelController->AtStart();
}

void ChanceCircle::OnClick_CloseBtn() {
    Show(WinItemPanel, false);
    PlayClick();
}

}  // namespace swapline
