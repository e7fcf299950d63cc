// The rules of PlayerCollisions.h for the milestones and the special runners they start: each
// runner's start, its time alone, its blinking, its end and its end effects.
#pragma once

#include "run/PlayerCollisions.h"

namespace swapline {

template <class Side>
void PlayerCollisionsOf<Side>::PurpleMilestone() {
    SetColor(ScoreLimitations[0], ScoreColor(2));
    if constexpr (Side::HasEasyCubes) Side::Spawner::CreateEasyCubes = true;
    PlayOnce(ShildClip);
    // Each activation clears the flag on the slot it runs on.
    Self().ActivePurplePlayer();
    if (playerCollisions) playerCollisions->ActivePurplePlayer();
}

template <class Side>
void PlayerCollisionsOf<Side>::GreenMilestone() {
    SetColor(ScoreLimitations[1], ScoreColor(3));
    Side::SceneManager::MagnetIsOn = true;
    PlayOnce(MagnetClip);
    if (activations) activations->ActiveMagnetParticle();
    Self().ActiveGreenPlayer();
    if (playerCollisions) playerCollisions->ActiveGreenPlayer();
}

template <class Side>
void PlayerCollisionsOf<Side>::BlackMilestone() {
    SetColor(ScoreLimitations[2], ScoreColor(4));
    if (activations) activations->FastRunSet();
    // The wind plays for the black runner's time less its blinking phase.
    if (sceneManager) sceneManager->SetFastRunAudio(AppearBlackTime - 4);
    Self().ActiveBlackPlayer();
    if (playerCollisions) playerCollisions->ActiveBlackPlayer();
}

template <class Side>
void PlayerCollisionsOf<Side>::OrangeMilestone() {
    SetColor(ScoreLimitations[3], ScoreColor(5));
    Side::SceneManager::IsOrangeWave = true;
    Side::PlayerMovement::CanMove = false;
    Self().SetEnvironmentForOrange();
    PlayOnce(AppearOrangeClip);
    if constexpr (Side::HasOrangeFight) Self().StartOrangeFight();
    Self().ActiveOrangePlayer();
    if (playerCollisions) playerCollisions->ActiveOrangePlayer();
}

template <class Side>
void PlayerCollisionsOf<Side>::SetEnvironmentForOrange() {
    if (activations) activations->SetEnvironmentForFight();
}

template <class Side>
void PlayerCollisionsOf<Side>::RearmMilestones() {
    this->CanActivePurple = true;
    this->CanActiveBlack = true;
    this->CanActiveGreen = true;
}

template <class Side>
void PlayerCollisionsOf<Side>::ActivePurplePlayer() {
    MakeShieldBubble();
    this->CanActivePurple = false;
    StartColoredPlayer(PurplePlayer, AppearPurpleTime);
}

template <class Side>
void PlayerCollisionsOf<Side>::MakeShieldBubble() {
    RemoveIfAlive(ShildParticle);
    if (ShildParticlePrefab) {
        ShildParticle = &Slot().GetWorld().Instantiate(ShildParticlePrefab, Slot().Position() + Up(1.2f),
                                                       eng::CopyRotation::Template, &Slot());
    }
}

template <class Side>
void PlayerCollisionsOf<Side>::MakeFastRunTrail() {
    if (FastRunParticlePrefab) {
        FastRunParticle =
            &Slot().GetWorld().Instantiate(FastRunParticlePrefab, Slot().Position() + eng::Vec3{0, 1, -1.26f},
                                           eng::CopyRotation::Template, &Slot());
    }
}

template <class Side>
void PlayerCollisionsOf<Side>::ActiveGreenPlayer() {
    this->CanActiveGreen = false;
    StartColoredPlayer(GreenPlayer, AppearGreenTime);
}

template <class Side>
void PlayerCollisionsOf<Side>::ActiveBlackPlayer() {
    MakeFastRunTrail();
    this->CanActiveBlack = false;
    StartColoredPlayer(BlackPlayer, AppearBlackTime);
}

template <class Side>
void PlayerCollisionsOf<Side>::ActiveOrangePlayer() {
    CanActiveOrange = false;
    if (ScoreText) ScoreText->Content.clear();
    StartSequence(AppearColoredPlayer(OrangePlayer, AppearOrangeTime));
    if (SpotLightPrefab) {
        SpotLight =
            &Slot().GetWorld().Instantiate(SpotLightPrefab, Slot().Position() + eng::Vec3{0, 8, -0.5f},
                                           eng::CopyRotation::Template, OrangePlayer);
    }
}

template <class Side>
eng::Sequence PlayerCollisionsOf<Side>::AppearColoredPlayer(eng::Object* colored_player, int time) {
    // Red while another special runner is shown counts as not red.
    RedPlayerIsActive = Shown(RedPlayer);
    // A new special runner cuts the one before short, with its end effects.
    if (IsColored) ForcedResetColoredSetting(TempColoredPlayer);
    // It is not blinking yet, on either slot.
    IsBlinking = false;
    // It alone is shown.
    for (eng::Object* model : {RedPlayer, BluePlayer, PurplePlayer, GreenPlayer, BlackPlayer, OrangePlayer})
        Show(model, false);
    Show(colored_player, true);
    IsColored = true;
    TempColoredPlayer = colored_player;
    // Shown alone for all but the last 4 s ...
    co_await eng::Wait(static_cast<float>(time - 4));
    // ... which blink, unless another runner has taken over meanwhile.
    if (Shown(colored_player)) StartSequence(DisappearColoredPlayer(colored_player, 8));
}

template <class Side>
eng::Sequence PlayerCollisionsOf<Side>::DisappearColoredPlayer(eng::Object* colored_player,
                                                               int blinking_num) {
    // The fast run ends when the black runner starts to blink.
    if (colored_player == BlackPlayer && Shown(colored_player)) {
        RemoveIfAlive(FastRunParticle);
        if (activations) activations->FastRunReset();
    }
    // Blinking, while this runner is still the one shown.
    if (Shown(colored_player)) IsBlinking = true;
    // Each round shows the colour to return to for 0.25 s, then the special runner for 0.25 s.
    for (int i = 0; i < blinking_num; ++i) {
        Show(colored_player, false);
        if (IsBlinking) Show(RedPlayerIsActive ? RedPlayer : BluePlayer, true);
        co_await eng::Wait(0.25f);
        if (IsBlinking) Show(colored_player, true);
        Show(BluePlayer, false);
        Show(RedPlayer, false);
        co_await eng::Wait(0.25f);
        // The magnet lets go 2 s before the green runner ends.
        if (i == 3 && colored_player == GreenPlayer) Side::SceneManager::MagnetIsOn = false;
    }
    // The blinking is over, and with it the easy cubes.
    if (Shown(colored_player)) {
        IsBlinking = false;
        if constexpr (Side::HasEasyCubes) Side::Spawner::CreateEasyCubes = false;
    }
    // The end effects of the runner that was still shown.
    if (colored_player == PurplePlayer && Shown(colored_player)) {
        RemoveIfAlive(ShildParticle);
        PlayOnce(ShildClip);
    }
    if (colored_player == GreenPlayer && Shown(colored_player) && activations)
        activations->DisactiveMagnetParticle();
    if (colored_player == OrangePlayer && Shown(colored_player)) RemoveIfAlive(SpotLight);
    // The special runner leaves.
    Show(colored_player, false);
    // Back to red or blue once no special runner is left on the slot.
    if (!AnySpecialShown()) {
        Show(RedPlayerIsActive ? RedPlayer : BluePlayer, true);
        IsColored = false;
    }
}

template <class Side>
void PlayerCollisionsOf<Side>::ForcedResetColoredSetting(eng::Object* colored_player) {
    IsColored = false;
    if (colored_player && colored_player == BlackPlayer) {
        RemoveIfAlive(FastRunParticle);
        if (activations) activations->FastRunReset();
    }
    IsBlinking = false;
    if constexpr (Side::HasEasyCubes) Side::Spawner::CreateEasyCubes = false;
    if (colored_player && colored_player == PurplePlayer) {
        RemoveIfAlive(ShildParticle);
        PlayOnce(ShildClip);
    }
    if (colored_player && colored_player == GreenPlayer) {
        Side::SceneManager::MagnetIsOn = false;
        if (activations) activations->DisactiveMagnetParticle();
    }
    if (colored_player && colored_player == OrangePlayer) RemoveIfAlive(SpotLight);
    Show(colored_player, false);
}

template <class Side>
void PlayerCollisionsOf<Side>::DisAppearOrangePlayer(bool Is_right_player) {
    RedPlayerIsActive = Is_right_player;
    StartSequence(DisappearColoredPlayer(OrangePlayer, 4));
}

}  // namespace swapline
