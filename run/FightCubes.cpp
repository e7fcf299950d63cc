/*
 * Turns a strike's contact into one cube fewer, one reward and one removal.
 */
#include "run/FightCubes.h"

#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/OrangeFight.h"
#include "run/OrangeRewards.h"

namespace swapline {

void FightCubes::OnTriggerEnter(eng::Collider& other) {
    eng::Object& cube = Owner();
    // A cube counted twice could carry FightCubeNum past 0, and OrangeFight::Update tests for
    // exactly 0.
    if (!other.Owner().CompareTag(StrikeTag) || cube.IsRemoving()) return;
    OrangeFight::FightCubeNum -= 1;
    if (orangeRewards) orangeRewards->PreShowRewardItem(Index, cube.Position());
    eng::World::Remove(&cube);
}

}  // namespace swapline
