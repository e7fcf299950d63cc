#pragma once
// What a side switches on and off around its runners: the heart and shield icons, the speed-up
// gauge's flags and the score ratio, the ratio labels, the fast run, the magnet effect, the darkened
// scene of the orange milestone, and the return to play after a continue. Other controllers call it;
// it has no work of its own per frame. ActivationsOf<Side> is the rule of every side; Activations is
// the single run's, which adds the score colour bar, the fight's interface and the way back from the
// fight.
//
// What it must guarantee:
// - The icons are made once at start from the counts held at that moment; SetHearts and SetShields
//   show as many of them as the side's hearts and the counts the run holds say (HeldUpgrades: the
//   saved counts less the spends the disk has not kept), never more than exist.
// - A speed press during the countdown is only noted (the side's Spawner.HaveToIncrease) and carried
//   out at "GO"; a release during the countdown cancels it; a release after the run is lost leaves
//   the ratio as it was.
// - Effects are removed only while they exist; a second magnet effect is never made.
// - Once the side's run is over for good (SceneManager.EndedForGood: a versus race that has ended),
//   the fast run leaves the stopped track's speed alone, the gauge stops and keeps what it reached,
//   and the speed button answers no more.
// - Versus: both sides show the same held extra hearts and shields, so a side that redraws them
//   redraws the rival's icons too, whichever side spent one.
// - The gauge fills in 32-bit float ticks of 0.1 s, FillStep per tick, and each full gauge raises the
//   ratio by one while FillStep is above 0.001 and the ratio below "SpeedUpMaxNum". FillStep starts
//   at 0.005 and loses 0.001 per rise, so a held press rises at most four times, after 201, 250, 334
//   and 501 ticks; past that the fill grows beyond 1 without rising until the release. At the
//   maximum the gauge stays full and stops. One gauge runs at a time.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Light.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/StateWriter.h"
#include "platform/Template.h"
#include "platform/Wiring.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/HeldUpgrades.h"
#include "run/SideFields.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

class OrangeFight;

// The other side of a versus race, whose extra-heart and shield icons show the same held counts.
// Nothing on a side without a rival.
template <class Side, bool Has = Side::HasRival>
struct RivalIconsOf {};

template <class Side>
struct RivalIconsOf<Side, true> {
    typename Side::Rival::Activations* rivalActivations = nullptr;  // set in the scene
};

template <class Side>
class ActivationsOf : public eng::Component, public RivalIconsOf<Side> {
public:
    // Owned here (SideFields): points per right cube, the gauge's fill, whether the speed button is
    // held, and whether the black runner's fast run is on.
    static constexpr eng::ClassField<int>& ScoreRatio = SideFields<Side>::Instance.Activations.ScoreRatio;
    static constexpr auto& SpeedSliderAmount = SideFields<Side>::Instance.Activations.SpeedSliderAmount;
    static constexpr eng::ClassField<bool>& IsSpeedingUp =
        SideFields<Side>::Instance.Activations.IsSpeedingUp;
    static constexpr eng::ClassField<bool>& IsInFastRun = SideFields<Side>::Instance.Activations.IsInFastRun;

    // Set in the scene.
    eng::AudioSource* SoundAudio = nullptr;
    eng::AudioSource* MusicAudio = nullptr;
    const eng::AudioClip* IncreaseScoreRatio = nullptr;
    const eng::AudioClip* SpeedUpClickClip = nullptr;
    eng::Object* SpeedUpSliderGP = nullptr;
    eng::Object* SpeedButton = nullptr;
    eng::Object* MoveableObject = nullptr;
    eng::Object* ParticlePos = nullptr;
    eng::Object* HeartGp = nullptr;
    eng::Object* ShieldGp = nullptr;
    std::array<eng::Object*, 3> Hearts{};
    eng::Template ApearEreaParticle;
    eng::Template WarpSpeedEffectParticle;
    eng::Template RatioUpParticlePrefab;
    eng::Template MagnetParticlePrefab;
    eng::Template ExtraHeart;
    eng::Template Shield;
    eng::Text* PlusTextLeft = nullptr;
    eng::Text* PlusTextRight = nullptr;
    eng::Text* IncreasePlusRatioText = nullptr;
    eng::Image* SpeedSlider = nullptr;
    std::vector<eng::Color> SpeedUpColors;  // entry r-1 belongs to ratio r
    eng::Light* LinearLight = nullptr;
    typename Side::PlayerCollisions* RightPlayerCollisions = nullptr;
    typename Side::PlayerCollisions* LeftPlayerCollisions = nullptr;

    // Found on the own object when the scene loads.
    typename Side::PlayerAnimations* playerAnimations = nullptr;
    typename Side::Spawner* spawner = nullptr;

    std::vector<eng::Object*> ExtraHearts;
    std::vector<eng::Object*> Shields;
    eng::Handle<eng::Object> WarpSpeedEffect;
    eng::Handle<eng::Object> RatioUpParticle;
    eng::Handle<eng::Object> RatioUpParticle2;
    eng::Handle<eng::Object> RatioUpParticle3;
    eng::Handle<eng::Object> MagnetParticle;
    int ScoreRatio_Max = 2;
    float FillStep = 0.005f;

    void Awake() override;
    void Start() override;
    // The rival's icons, on a side with a rival.
    void RequireWiring(eng::WiringCheck& check) const override {
        if constexpr (Side::HasRival) check.Require("rivalActivations", this->rivalActivations);
    }
    // The gauge's step, highest ratio and drawn fill, and which extra-heart and shield icons show
    // (those made at start share their template's name, so the dump's shown list cannot count them).
    void WriteState(eng::StateWriter& out) const override;

    void IncreaseSpeedSlider();
    void ResetSpeedSlider();
    void SetHearts();
    void SetShields();
    void ReadyToStart();
    void SetPlayersPoses();
    void SetApearEreaParticle(bool IsLeft);
    void FastRunSet();
    void FastRunReset();
    void ActiveMagnetParticle();
    void DisactiveMagnetParticle();
    void SetEnvironmentForFight();

protected:
    static void Show(eng::Object* o, bool shown) {
        if (o) o->SetActive(shown);
    }
    static void RemoveIfAlive(eng::Handle<eng::Object>& effect) {
        if (eng::Object* o = effect.Get()) eng::World::Remove(o);
        effect.Reset();
    }
    // Shows the first `count` objects of the list and hides the rest.
    template <class List>
    static void ShowFirst(const List& icons, int count) {
        int i = 0;
        for (eng::Object* icon : icons) Show(icon, i++ < count);
    }

    static constexpr float FightLight = 0.3f;
    static constexpr eng::Color FightBackground{95 / 255.0f, 107 / 255.0f, 114 / 255.0f, 1};
    static constexpr eng::Vec3 MagnetOffset{0, -14.2f, 10};

    static void MakeIcons(const eng::Template& icon, int count, eng::Object* parent,
                          std::vector<eng::Object*>& out);
    // The colour as 8 bits per channel and back: what the label texts can hold.
    static eng::Color To8Bit(eng::Color c);

    // The ratio at 1 under the saved ceiling, and the gauge empty and idle.
    void StartGauge();
    void InstantiateExtraHearts();
    void InstantiateShields();
    void SetPlusColors();
    void SetPlusTexts();
    void IncreaseRatioOfPlusScore();
    eng::Color GaugeColor() const;
    eng::Sequence FillSpeedSlider();
    eng::Sequence EndIncreaseRatioOfPlusScore();
    typename Side::Activations& Self() { return static_cast<typename Side::Activations&>(*this); }

private:
    eng::SequenceHandle fillSpeedSlider_;
};

// ---- the rules ---------------------------------------------------------------------------------

// ---- engine hooks ----

template <class Side>
void ActivationsOf<Side>::Awake() {
    playerAnimations = GetComponent<typename Side::PlayerAnimations>();
    spawner = GetComponent<typename Side::Spawner>();
}

template <class Side>
void ActivationsOf<Side>::Start() {
    StartGauge();
    // The icons, from the counts held at this moment.
    InstantiateExtraHearts();
    InstantiateShields();
    SetShields();
}

template <class Side>
void ActivationsOf<Side>::StartGauge() {
    // The ratio and its ceiling.
    ScoreRatio = 1;
    ScoreRatio_Max = Prefs().GetInt(keys::SpeedUpMaxNum);
    // The gauge, empty and idle.
    IsSpeedingUp = false;
    IsInFastRun = false;
    SpeedSliderAmount = 0.0f;
    if (SpeedSlider) SpeedSlider->SetFillAmount(0);
}

template <class Side>
void ActivationsOf<Side>::WriteState(eng::StateWriter& out) const {
    out.Field("FillStep", FillStep);
    out.Field("ScoreRatio_Max", ScoreRatio_Max);
    if (SpeedSlider)
        out.Field("SpeedSlider", SpeedSlider->FillAmount());
    else
        out.NullField("SpeedSlider");
    auto shown = [](eng::StateWriter& item, const eng::Object* icon) {
        item.Item(icon && icon->ActiveSelf());
    };
    out.List("ExtraHearts", ExtraHearts, shown);
    out.List("Shields", Shields, shown);
}

// ---- icons ----

template <class Side>
void ActivationsOf<Side>::MakeIcons(const eng::Template& icon, int count, eng::Object* parent,
                                    std::vector<eng::Object*>& out) {
    out.clear();
    if (!icon || !parent) return;
    for (int i = 0; i < count; ++i) {
        // At the template's own place, which is the origin, and then under the group.
        eng::Object& copy = eng::World::Current().Instantiate(icon, {}, eng::CopyRotation::Template);
        const eng::Vec3 scale = copy.LocalScale();
        copy.SetParent(parent, true);
        copy.SetLocalScale(scale);
        out.push_back(&copy);
    }
}

template <class Side>
void ActivationsOf<Side>::InstantiateExtraHearts() {
    MakeIcons(ExtraHeart, HeldUpgrades<Side>::ExtraHearts(), HeartGp, ExtraHearts);
}

template <class Side>
void ActivationsOf<Side>::InstantiateShields() {
    MakeIcons(Shield, HeldUpgrades<Side>::Shields(), ShieldGp, Shields);
}

template <class Side>
void ActivationsOf<Side>::SetHearts() {
    const int lifes = Side::SceneManager::Lifes;
    // A negative count leaves the icons as they are.
    if (lifes >= 0) ShowFirst(Hearts, lifes);
    const int extraHearts = HeldUpgrades<Side>::ExtraHearts();
    ShowFirst(ExtraHearts, extraHearts);
    if constexpr (Side::HasRival)
        if (this->rivalActivations) ShowFirst(this->rivalActivations->ExtraHearts, extraHearts);
}

template <class Side>
void ActivationsOf<Side>::SetShields() {
    const int shields = HeldUpgrades<Side>::Shields();
    ShowFirst(Shields, shields);
    if constexpr (Side::HasRival)
        if (this->rivalActivations) ShowFirst(this->rivalActivations->Shields, shields);
}

// ---- speed-up gauge ----

template <class Side>
void ActivationsOf<Side>::IncreaseSpeedSlider() {
    if (Side::SceneManager::EndedForGood()) return;
    if (SoundAudio) SoundAudio->PlayOneShot(SpeedUpClickClip);
    IsSpeedingUp = true;
    if (Side::Spawner::IsStartTime) {
        // The countdown carries the press out at "GO"; the tutorial's hand has been obeyed.
        if constexpr (Side::HasEasyCubes) Show(Self().HandImage, false);
        if constexpr (Side::HasSpeedButton) Side::Spawner::HaveToIncrease = true;
        return;
    }
    Show(SpeedUpSliderGP, true);
    // One gauge: a chain still running would fill it twice as fast.
    StopSequence(fillSpeedSlider_);
    fillSpeedSlider_ = StartSequence(FillSpeedSlider());
}

template <class Side>
eng::Sequence ActivationsOf<Side>::FillSpeedSlider() {
    // One tick every 0.1 s; the loop is the next tick starting at once.
    while (true) {
        // The fill grows by a step and is drawn in the colour it has reached.
        SpeedSliderAmount = SpeedSliderAmount + FillStep;
        if (SpeedSlider) {
            SpeedSlider->SetFillAmount(SpeedSliderAmount);
            SpeedSlider->Tint = GaugeColor();
        }
        co_await eng::Wait(0.1f);
        // A full gauge raises the ratio; in float, four rises bring FillStep to just below 0.001.
        if (SpeedSliderAmount >= 1.0f && FillStep > 0.001f && ScoreRatio < ScoreRatio_Max) {
            ScoreRatio += 1;
            FillStep -= 0.001f;
            // At the maximum the gauge stays full.
            if (ScoreRatio < ScoreRatio_Max) {
                SpeedSliderAmount = 0.0f;
                if (SpeedSlider) SpeedSlider->SetFillAmount(0);
            }
            SetPlusTexts();
            if (SoundAudio) SoundAudio->PlayOneShot(IncreaseScoreRatio);
            IncreaseRatioOfPlusScore();
            SetPlusColors();
        }
        // The gauge stops on release, at the end of the run and at the maximum.
        if (!IsSpeedingUp || !(FillStep > 0) || Side::SceneManager::IsGameover ||
            Side::SceneManager::EndedForGood() || ScoreRatio >= ScoreRatio_Max)
            co_return;
    }
}

template <class Side>
eng::Color ActivationsOf<Side>::GaugeColor() const {
    const int n = static_cast<int>(SpeedUpColors.size());
    if (n == 0) return SpeedSlider ? SpeedSlider->Tint : eng::Color{};
    const int r = ScoreRatio;
    if (r >= n) return SpeedUpColors[static_cast<size_t>(n - 1)];
    // From the colour of this ratio toward the next one's as the gauge fills.
    const size_t from = static_cast<size_t>(std::max(r - 1, 0));
    const float t = std::clamp(SpeedSliderAmount.Get(), 0.0f, 1.0f);
    return eng::Color::Lerp(SpeedUpColors[from], SpeedUpColors[from + 1], t);
}

template <class Side>
void ActivationsOf<Side>::IncreaseRatioOfPlusScore() {
    if (IncreasePlusRatioText) {
        eng::Object& label = IncreasePlusRatioText->Owner();
        IncreasePlusRatioText->Content = "+" + std::to_string(static_cast<int>(ScoreRatio));
        label.SetActive(true);
        if (auto* animator = label.Get<eng::Animator>()) animator->Play("Increase Animation");
    }
    auto burstAt = [this](eng::Object* anchor) -> eng::Handle<eng::Object> {
        if (!anchor || !RatioUpParticlePrefab) return {};
        return &eng::World::Current().Instantiate(RatioUpParticlePrefab, anchor->Position(),
                                                  eng::CopyRotation::Template, anchor);
    };
    RatioUpParticle = burstAt(ParticlePos);
    RatioUpParticle2 = burstAt(PlusTextLeft ? &PlusTextLeft->Owner() : nullptr);
    RatioUpParticle3 = burstAt(PlusTextRight ? &PlusTextRight->Owner() : nullptr);
    StartSequence(EndIncreaseRatioOfPlusScore());
}

template <class Side>
eng::Sequence ActivationsOf<Side>::EndIncreaseRatioOfPlusScore() {
    co_await eng::Wait(2);
    // The bursts held now, which are those of the latest rise.
    RemoveIfAlive(RatioUpParticle);
    RemoveIfAlive(RatioUpParticle2);
    RemoveIfAlive(RatioUpParticle3);
    if (IncreasePlusRatioText) IncreasePlusRatioText->Owner().SetActive(false);
}

template <class Side>
void ActivationsOf<Side>::ResetSpeedSlider() {
    IsSpeedingUp = false;
    StopSequence(fillSpeedSlider_);
    // After the run is lost, or over for good, the gauge keeps what it had reached.
    if (!Side::SceneManager::IsGameover && !Side::SceneManager::EndedForGood()) {
        SpeedSliderAmount = 0.0f;
        if (SpeedSlider) SpeedSlider->SetFillAmount(0);
        FillStep = 0.005f;
        ScoreRatio = 1;
        Show(SpeedUpSliderGP, false);
    }
    SetPlusTexts();
    SetPlusColors();
    if constexpr (Side::HasSpeedButton)
        if (Side::Spawner::IsStartTime) Side::Spawner::HaveToIncrease = false;
}

template <class Side>
void ActivationsOf<Side>::SetPlusTexts() {
    const std::string label = "+" + std::to_string(static_cast<int>(ScoreRatio));
    if (PlusTextLeft) PlusTextLeft->Content = label;
    if (PlusTextRight) PlusTextRight->Content = label;
}

template <class Side>
eng::Color ActivationsOf<Side>::To8Bit(eng::Color c) {
    auto channel = [](float v) {
        // nearbyint rounds halves to even in the default rounding mode.
        return std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f;
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

template <class Side>
void ActivationsOf<Side>::SetPlusColors() {
    const int n = static_cast<int>(SpeedUpColors.size());
    if (n == 0) return;
    const int r = ScoreRatio;
    // The bound is n - 1: at that ratio the last colour is already in use.
    const int index = r < n - 1 ? std::max(r - 1, 0) : n - 1;
    const eng::Color colour = To8Bit(SpeedUpColors[static_cast<size_t>(index)]);
    for (eng::Text* text : {PlusTextLeft, PlusTextRight, IncreasePlusRatioText})
        if (text) text->TextColor = colour;
}

// ---- continue ----

template <class Side>
void ActivationsOf<Side>::ReadyToStart() {
    // A slot whose runner was hit comes back in the other colour.
    for (typename Side::PlayerCollisions* slot : {RightPlayerCollisions, LeftPlayerCollisions}) {
        if (!slot) continue;
        if (slot->HitedPlayerIsBlue) {
            Show(slot->BluePlayer, false);
            Show(slot->RedPlayer, true);
        }
        if (slot->HitedPlayerIsRed) {
            Show(slot->BluePlayer, true);
            Show(slot->RedPlayer, false);
        }
    }
    if (playerAnimations) playerAnimations->IdleAnimation();
    if (spawner) spawner->StartAgain();
}

template <class Side>
void ActivationsOf<Side>::SetPlayersPoses() {
    if (LeftPlayerCollisions) LeftPlayerCollisions->SetPlayersPos();
    if (RightPlayerCollisions) RightPlayerCollisions->SetPlayersPos();
}

template <class Side>
void ActivationsOf<Side>::SetApearEreaParticle(bool IsLeft) {
    typename Side::PlayerCollisions* slot = IsLeft ? LeftPlayerCollisions : RightPlayerCollisions;
    if (!slot || !ApearEreaParticle) return;
    eng::Object& anchor = slot->Owner();
    eng::World::Current().Instantiate(ApearEreaParticle, anchor.Position(), eng::CopyRotation::Template,
                                      &anchor);
}

// ---- fast run and magnet ----

template <class Side>
void ActivationsOf<Side>::FastRunSet() {
    if (WarpSpeedEffectParticle) {
        eng::Camera* camera = eng::Camera::Main();
        const eng::Vec3 eye = camera ? camera->Owner().Position() : eng::Vec3{};
        eng::Object& warp = eng::World::Current().Instantiate(
            WarpSpeedEffectParticle, {eye.x, -5, eye.z + 110}, eng::CopyRotation::Template, MoveableObject);
        WarpSpeedEffect = &warp;
    }
    IsInFastRun = true;
    using Camera = typename Side::CameraController;
    // A track that the end of its run has stopped for good stays still.
    if (!Side::SceneManager::EndedForGood()) Camera::speed = Camera::VeryFastSpeed.Get();
}

template <class Side>
void ActivationsOf<Side>::FastRunReset() {
    RemoveIfAlive(WarpSpeedEffect);
    IsInFastRun = false;
    // A track that the end of its run has stopped for good stays still.
    if (Side::SceneManager::EndedForGood()) return;
    using Camera = typename Side::CameraController;
    Camera::speed = IsSpeedingUp ? Camera::FastSpeed.Get() : Camera::SlowSpeed.Get();
}

template <class Side>
void ActivationsOf<Side>::ActiveMagnetParticle() {
    if (MagnetParticle || !MagnetParticlePrefab || !MoveableObject) return;
    eng::Object& magnet =
        eng::World::Current().Instantiate(MagnetParticlePrefab, MoveableObject->Position() + MagnetOffset,
                                          eng::CopyRotation::Template, MoveableObject);
    MagnetParticle = &magnet;
}

template <class Side>
void ActivationsOf<Side>::DisactiveMagnetParticle() {
    RemoveIfAlive(MagnetParticle);
}

// ---- orange milestone ----

template <class Side>
void ActivationsOf<Side>::SetEnvironmentForFight() {
    Show(SpeedButton, false);
    IsSpeedingUp = false;
    ResetSpeedSlider();
    Show(HeartGp, false);
    Show(ShieldGp, false);
    if (MusicAudio) MusicAudio->Stop();
    if (LinearLight) LinearLight->Intensity = FightLight;
    if (eng::Camera* camera = eng::Camera::Main()) camera->Background = FightBackground;
}

extern template class ActivationsOf<SingleRunSide>;

// The single run's activations (scene "Level 1"): with the score colour bar, the hint hand of the
// first runs, the orange fight's interface and the way back to the run after the fight.
class Activations final : public ActivationsOf<SingleRunSide> {
    ENG_COMPONENT(Activations)
public:
    // Set in the scene.
    eng::Object* HandImage = nullptr;
    eng::Object* ScoreColorBarGP = nullptr;
    std::array<eng::Object*, 4> ScoreParticlePos{};
    std::vector<eng::Object*> FightBtns;
    eng::Template ScoreUpParticlePrefab;
    eng::Template CloudsPlarticlePrefab;
    eng::Template FightBarGPPrefab;
    std::vector<eng::Image*> PurpleBar;
    std::vector<eng::Image*> GreenBar;
    std::vector<eng::Image*> BlackBar;
    std::vector<eng::Image*> OrangeBar;

    // Found on the own object when the scene loads.
    OrangeFight* orangeFight = nullptr;

    eng::Handle<eng::Object> ScoreUpParticle;
    eng::Handle<eng::Object> CloudsPlarticle;
    eng::Handle<eng::Object> FightBarGP;
    // The milestones the colour bar's segments stand for; the second set after the fight.
    std::array<int, 4> ScoreLimitations{};

    void Awake() override;
    void Start() override;
    // What every side writes, then the opacity of each segment of the score colour bar, purple to
    // orange.
    void WriteState(eng::StateWriter& out) const override;

    void SetColorBar(int score, eng::Color col);
    void ResetColorBar();
    void DisableScoreColorBar();
    void AbleFightUI();
    void DisableFightUI();
    void SetBackEnvironmenAfterFight();

private:
    eng::Sequence WaitToEndFight();
};

}  // namespace swapline
