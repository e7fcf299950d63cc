/*
 * Supplies the player side's part of the slot rules: a milestone only unlocks a boost button, and
 * the runner starts later, when PowerUpController passes the press on to both slots. The milestone
 * and boost flags are class-wide, so what one slot spends or arms holds for the other too. A
 * milestone flag is spent in UnlockBoost and armed again in RearmMilestones, once its button is
 * locked. The player side's templates, declared extern in the header, are instantiated here as
 * well.
 */
#include "versus/PlayerCollisions2.h"

#include "platform/StateWriter.h"
#include "run/PlayerCollisions.inl"
#include "versus/Activations2.h"
#include "versus/CubeAdderController.h"
#include "versus/PlayerMovement2.h"
#include "versus/RobotController.h"
#include "versus/PowerUpController.h"
#include "versus/SceneManager2.h"
#include "versus/Spawner2.h"

namespace swapline {

static_assert(PlayerCollisions2::StaticClassName == PlayerSide::Names::PlayerCollisions);
template class PlayerCollisionsOf<PlayerSide>;
template class VersusPlayerCollisionsOf<PlayerSide>;

void PlayerCollisions2::WriteState(eng::StateWriter& out) const {
    auto pressable = [](eng::StateWriter& item, const eng::Button* button) {
        if (button)
            item.Item(button->Interactable);
        else
            item.NullItem();
    };
    // Pink, gray, black.
    out.List("BoostButtons", std::array<const eng::Button*, 3>{PinkBtn, GrayBtn, BlackBtn}, pressable);
}

// ---- milestones -----------------------------------------------------------------------------------

void PlayerCollisions2::PurpleMilestone() {
    UnlockBoost(0, PinkBtn, PowerUpController::ActivePinkPlayer, CanActivePurple);
}

void PlayerCollisions2::GreenMilestone() {
    UnlockBoost(1, GrayBtn, PowerUpController::ActiveGrayPlayer, CanActiveGreen);
}

void PlayerCollisions2::BlackMilestone() {
    UnlockBoost(2, BlackBtn, PowerUpController::ActiveBlackPlayer, CanActiveBlack);
}

// A boost needs both the pressable button and boostReady, because the click handlers in
// PowerUpController test the flag and not the button. Milestones 0, 1 and 2 light ScoreLimitations
// 0, 1 and 2 in score colours 2, 3 and 4.
void PlayerCollisions2::UnlockBoost(int milestone, eng::Button* button, eng::ClassField<bool>& boostReady,
                                    eng::ClassField<bool>& milestoneFlag) {
    const size_t k = static_cast<size_t>(milestone);
    SetColor(ScoreLimitations[k], ScoreColor(k + 2));
    PlayOnce(AvailableNewColor);
    SetParticles(StarsParticle, StarsParticlePrefab, 20, true, 2);
    if (button) button->Interactable = true;
    boostReady = true;
    milestoneFlag = false;
}

void PlayerCollisions2::RearmMilestones() {
    // A boost still waiting on its button keeps its milestone spent.
    if (!Pressable(PinkBtn)) CanActivePurple = true;
    // Example: pink still waits and gray has been used. The call leaves CanActivePurple false but
    // sets CanActiveGreen. A null button counts as not pressable, so its milestone is armed by
    // every call.
    if (!Pressable(GrayBtn)) CanActiveGreen = true;
    if (!Pressable(BlackBtn)) CanActiveBlack = true;
}

// ---- boosts ---------------------------------------------------------------------------------------

void PlayerCollisions2::ActivePurplePlayer() {
    PlayOnce(ShildClip);
    MakeShieldBubble();
    // The lock is what lets RearmMilestones arm this milestone again. On the second slot's call a
    // shared button is already locked and stays so.
    Lock(PinkBtn);
    StartColoredPlayer(PurplePlayer, AppearPurpleTime);
}

void PlayerCollisions2::ActiveGreenPlayer() {
    PlayOnce(MagnetClip);
    if (activations) activations->ActiveMagnetParticle();
    CanActiveGreen = false;
    Lock(GrayBtn);
    StartColoredPlayer(GreenPlayer, AppearGreenTime);
}

void PlayerCollisions2::ActiveBlackPlayer() {
    if (activations) activations->FastRunSet();
    // The wind plays for the black runner's time less its blinking phase.
    if (sceneManager) sceneManager->SetFastRunAudio(AppearBlackTime - 4);
    MakeFastRunTrail();
    CanActiveBlack = false;
    Lock(BlackBtn);
    StartColoredPlayer(BlackPlayer, AppearBlackTime);
}

// ---- effects over the slot -----------------------------------------------------------------------

void PlayerCollisions2::ShowSlotEffect(eng::Handle<eng::Object> temp_paritcle, const eng::Template& paritclePref,
                                       float y_offset, bool destroy, float destroy_time) {
    SetParticles(temp_paritcle, paritclePref, y_offset, destroy, destroy_time);
}

void PlayerCollisions2::SetParticles(eng::Handle<eng::Object> temp_paritcle, const eng::Template& paritclePref,
                                     float y_offset, bool destroy, float destroy_time) {
    eng::Object* copy = PlaceSlotEffect(temp_paritcle, paritclePref, y_offset);
    if (!copy) return;
    // An effect template may be authored hidden; this side shows its copy.
    copy->SetActive(true);
    // With destroy false no timer is set here and destroy_time goes unused.
    if (destroy) eng::World::Remove(copy, destroy_time);
}

}  // namespace swapline
