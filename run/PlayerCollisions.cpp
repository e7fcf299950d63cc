#include "run/PlayerCollisions.h"

#include <string>

#include "platform/Animator.h"
#include "platform/CameraShake.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "run/Activations.h"
#include "run/OrangeFight.h"
#include "run/PlayerMovement.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

namespace {

bool Shown(const eng::Object* o) { return o && o->ActiveInHierarchy(); }

void Show(eng::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

void PlayState(eng::Animator* animator, std::string_view state) {
    if (animator) animator->Play(state);
}

eng::Animator* AnimatorOf(const eng::Text* text) {
    return text ? text->Owner().Get<eng::Animator>() : nullptr;
}

void SetText(eng::Text* text, int value) {
    if (text) text->Content = std::to_string(value);
}

void RemoveIfAlive(const eng::Handle<eng::Object>& effect) {
    if (eng::Object* o = effect.Get()) eng::World::Remove(o);
}

// Every shake of the run is the same one-off: 1 s at speed 10 on the main camera.
void ShakeCamera() { eng::CameraShake::Shake(1, 10); }

constexpr eng::Vec3 Up(float y) { return {0, y, 0}; }

}  // namespace

// ---- engine hooks ---------------------------------------------------------------------------------

void PlayerCollisions::Awake() {
    ScoreRextAnim = AnimatorOf(ScoreText);
    PlusAnimLeft = AnimatorOf(PlusTextLeft);
    PlusAnimRight = AnimatorOf(PlusTextRight);
    MyAudio = GetComponent<eng::AudioSource>();
    if (Controller) {
        if (!sceneManager) sceneManager = Controller->Get<SceneManager>();
        if (!orangeFight) orangeFight = Controller->Get<OrangeFight>();
        if (!activations) activations = Controller->Get<Activations>();
    }
}

void PlayerCollisions::Start() {
    SetScoreLimitations();
    HitedPlayerIsRed = false;
    HitedPlayerIsBlue = false;
    IsColored = false;
    SceneManager::Score = 0;
    CanActivePurple = true;
    CanActiveBlack = true;
    CanActiveOrange = true;
    CanActiveGreen = true;
    IsBlinking = false;
    SetText(ScoreText, 0);
    if (MyAudio) MyAudio->SetVolume(static_cast<float>(Prefs().GetInt(keys::Sound)));
}

// ---- cubes ----------------------------------------------------------------------------------------

void PlayerCollisions::TrueCollision(eng::Object& goj) {
    // 1. The ratio label of the lane the cube came down; x exactly 0 counts as the right lane.
    PlayState(goj.Position().x < 0 ? PlusAnimLeft : PlusAnimRight, "Plus Animation");
    // 2. A removed cube can still be read for the rest of the frame.
    eng::World::Remove(&goj);
    // 3.
    SceneManager::Score += static_cast<int>(Activations::ScoreRatio);
    const int score = SceneManager::Score;
    ShowScore(score);
    PlayOnce(CollectClip);

    // 4. Every milestone the new score has reached fires, in this order; only this slot's flags
    //    decide, and each activation clears the flag on the slot it runs on.
    if (score >= PurpleScore && CanActivePurple) {
        SetColor(ScoreLimitations[0], ScoreColor(2));
        Spawner::CreateEasyCubes = true;
        PlayOnce(ShildClip);
        ActivePurplePlayer();
        if (playerCollisions) playerCollisions->ActivePurplePlayer();
    }
    if (score >= GreenScore && CanActiveGreen) {
        SetColor(ScoreLimitations[1], ScoreColor(3));
        SceneManager::MagnetIsOn = true;
        PlayOnce(MagnetClip);
        if (activations) activations->ActiveMagnetParticle();
        ActiveGreenPlayer();
        if (playerCollisions) playerCollisions->ActiveGreenPlayer();
    }
    if (score >= BlackScore && CanActiveBlack) {
        SetColor(ScoreLimitations[2], ScoreColor(4));
        if (activations) activations->FastRunSet();
        // The wind plays for the black runner's time less its blinking phase.
        if (sceneManager) sceneManager->SetFastRunAudio(AppearBlackTime - 4);
        ActiveBlackPlayer();
        if (playerCollisions) playerCollisions->ActiveBlackPlayer();
    }
    if (score >= OrangeScore && CanActiveOrange) {
        SetColor(ScoreLimitations[3], ScoreColor(5));
        SceneManager::IsOrangeWave = true;
        PlayerMovement::CanMove = false;
        if (activations) activations->SetEnvironmentForFight();
        PlayOnce(AppearOrangeClip);
        if (orangeFight) orangeFight->StartSequence(orangeFight->Wait());
        ActiveOrangePlayer();
        if (playerCollisions) playerCollisions->ActiveOrangePlayer();
    }
}

void PlayerCollisions::WrongColorCube(eng::Object& cube, bool PlayerWasRed) {
    eng::World::Remove(&cube);
    (PlayerWasRed ? HitedPlayerIsRed : HitedPlayerIsBlue) = true;
    if (IsBlinking)
        TrueCollision(cube);
    else if (Prefs().GetInt(keys::ShildNum) <= 0)
        FalseCollision(PlayerWasRed);
    else
        UseShield();
}

void PlayerCollisions::FalseCollision(bool PlayerWasRed) {
    // 1. The hit effect takes the colour of the cube: a red runner was hit by a blue one.
    if (PlayerWasRed) {
        HitedPlayerIsRed = true;
        SetHit_ShieldParticle(BlueHitParticle, BlueHitParticlePrefab, 1, true, 1.5f);
    } else {
        HitedPlayerIsBlue = true;
        SetHit_ShieldParticle(RedHitParticle, RedHitParticlePrefab, 1, true, 1.5f);
    }
    // 2.
    if (SceneManager::MaxScore < SceneManager::Score)
        SceneManager::MaxScore = static_cast<int>(SceneManager::Score);
    // 3. The orange runner comes once per scene; the others come back after a hit.
    CanActivePurple = true;
    CanActiveBlack = true;
    CanActiveGreen = true;
    // 4.
    PlayOnce(HitClip);
    ShakeCamera();
    // 5. Past the run's own hearts, the extra hearts are spent for good.
    SceneManager::Lifes -= 1;
    if (SceneManager::Lifes < 0) {
        SceneManager::Lifes = 0;
        Spawner::NeedShowHand = static_cast<bool>(Activations::IsSpeedingUp);
        const int extraHearts = Prefs().GetInt(keys::ExteaHeartsNum);
        if (extraHearts >= 1) Prefs().SetInt(keys::ExteaHeartsNum, extraHearts - 1);
    }
    // 6. While hearts remain the score starts again; the last heart keeps it for the result, and the
    //    milestones it has passed must not fire again after a continue.
    if (SceneManager::Lifes + Prefs().GetInt(keys::ExteaHeartsNum) != 0) {
        SceneManager::Score = 0;
        ShowScore(0);
        SetColor(0, ScoreColor(1));
    } else {
        const int score = SceneManager::Score;
        bool* milestoneFlags[4] = {&CanActivePurple, &CanActiveGreen, &CanActiveBlack, &CanActiveOrange};
        for (int k = 0; k < 4; ++k)
            if (ScoreLimitations[k] <= score) *milestoneFlags[k] = false;
    }
    // 7.
    if (activations) activations->SetHearts();
}

void PlayerCollisions::UseShield() {
    Prefs().SetInt(keys::ShildNum, Prefs().GetInt(keys::ShildNum) - 1);
    if (activations) activations->SetShields();
    SetHit_ShieldParticle(ShildParticle, ShildParticlePrefab, 1.2f, true, 0.7f);
    PlayOnce(ShildClip);
}

// ---- colours and score ----------------------------------------------------------------------------

void PlayerCollisions::ChangePlayerColor(bool new_color_is_red) {
    if (!IsBlinking) PlayOnce(ChangeColorClip);
    Show(BluePlayer, !new_color_is_red);
    Show(RedPlayer, new_color_is_red);
    eng::Object* shownModel = new_color_is_red ? RedPlayer : BluePlayer;
    if (!AppearParticle) return;
    eng::Object& effect =
        Slot().GetWorld().Instantiate(AppearParticle, Slot().Position(), eng::CopyRotation::None, shownModel);
    eng::World::Remove(&effect, 2);
}

void PlayerCollisions::SetColor(int Score, eng::Color col) {
    if (activations) {
        if (Score != 0)
            activations->SetColorBar(Score, col);
        else
            activations->ResetColorBar();
    }
    if (BigScoreText) {
        // Hidden and shown again so that the big number pops in afresh.
        eng::Object& big = BigScoreText->Owner();
        big.SetActive(false);
        BigScoreText->Content = std::to_string(Score);
        big.SetActive(true);
        PlayState(big.Get<eng::Animator>(), "Big Text Animation");
        BigScoreText->TextColor = col;
    }
    if (ScoreText) ScoreText->TextColor = col;
}

void PlayerCollisions::ResetHitStatus() {
    HitedPlayerIsRed = false;
    HitedPlayerIsBlue = false;
}

void PlayerCollisions::SetScoreLimitations() {
    const auto& limits = SceneManager::ScoreLimitations.Get();
    for (size_t k = 0; k < ScoreLimitations.size() && k < limits.size(); ++k) ScoreLimitations[k] = limits[k];
    PurpleScore = ScoreLimitations[0];
    GreenScore = ScoreLimitations[1];
    BlackScore = ScoreLimitations[2];
    OrangeScore = ScoreLimitations[3];
}

void PlayerCollisions::SetPlayersPos() {
    for (eng::Object* model : {RedPlayer, BluePlayer, PurplePlayer, BlackPlayer, OrangePlayer, GreenPlayer})
        if (model) model->SetLocalPosition({0, 0, 0});
}

// ---- special runners ------------------------------------------------------------------------------

void PlayerCollisions::ActivePurplePlayer() {
    RemoveIfAlive(ShildParticle);
    if (ShildParticlePrefab) {
        ShildParticle = &Slot().GetWorld().Instantiate(ShildParticlePrefab, Slot().Position() + Up(1.2f),
                                                       eng::CopyRotation::Template, &Slot());
    }
    CanActivePurple = false;
    StartSequence(AppearColoredPlayer(PurplePlayer, AppearPurpleTime));
}

void PlayerCollisions::ActiveGreenPlayer() {
    CanActiveGreen = false;
    StartSequence(AppearColoredPlayer(GreenPlayer, AppearGreenTime));
}

void PlayerCollisions::ActiveBlackPlayer() {
    if (FastRunParticlePrefab) {
        FastRunParticle =
            &Slot().GetWorld().Instantiate(FastRunParticlePrefab, Slot().Position() + eng::Vec3{0, 1, -1.26f},
                                           eng::CopyRotation::Template, &Slot());
    }
    CanActiveBlack = false;
    StartSequence(AppearColoredPlayer(BlackPlayer, AppearBlackTime));
}

void PlayerCollisions::ActiveOrangePlayer() {
    CanActiveOrange = false;
    if (ScoreText) ScoreText->Content.clear();
    StartSequence(AppearColoredPlayer(OrangePlayer, AppearOrangeTime));
    if (SpotLightPrefab) {
        SpotLight =
            &Slot().GetWorld().Instantiate(SpotLightPrefab, Slot().Position() + eng::Vec3{0, 8, -0.5f},
                                           eng::CopyRotation::Template, OrangePlayer);
    }
}

eng::Sequence PlayerCollisions::AppearColoredPlayer(eng::Object* colored_player, int time) {
    // 1. Red while another special runner is shown counts as not red.
    RedPlayerIsActive = Shown(RedPlayer);
    // 2. A new special runner cuts the one before short, with its end effects.
    if (IsColored) ForcedResetColoredSetting(TempColoredPlayer);
    // 3.
    IsBlinking = false;
    // 4.
    for (eng::Object* model : {RedPlayer, BluePlayer, PurplePlayer, GreenPlayer, BlackPlayer, OrangePlayer})
        Show(model, false);
    Show(colored_player, true);
    IsColored = true;
    TempColoredPlayer = colored_player;
    // 5. Shown alone for all but the last 4 s ...
    co_await eng::Wait(static_cast<float>(time - 4));
    // 6. ... which blink, unless another runner has taken over meanwhile.
    if (Shown(colored_player)) StartSequence(DisappearColoredPlayer(colored_player, 8));
}

eng::Sequence PlayerCollisions::DisappearColoredPlayer(eng::Object* colored_player, int blinking_num) {
    // 1. The fast run ends when the black runner starts to blink.
    if (colored_player == BlackPlayer && Shown(colored_player)) {
        RemoveIfAlive(FastRunParticle);
        if (activations) activations->FastRunReset();
    }
    // 2.
    if (Shown(colored_player)) IsBlinking = true;
    // 3. Each round shows the colour to return to for 0.25 s, then the special runner for 0.25 s.
    for (int i = 0; i < blinking_num; ++i) {
        Show(colored_player, false);
        if (IsBlinking) Show(RedPlayerIsActive ? RedPlayer : BluePlayer, true);
        co_await eng::Wait(0.25f);
        if (IsBlinking) Show(colored_player, true);
        Show(BluePlayer, false);
        Show(RedPlayer, false);
        co_await eng::Wait(0.25f);
        // The magnet lets go 2 s before the green runner ends.
        if (i == 3 && colored_player == GreenPlayer) SceneManager::MagnetIsOn = false;
    }
    // 4.
    if (Shown(colored_player)) {
        IsBlinking = false;
        Spawner::CreateEasyCubes = false;
    }
    // 5.-7. The end effects of the runner that was still shown.
    if (colored_player == PurplePlayer && Shown(colored_player)) {
        RemoveIfAlive(ShildParticle);
        PlayOnce(ShildClip);
    }
    if (colored_player == GreenPlayer && Shown(colored_player) && activations)
        activations->DisactiveMagnetParticle();
    if (colored_player == OrangePlayer && Shown(colored_player)) RemoveIfAlive(SpotLight);
    // 8.
    Show(colored_player, false);
    // 9. Back to red or blue once no special runner is left on the slot.
    if (!AnySpecialShown()) {
        Show(RedPlayerIsActive ? RedPlayer : BluePlayer, true);
        IsColored = false;
    }
}

void PlayerCollisions::ForcedResetColoredSetting(eng::Object* colored_player) {
    IsColored = false;
    if (colored_player && colored_player == BlackPlayer) {
        RemoveIfAlive(FastRunParticle);
        if (activations) activations->FastRunReset();
    }
    IsBlinking = false;
    Spawner::CreateEasyCubes = false;
    if (colored_player && colored_player == PurplePlayer) {
        RemoveIfAlive(ShildParticle);
        PlayOnce(ShildClip);
    }
    if (colored_player && colored_player == GreenPlayer) {
        SceneManager::MagnetIsOn = false;
        if (activations) activations->DisactiveMagnetParticle();
    }
    if (colored_player && colored_player == OrangePlayer) RemoveIfAlive(SpotLight);
    Show(colored_player, false);
}

void PlayerCollisions::DisAppearOrangePlayer(bool Is_right_player) {
    RedPlayerIsActive = Is_right_player;
    StartSequence(DisappearColoredPlayer(OrangePlayer, 4));
}

// ---- death by fire --------------------------------------------------------------------------------

void PlayerCollisions::Did(eng::Object& parent, float z_offset) {
    PreDid();
    PlayOnce(ExplosionClip);
    eng::World& world = Slot().GetWorld();
    if (ExplosionParticlePrefab) {
        eng::Object& explosion = world.Instantiate(ExplosionParticlePrefab, parent.Position() + Up(1),
                                                   eng::CopyRotation::None, &parent);
        eng::World::Remove(&explosion, 2);
    }
    if (RibbonSmokePrefab) {
        eng::Object& smoke =
            world.Instantiate(RibbonSmokePrefab, parent.Position() + eng::Vec3{0, 1, z_offset},
                              eng::CopyRotation::None, &parent);
        eng::World::Remove(&smoke, 2);
    }
}

void PlayerCollisions::PreDid() {
    if (sceneManager) sceneManager->Gameover();
    ShakeCamera();
    StartSequence(PlayDidAudio());
}

eng::Sequence PlayerCollisions::PlayDidAudio() {
    co_await eng::Wait(1.5f);
    PlayOnce(DidClip);
}

// ---- helpers --------------------------------------------------------------------------------------

void PlayerCollisions::SetHit_ShieldParticle(eng::Handle<eng::Object> temp_paritcle,
                                             const eng::Template& paritclePref, float y_offset, bool destroy,
                                             float destroy_time) {
    RemoveIfAlive(temp_paritcle);
    if (!paritclePref) return;
    eng::Object& copy = Slot().GetWorld().Instantiate(paritclePref, Slot().Position() + Up(y_offset),
                                                      eng::CopyRotation::Template, &Slot());
    if (destroy) eng::World::Remove(&copy, destroy_time);
}

void PlayerCollisions::PlayOnce(const eng::AudioClip* clip) {
    if (MyAudio && clip) MyAudio->PlayOneShot(clip);
}

eng::Color PlayerCollisions::ScoreColor(size_t index) const {
    return index < ScoreColors.size() ? ScoreColors[index] : eng::Color{1, 1, 1, 1};
}

void PlayerCollisions::ShowScore(int score) {
    SetText(ScoreText, score);
    PlayState(ScoreRextAnim, "Increase Animation");
}

bool PlayerCollisions::AnySpecialShown() const {
    return Shown(PurplePlayer) || Shown(GreenPlayer) || Shown(BlackPlayer) || Shown(OrangePlayer);
}

}  // namespace swapline
