#include "run/Activations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Object.h"
#include "platform/StateWriter.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/CameraController.h"
#include "run/ControllVariables2.h"
#include "run/OrangeFight.h"
#include "run/OrangeRewards.h"
#include "run/PlayerAnimations.h"
#include "run/PlayerCollisions.h"
#include "run/PlayerMovement.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

namespace {

constexpr float DimmedBarAlpha = 0.14f;
constexpr float FightLight = 0.3f;
constexpr eng::Color FightBackground{95 / 255.0f, 107 / 255.0f, 114 / 255.0f, 1};
constexpr eng::Color RunBackground{125 / 255.0f, 139 / 255.0f, 117 / 255.0f, 1};
constexpr eng::Vec3 MagnetOffset{0, -14.2f, 10};
constexpr eng::Vec3 FightBarOffset{0, -3.88f, 25};

void Show(eng::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

void RemoveIfAlive(eng::Handle<eng::Object>& effect) {
    if (eng::Object* o = effect.Get()) eng::World::Remove(o);
    effect.Reset();
}

// Shows the first `count` objects of the list and hides the rest.
template <class List>
void ShowFirst(const List& icons, int count) {
    int i = 0;
    for (eng::Object* icon : icons) Show(icon, i++ < count);
}

// The colour as 8 bits per channel and back: what the label texts can hold.
eng::Color To8Bit(eng::Color c) {
    auto channel = [](float v) {
        // nearbyint rounds halves to even in the default rounding mode.
        return std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f;
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void SetBarColor(const std::vector<eng::Image*>& segment, eng::Color rgb, float alpha) {
    for (eng::Image* image : segment)
        if (image) image->Tint = {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace

// ---- engine hooks ---------------------------------------------------------------------------------

void Activations::Awake() {
    playerAnimations = GetComponent<PlayerAnimations>();
    spawner = GetComponent<Spawner>();
    orangeFight = GetComponent<OrangeFight>();
}

void Activations::Start() {
    // 1.
    ScoreRatio = 1;
    ScoreRatio_Max = Prefs().GetInt(keys::SpeedUpMaxNum);
    ScoreLimitations = SceneManager::ScoreLimitations.Get();
    // 2.
    IsSpeedingUp = false;
    IsInFastRun = false;
    SpeedSliderAmount = 0.0f;
    if (SpeedSlider) SpeedSlider->SetFillAmount(0);
    // 3.
    InstantiateExtraHearts();
    InstantiateShields();
    SetShields();
}

// ---- icons ----------------------------------------------------------------------------------------

namespace {
void MakeIcons(const eng::Template& icon, int count, eng::Object* parent, std::vector<eng::Object*>& out) {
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
}  // namespace

void Activations::InstantiateExtraHearts() {
    MakeIcons(ExtraHeart, Prefs().GetInt(keys::ExteaHeartsNum), HeartGp, ExtraHearts);
}

void Activations::InstantiateShields() { MakeIcons(Shield, Prefs().GetInt(keys::ShildNum), ShieldGp, Shields); }

void Activations::SetHearts() {
    const int lifes = SceneManager::Lifes;
    // A negative count leaves the icons as they are.
    if (lifes >= 0) ShowFirst(Hearts, lifes);
    ShowFirst(ExtraHearts, Prefs().GetInt(keys::ExteaHeartsNum));
}

void Activations::SetShields() { ShowFirst(Shields, Prefs().GetInt(keys::ShildNum)); }

// ---- speed-up gauge -------------------------------------------------------------------------------

void Activations::IncreaseSpeedSlider() {
    if (SoundAudio) SoundAudio->PlayOneShot(SpeedUpClickClip);
    IsSpeedingUp = true;
    if (Spawner::IsStartTime) {
        // The countdown carries the press out at "GO".
        Show(HandImage, false);
        Spawner::HaveToIncrease = true;
        return;
    }
    Show(SpeedUpSliderGP, true);
    // One gauge: a chain still running would fill it twice as fast.
    StopSequence(fillSpeedSlider_);
    fillSpeedSlider_ = StartSequence(FillSpeedSlider());
}

eng::Sequence Activations::FillSpeedSlider() {
    // One tick every 0.1 s; the loop is the next tick starting at once.
    while (true) {
        // 1.-2.
        SpeedSliderAmount = SpeedSliderAmount + FillStep;
        if (SpeedSlider) {
            SpeedSlider->SetFillAmount(SpeedSliderAmount);
            SpeedSlider->Tint = GaugeColor();
        }
        // 3.
        co_await eng::Wait(0.1f);
        // 4. A full gauge raises the ratio; in float, four rises bring FillStep to just below 0.001.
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
        // 5.
        if (!IsSpeedingUp || !(FillStep > 0) || SceneManager::IsGameover || ScoreRatio >= ScoreRatio_Max) co_return;
    }
}

eng::Color Activations::GaugeColor() const {
    const int n = static_cast<int>(SpeedUpColors.size());
    if (n == 0) return SpeedSlider ? SpeedSlider->Tint : eng::Color{};
    const int r = ScoreRatio;
    if (r >= n) return SpeedUpColors[static_cast<size_t>(n - 1)];
    // From the colour of this ratio toward the next one's as the gauge fills.
    const size_t from = static_cast<size_t>(std::max(r - 1, 0));
    const float t = std::clamp(SpeedSliderAmount.Get(), 0.0f, 1.0f);
    return eng::Color::Lerp(SpeedUpColors[from], SpeedUpColors[from + 1], t);
}

void Activations::IncreaseRatioOfPlusScore() {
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

eng::Sequence Activations::EndIncreaseRatioOfPlusScore() {
    co_await eng::Wait(2);
    // The bursts held now, which are those of the latest rise.
    RemoveIfAlive(RatioUpParticle);
    RemoveIfAlive(RatioUpParticle2);
    RemoveIfAlive(RatioUpParticle3);
    if (IncreasePlusRatioText) IncreasePlusRatioText->Owner().SetActive(false);
}

void Activations::ResetSpeedSlider() {
    IsSpeedingUp = false;
    StopSequence(fillSpeedSlider_);
    // After the run is lost the gauge keeps what it had reached.
    if (!SceneManager::IsGameover) {
        SpeedSliderAmount = 0.0f;
        if (SpeedSlider) SpeedSlider->SetFillAmount(0);
        FillStep = 0.005f;
        ScoreRatio = 1;
        Show(SpeedUpSliderGP, false);
    }
    SetPlusTexts();
    SetPlusColors();
    if (Spawner::IsStartTime) Spawner::HaveToIncrease = false;
}

void Activations::SetPlusTexts() {
    const std::string label = "+" + std::to_string(static_cast<int>(ScoreRatio));
    if (PlusTextLeft) PlusTextLeft->Content = label;
    if (PlusTextRight) PlusTextRight->Content = label;
}

void Activations::SetPlusColors() {
    const int n = static_cast<int>(SpeedUpColors.size());
    if (n == 0) return;
    const int r = ScoreRatio;
    // The bound is n - 1: at that ratio the last colour is already in use.
    const int index = r < n - 1 ? std::max(r - 1, 0) : n - 1;
    const eng::Color colour = To8Bit(SpeedUpColors[static_cast<size_t>(index)]);
    for (eng::Text* text : {PlusTextLeft, PlusTextRight, IncreasePlusRatioText})
        if (text) text->TextColor = colour;
}

// ---- continue -------------------------------------------------------------------------------------

void Activations::ReadyToStart() {
    // A slot whose runner was hit comes back in the other colour.
    for (PlayerCollisions* slot : {RightPlayerCollisions, LeftPlayerCollisions}) {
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

void Activations::SetPlayersPoses() {
    if (LeftPlayerCollisions) LeftPlayerCollisions->SetPlayersPos();
    if (RightPlayerCollisions) RightPlayerCollisions->SetPlayersPos();
}

void Activations::SetApearEreaParticle(bool IsLeft) {
    PlayerCollisions* slot = IsLeft ? LeftPlayerCollisions : RightPlayerCollisions;
    if (!slot || !ApearEreaParticle) return;
    eng::Object& anchor = slot->Owner();
    eng::World::Current().Instantiate(ApearEreaParticle, anchor.Position(), eng::CopyRotation::Template, &anchor);
}

// ---- score colour bar -----------------------------------------------------------------------------

void Activations::SetColorBar(int score, eng::Color col) {
    size_t index = 0;
    for (size_t i = 0; i < ScoreLimitations.size(); ++i)
        if (ScoreLimitations[i] == score) index = i;
    if (eng::Object* anchor = ScoreParticlePos[index]; anchor && ScoreUpParticlePrefab) {
        eng::Object& effect = eng::World::Current().Instantiate(ScoreUpParticlePrefab, anchor->Position(),
                                                                 eng::CopyRotation::Template, anchor);
        ScoreUpParticle = &effect;
        eng::World::Remove(&effect, 2);
    }
    const std::array<const std::vector<eng::Image*>*, 4> segments{&PurpleBar, &GreenBar, &BlackBar, &OrangeBar};
    SetBarColor(*segments[index], col, 1);
}

void Activations::ResetColorBar() {
    for (const std::vector<eng::Image*>* segment : {&PurpleBar, &GreenBar, &BlackBar, &OrangeBar}) {
        if (segment->empty() || !segment->front()) continue;
        SetBarColor(*segment, segment->front()->Tint, DimmedBarAlpha);
    }
}

void Activations::DisableScoreColorBar() { Show(ScoreColorBarGP, false); }

// ---- the fight's interface ------------------------------------------------------------------------

void Activations::AbleFightUI() {
    if (MoveableObject) {
        const eng::Vec3 place = MoveableObject->Position() + FightBarOffset;
        eng::World& world = eng::World::Current();
        if (CloudsPlarticlePrefab)
            CloudsPlarticle =
                &world.Instantiate(CloudsPlarticlePrefab, place, eng::CopyRotation::Template, MoveableObject);
        if (FightBarGPPrefab) {
            eng::Object& bar = world.Instantiate(FightBarGPPrefab, place, eng::CopyRotation::Template, MoveableObject);
            FightBarGP = &bar;
            // The bar lays out its rewards when it starts, after this frame's work: it has both by then.
            if (auto* rewards = bar.GetInChildren<OrangeRewards>(true)) {
                rewards->orangeFight = orangeFight;
                rewards->controllVariables2 = GetComponent<ControllVariables2>();
            }
        }
    }
    for (eng::Object* button : FightBtns) Show(button, true);
}

void Activations::DisableFightUI() {
    RemoveIfAlive(FightBarGP);
    RemoveIfAlive(CloudsPlarticle);
    for (eng::Object* button : FightBtns) Show(button, false);
}

// ---- fast run and magnet --------------------------------------------------------------------------

void Activations::FastRunSet() {
    if (WarpSpeedEffectParticle) {
        eng::Camera* camera = eng::Camera::Main();
        const eng::Vec3 eye = camera ? camera->Owner().Position() : eng::Vec3{};
        eng::Object& warp = eng::World::Current().Instantiate(
            WarpSpeedEffectParticle, {eye.x, -5, eye.z + 110}, eng::CopyRotation::Template, MoveableObject);
        WarpSpeedEffect = &warp;
    }
    IsInFastRun = true;
    CameraController::speed = CameraController::VeryFastSpeed.Get();
}

void Activations::FastRunReset() {
    RemoveIfAlive(WarpSpeedEffect);
    IsInFastRun = false;
    CameraController::speed = IsSpeedingUp ? CameraController::FastSpeed.Get() : CameraController::SlowSpeed.Get();
}

void Activations::ActiveMagnetParticle() {
    if (MagnetParticle || !MagnetParticlePrefab || !MoveableObject) return;
    eng::Object& magnet = eng::World::Current().Instantiate(
        MagnetParticlePrefab, MoveableObject->Position() + MagnetOffset, eng::CopyRotation::Template, MoveableObject);
    MagnetParticle = &magnet;
}

void Activations::DisactiveMagnetParticle() { RemoveIfAlive(MagnetParticle); }

// ---- orange fight ---------------------------------------------------------------------------------

void Activations::SetEnvironmentForFight() {
    Show(SpeedButton, false);
    IsSpeedingUp = false;
    ResetSpeedSlider();
    Show(HeartGp, false);
    Show(ShieldGp, false);
    if (MusicAudio) MusicAudio->Stop();
    if (LinearLight) LinearLight->Intensity = FightLight;
    if (eng::Camera* camera = eng::Camera::Main()) camera->Background = FightBackground;
}

void Activations::SetBackEnvironmenAfterFight() { StartSequence(WaitToEndFight()); }

eng::Sequence Activations::WaitToEndFight() {
    SceneManager::Score = PlayerCollisions::OrangeScore.Get();
    if (LinearLight) LinearLight->Intensity = 1;
    if (eng::Camera* camera = eng::Camera::Main()) camera->Background = RunBackground;
    Show(SpeedButton, true);
    Show(ScoreColorBarGP, true);
    PlayerMovement::CanMove = true;
    SceneManager::IsOrangeWave = false;
    PlayerMovement::TouchIndex = 0;
    SetHearts();
    co_await eng::Wait(1);
    if (spawner) spawner->SetFirstCollectables();
    // From here on, for the life of the application, the milestones are the second set.
    SceneManager::ScoreLimitations = SceneManager::ScoreLimitation2.Get();
    ScoreLimitations = SceneManager::ScoreLimitation2.Get();
    if (LeftPlayerCollisions) LeftPlayerCollisions->SetScoreLimitations();
    if (RightPlayerCollisions) RightPlayerCollisions->SetScoreLimitations();
    ResetColorBar();
}

void Activations::WriteState(eng::StateWriter& out) const {
    out.Field("FillStep", FillStep);
    out.Field("ScoreRatio_Max", ScoreRatio_Max);
    if (SpeedSlider)
        out.Field("SpeedSlider", SpeedSlider->FillAmount());
    else
        out.NullField("SpeedSlider");
    auto shown = [](eng::StateWriter& item, const eng::Object* icon) { item.Item(icon && icon->ActiveSelf()); };
    out.List("ExtraHearts", ExtraHearts, shown);
    out.List("Shields", Shields, shown);
    const std::array<const std::vector<eng::Image*>*, 4> bar{&PurpleBar, &GreenBar, &BlackBar, &OrangeBar};
    out.List("ScoreColorBar", bar, [](eng::StateWriter& item, const std::vector<eng::Image*>* segment) {
        if (!segment->empty() && segment->front())
            item.Item(segment->front()->Tint.a);
        else
            item.NullItem();
    });
}

}  // namespace swapline
