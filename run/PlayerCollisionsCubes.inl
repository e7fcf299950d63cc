// The rules of PlayerCollisions.h for the cubes and hearts: a right cube's score, a wrong cube's
// heart or shield, the slot's colour on lines and the score's colour.
#pragma once

#include "run/HeldUpgrades.h"
#include "run/PlayerCollisions.h"

namespace swapline {

template <class Side>
void PlayerCollisionsOf<Side>::TrueCollision(eng::Object& goj) {
    SideSlot& self = Self();
    self.PlayRatioLabel(goj);
    // A removed cube can still be read for the rest of the frame.
    eng::World::Remove(&goj);
    // The side's score grows by its ratio.
    Side::SceneManager::Score += static_cast<int>(Side::Activations::ScoreRatio);
    const int score = Side::SceneManager::Score;
    self.ShowRightCube(score);

    // Every milestone the new score has reached is reached, in this order; only this slot's flags
    // decide, read afresh for each, since reaching one clears its flag.
    if (score >= PurpleScore && this->CanActivePurple) self.PurpleMilestone();
    if (score >= GreenScore && this->CanActiveGreen) self.GreenMilestone();
    if (score >= BlackScore && this->CanActiveBlack) self.BlackMilestone();
    if (score >= OrangeScore && CanActiveOrange) self.OrangeMilestone();
}

template <class Side>
void PlayerCollisionsOf<Side>::PlayRatioLabel(const eng::Object& cube) {
    // A cube exactly at the split counts as the right lane's.
    PlayState(cube.Position().x < SideSlot::LeftLabelBelowX ? PlusAnimLeft : PlusAnimRight,
              SideSlot::RatioLabelState);
}

template <class Side>
void PlayerCollisionsOf<Side>::ShowRightCube(int score) {
    ShowScore(score);
    PlayOnce(CollectClip);
}

template <class Side>
void PlayerCollisionsOf<Side>::WrongColorCube(eng::Object& cube, bool PlayerWasRed) {
    eng::World::Remove(&cube);
    (PlayerWasRed ? HitedPlayerIsRed : HitedPlayerIsBlue) = true;
    if (IsBlinking)
        TrueCollision(cube);
    else if (HeldUpgrades<Side>::Shields() <= 0)
        Self().FalseCollision(PlayerWasRed);
    else
        Self().UseShield();
}

template <class Side>
void PlayerCollisionsOf<Side>::FalseCollision(bool PlayerWasRed) {
    // The hit effect takes the colour of the cube: a red runner was hit by a blue one.
    if (PlayerWasRed) {
        HitedPlayerIsRed = true;
        Self().ShowSlotEffect(BlueHitParticle, BlueHitParticlePrefab, 1, true, 1.5f);
    } else {
        HitedPlayerIsBlue = true;
        Self().ShowSlotEffect(RedHitParticle, RedHitParticlePrefab, 1, true, 1.5f);
    }
    // The best score of the run so far.
    using Manager = typename Side::SceneManager;
    if (Manager::MaxScore < Manager::Score) Manager::MaxScore = static_cast<int>(Manager::Score);
    Self().RearmMilestones();
    // The hit is heard and felt.
    PlayOnce(HitClip);
    ShakeCamera();
    // Past the run's own hearts, the extra hearts are spent for good.
    Manager::Lifes -= 1;
    if (Manager::Lifes < 0) {
        Manager::Lifes = 0;
        if constexpr (Side::HasEasyCubes)
            Side::Spawner::NeedShowHand = static_cast<bool>(Side::Activations::IsSpeedingUp);
        // Spent in the run even when the disk refuses to keep it (HeldUpgrades).
        HeldUpgrades<Side>::SpendExtraHeart();
    }
    // While hearts remain the score starts again; the last heart keeps it for the result, and the
    // milestones it has passed must not fire again after a continue.
    if (Manager::Lifes + HeldUpgrades<Side>::ExtraHearts() != 0) {
        Self().ScoreStartsAgain();
    } else {
        const int score = Manager::Score;
        if (ScoreLimitations[0] <= score) this->CanActivePurple = false;
        if (ScoreLimitations[1] <= score) this->CanActiveGreen = false;
        if (ScoreLimitations[2] <= score) this->CanActiveBlack = false;
        if (ScoreLimitations[3] <= score) CanActiveOrange = false;
    }
    // The heart icons follow.
    if (activations) activations->SetHearts();
}

template <class Side>
void PlayerCollisionsOf<Side>::ScoreStartsAgain() {
    Side::SceneManager::Score = 0;
    ShowScore(0);
    SetColor(0, ScoreColor(1));
}

template <class Side>
void PlayerCollisionsOf<Side>::UseShield() {
    // Spent in the run even when the disk refuses to keep it (HeldUpgrades).
    HeldUpgrades<Side>::SpendShield();
    if (activations) activations->SetShields();
    Self().ShowSlotEffect(ShildParticle, ShildParticlePrefab, 1.2f, true, 0.7f);
    PlayOnce(ShildClip);
}

template <class Side>
void PlayerCollisionsOf<Side>::ChangePlayerColor(bool new_color_is_red) {
    if (!IsBlinking) PlayOnce(ChangeColorClip);
    Show(BluePlayer, !new_color_is_red);
    Show(RedPlayer, new_color_is_red);
    eng::Object* shownModel = new_color_is_red ? RedPlayer : BluePlayer;
    if (!AppearParticle) return;
    eng::Object& effect =
        Slot().GetWorld().Instantiate(AppearParticle, Slot().Position(), eng::CopyRotation::None, shownModel);
    eng::World::Remove(&effect, 2);
}

template <class Side>
void PlayerCollisionsOf<Side>::SetColor(int Score, eng::Color col) {
    if constexpr (Side::HasColorBar) {
        if (activations) {
            if (Score != 0)
                activations->SetColorBar(Score, col);
            else
                activations->ResetColorBar();
        }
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

template <class Side>
void PlayerCollisionsOf<Side>::ResetHitStatus() {
    HitedPlayerIsRed = false;
    HitedPlayerIsBlue = false;
}

template <class Side>
void PlayerCollisionsOf<Side>::SetScoreLimitations() {
    const auto& limits = Side::SceneManager::ScoreLimitations.Get();
    for (size_t k = 0; k < ScoreLimitations.size() && k < limits.size(); ++k) ScoreLimitations[k] = limits[k];
    PurpleScore = ScoreLimitations[0];
    GreenScore = ScoreLimitations[1];
    BlackScore = ScoreLimitations[2];
    OrangeScore = ScoreLimitations[3];
}

template <class Side>
void PlayerCollisionsOf<Side>::SetPlayersPos() {
    for (eng::Object* model : {RedPlayer, BluePlayer, PurplePlayer, BlackPlayer, OrangePlayer, GreenPlayer})
        if (model) model->SetLocalPosition({0, 0, 0});
}

}  // namespace swapline
