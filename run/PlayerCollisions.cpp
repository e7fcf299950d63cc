/*
 * Instantiates the shared slot rules for the single run and links its slots to the orange fight.
 */
#include "run/PlayerCollisions.h"

#include "run/Activations.h"
#include "run/PlayerCollisions.inl"
#include "run/OrangeFight.h"
#include "run/PlayerMovement.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"

namespace swapline {

static_assert(PlayerCollisions::StaticClassName == SingleRunSide::Names::PlayerCollisions);
// The header's extern template relies on this one instantiation; without it the rules' users fail
// to link.
template class PlayerCollisionsOf<SingleRunSide>;

void PlayerCollisions::Awake() {
    PlayerCollisionsOf::Awake();
    // If this finds no fight, StartOrangeFight does nothing.
    if (Controller && !orangeFight) orangeFight = Controller->Get<OrangeFight>();
}

void PlayerCollisions::StartOrangeFight() {
    if (orangeFight) orangeFight->StartSequence(orangeFight->Wait());
}

}  // namespace swapline
