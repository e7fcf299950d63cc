#include "run/OrangeFight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/StateWriter.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "run/Activations.h"
#include "run/CameraController.h"
#include "run/FireMovement.h"
#include "run/OrangeWalk.h"
#include "run/PlayerAnimations.h"
#include "run/PlayerCollisions.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "save/SaturatingAdd.h"

namespace swapline {

namespace {

// Fires leave 1.2 in front of their runner, 2 above its feet.
constexpr float FireLead = 1.2f;
constexpr float FireHeight = 2;
constexpr float FireSpeed = 0.1f;
// The strike comes down from 5 above the meeting, a little further along the track.
constexpr eng::Vec3 StrikeOffset{0, 5, 0.098f};
constexpr float StrikeLifetime = 2;
constexpr float RewardShownSeconds = 1;

void Show(eng::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

void PlayCameraState(std::string_view state) {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    if (auto* animator = camera->Owner().Get<eng::Animator>()) animator->Play(state);
}

// Where a world point shows on the 1080x1920 canvas through the main camera (which looks along its
// +z), or nothing when it lies behind the camera.
bool OnCanvas(eng::Vec3 world, eng::Vec2& canvas) {
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return false;
    const eng::Object& eye = camera->Owner();
    const eng::Vec3 local = eye.Rotation().Inverse().Rotate(world - eye.Position());
    if (!(local.z > camera->Near)) return false;
    const float tanHalf = std::tan(camera->FieldOfView * 0.5f * eng::DegToRad);
    const float aspect = eng::UiRect::CanvasWidth / eng::UiRect::CanvasHeight;
    const float x = local.x / (local.z * tanHalf * aspect);
    const float y = local.y / (local.z * tanHalf);
    canvas = {(x + 1) * 0.5f * eng::UiRect::CanvasWidth, (1 - y) * 0.5f * eng::UiRect::CanvasHeight};
    return true;
}

// Moves an icon over a world point: a screen element to where the point shows, a world object to
// the point itself.
void PlaceAt(eng::Object& icon, eng::Vec3 world) {
    auto* rect = icon.Get<eng::UiRect>();
    if (!rect) {
        icon.SetPosition(world);
        return;
    }
    eng::Vec2 point;
    if (!OnCanvas(world, point)) return;
    rect->AnchorMin = {0, 0};
    rect->AnchorMax = {0, 0};
    rect->AnchoredPosition = point;
}

}  // namespace

// ---- engine hooks ---------------------------------------------------------------------------------

void OrangeFight::Awake() {
    sceneManager = GetComponent<SceneManager>();
    activations = GetComponent<Activations>();
    playerAnimations = GetComponent<PlayerAnimations>();
}

void OrangeFight::Start() {
    OrangeVideoAddsNum = 1;
    FightCubeNum = 13;
    const int electricity = Prefs().GetInt(keys::ElectricityNum);
    FireNum = SaturatingAdd(electricity, electricity);
    // A store without the upgrade key (a run started without the menu) gives no fires; the energy
    // step then has nothing to divide.
    EnergyStep = electricity > 0 ? 1.0f / static_cast<float>(electricity) : 0.0f;
    ActiveTrees = true;
    Once = true;
}

void OrangeFight::Update() {
    if (!SceneManager::IsOrangeWave) return;
    if (FightCubeNum == 0 && Once) {
        Once = false;
        // Won. A fire sent while the last strike fell has nothing left to meet: it would fly on to
        // the runner at the other end and end the won run.
        for (eng::Handle<eng::Object>& fire : Fires)
            if (eng::Object* flying = fire.Get()) eng::World::Remove(flying);
        StartSequence(CloseFight());
    }
    if (FireNum == 0 && Once) {
        Once = false;
        StartSequence(LoseFight());
    }
}

// ---- small steps ----------------------------------------------------------------------------------

void OrangeFight::PlayOnce(const eng::AudioClip* clip) {
    if (SoundAudio) SoundAudio->PlayOneShot(clip);
}

void OrangeFight::SwitchMusic(const eng::AudioClip* clip) {
    if (!MusicAudio) return;
    MusicAudio->Stop();
    MusicAudio->Clip = clip;
    MusicAudio->Play();
}

void OrangeFight::PlayRunner(int runner, std::string_view state) {
    eng::Object* model = OrangePlayers[static_cast<size_t>(runner)];
    if (!model) return;
    if (auto* animator = model->Get<eng::Animator>()) animator->Play(state);
}

void OrangeFight::Walk(int runner, eng::Object* target, float time, std::string_view state) {
    PlayRunner(runner, state);
    eng::Object* model = OrangePlayers[static_cast<size_t>(runner)];
    if (!model || !target) return;
    if (auto* walk = model->Get<OrangeWalk>()) walk->MovementSetting(target->Position(), time);
}

void OrangeFight::Turn(int runner, float angle) {
    eng::Object* model = OrangePlayers[static_cast<size_t>(runner)];
    if (!model) return;
    if (auto* walk = model->Get<OrangeWalk>()) walk->ResetValues(angle);
}

// ---- opening --------------------------------------------------------------------------------------

void OrangeFight::StartOrangeFight() { StartSequence(Wait()); }

eng::Sequence OrangeFight::Wait() {
    // From here on a continue needs the two-video zone.
    if (!Prefs().HasKey(keys::NeedPowerHelp)) Prefs().SetInt(keys::NeedPowerHelp, 1);
    SceneManager::AdsVideoZoneIdNum = 2;
    co_await eng::Wait(0.5f);
    // The track stops and the pair waits for the fight.
    CameraController::speed = 0.0f;
    if (playerAnimations) playerAnimations->IdleAnimation();
    co_await eng::Wait(2);
    // Runner 0 walks to the far end.
    SwitchMusic(FightBGCli);
    Walk(FarEnd, FarPos, FarMoveTime, WalkState);
    co_await eng::Wait(FarMoveTime);
    // It turns round; runner 1 takes the near end.
    PlayRunner(FarEnd, IdleState);
    PlayRunner(NearEnd, IdleState);
    Turn(FarEnd, 180);
    Walk(NearEnd, NearPos, NearMoveTime, WalkState);
    co_await eng::Wait(NearMoveTime);
    // Both stand at their ends, runner 1 turned to face runner 0.
    PlayRunner(FarEnd, IdleState);
    PlayRunner(NearEnd, IdleState);
    Turn(NearEnd, 0);
    co_await eng::Wait(0.5f);
    // The view turns to the fight.
    if (activations) activations->DisableScoreColorBar();
    PlayCameraState("Turn Animation");
    ActiveTrees = false;
    PlayOnce(CameraMoveClip);
    co_await eng::Wait(1);
    // The bar, its cubes and the fight buttons.
    if (activations) activations->AbleFightUI();
    co_await eng::Wait(1);
    // The help, until two fires have once met.
    if (Prefs().GetInt(keys::NeedPowerHelp) == 1) {
        Show(BGPanel, true);
        Show(HelpPanel, true);
    }
}

void OrangeFight::ClosePanel() {
    PlayOnce(ClickClip);
    Show(BGPanel, false);
    Show(HelpPanel, false);
}

// ---- firing ---------------------------------------------------------------------------------------

bool OrangeFight::FireInFlight(int index) const {
    if (index < 0 || index > 1) return false;
    const eng::Object* fire = Fires[static_cast<size_t>(index)].Get();
    return fire && !fire->IsRemoving();
}

void OrangeFight::PlayerFire(int index) {
    // A press fires only with fires and cubes left, none of this end's in flight and no runner down.
    if (index < 0 || index > 1) return;
    if (FireInFlight(index) || FireNum <= 0 || FightCubeNum <= 0 || runnerDown_) return;
    // The sound, and where and which way the fire leaves this end.
    PlayOnce(FireClip);
    const bool near = index == NearEnd;
    eng::Object* end = near ? NearPos : FarPos;
    const float lead = near ? FireLead : -FireLead;
    const float speed = near ? FireSpeed : -FireSpeed;
    // One fire less, and its share off this end's energy bar.
    FireNum -= 1;
    if (eng::Image* bar = EnergyBar[static_cast<size_t>(index)]) bar->SetFillAmount(bar->FillAmount() - EnergyStep);
    // The runner at this end attacks.
    PlayRunner(index, AttackState);
    // The fire sets out in front of the end; a scene without the end or the fire has none to fly.
    if (!end || !FirePrefab) return;
    const eng::Vec3 from = end->Position() + eng::Vec3{0, FireHeight, lead};
    eng::Object& fire = eng::World::Current().Instantiate(FirePrefab, from, eng::CopyRotation::None);
    Fires[static_cast<size_t>(index)] = &fire;
    if (auto* movement = fire.Get<FireMovement>()) {
        movement->Speed = speed;
        movement->orangeFight = this;
    }
}

void OrangeFight::DestroyFire(float speed, eng::Vec3 firePosition) {
    // Both fires report the meeting; the near end's alone calls the strike.
    if (!(speed > 0)) return;
    PlayOnce(LightingClip);
    if (!LightingPrefab) return;
    eng::World& world = eng::World::Current();
    eng::Object& strike = world.Instantiate(LightingPrefab, firePosition + StrikeOffset, eng::CopyRotation::None);
    eng::World::Remove(&strike, StrikeLifetime);
}

void OrangeFight::RunnerReached() {
    // The run is over; a fire still flying would reach the other runner and end it a second time.
    runnerDown_ = true;
    for (eng::Handle<eng::Object>& fire : Fires)
        if (eng::Object* flying = fire.Get()) eng::World::Remove(flying);
}

// ---- rewards --------------------------------------------------------------------------------------

void OrangeFight::ShowRewardItem(int kind, eng::Vec3 position, int amount) {
    if (kind < 0 || kind >= RewardKinds) return;
    eng::Object* icon = RewardItems[static_cast<size_t>(kind)];
    if (icon) {
        PlaceAt(*icon, position);
        if (auto* text = icon->GetInChildren<eng::Text>(true)) text->Content = "x" + std::to_string(amount);
        icon->SetActive(true);
        // Each show lasts its full second, also when the same kind was shown just before.
        StopSequence(rewardHides_[static_cast<size_t>(kind)]);
        rewardHides_[static_cast<size_t>(kind)] = StartSequence(HideRewardItem(kind));
    }
    PlayOnce(RewardItemClip);
}

eng::Sequence OrangeFight::HideRewardItem(int kind) {
    co_await eng::Wait(RewardShownSeconds);
    Show(RewardItems[static_cast<size_t>(kind)], false);
}

// ---- the end of the fight -------------------------------------------------------------------------

void OrangeFight::EndFight() { StartSequence(CloseFight()); }

eng::Sequence OrangeFight::CloseFight() {
    // The last cube's break plays out.
    co_await eng::Wait(2);
    // The fight music stops, the end of the fight sounds and its buttons go.
    if (MusicAudio) MusicAudio->Stop();
    PlayOnce(EndFightClip);
    if (activations) activations->DisableFightUI();
    co_await eng::Wait(2);
    // The view turns back to the track, with its trees.
    PlayCameraState("Camera First State Animation");
    ActiveTrees = true;
    co_await eng::Wait(1);
    // Both runners run back into their lanes while the track starts again.
    SwitchMusic(LevelBGClip);
    CameraController::speed = CameraController::SlowSpeed.Get();
    Walk(NearEnd, NearLeftPos, FarMoveTime2, RunState);
    Walk(FarEnd, FarRightPos, FarMoveTime2, RunState);
    co_await eng::Wait(FarMoveTime2);
    // Both face down the track again.
    Turn(NearEnd, 0);
    Turn(FarEnd, 0);
    co_await eng::Wait(1);
    // The pair stands still and the end panel comes.
    if (playerAnimations) playerAnimations->IdleAnimation();
    if (sceneManager) sceneManager->ShowTheEnd();
}

eng::Sequence OrangeFight::LoseFight() {
    co_await eng::Wait(2);
    // The last fires run out as they leave, and may still break the last cube in flight: a win.
    if (FightCubeNum <= 0) {
        StartSequence(CloseFight());
        co_return;
    }
    // A fire has ended the run already.
    if (runnerDown_) co_return;
    if (RightPlayerCollisions) RightPlayerCollisions->PreDid();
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
    runnerDown_ = false;
}

void OrangeFight::WriteState(eng::StateWriter& out) const {
    out.Field("EnergyStep", EnergyStep);
    out.Field("Once", Once);
    out.List("EnergyBar", EnergyBar, [](eng::StateWriter& item, const eng::Image* bar) {
        if (bar)
            item.Item(bar->FillAmount());
        else
            item.NullItem();
    });
    out.BeginList("Fires");
    for (int end = 0; end < 2; ++end) out.Item(FireInFlight(end));
    out.EndList();
}

// ---- running on after a won fight -----------------------------------------------------------------

void OrangeFight::ResetSpeedAfterFight() { CameraController::speed = CameraController::SlowSpeed.Get(); }

void OrangeFight::ClearStartTimeAfterFight() { Spawner::IsStartTime = false; }

void OrangeFight::ShowExtraHeartsAfterFight() {
    if (activations && activations->HeartGp) activations->HeartGp->SetActive(true);
}

void OrangeFight::ShowShieldsAfterFight() {
    if (activations && activations->ShieldGp) activations->ShieldGp->SetActive(true);
}

void OrangeFight::ShowScoreAfterFight() {
    if (ScoreText) ScoreText->Content = std::to_string(SceneManager::Score.Get());
}

}  // namespace swapline
