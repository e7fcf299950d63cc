/*
 * Each frame this checks its owner's z against PlayerPos: with PlayerPos at 100, it goes at 76 or
 * below.
 */
#include "versus/LeftBehind.h"

#include "platform/Object.h"
#include "platform/World.h"

namespace swapline {

void LeftBehind::Update() {
    if (!PlayerPos || Owner().IsRemoving()) return;
    if (Owner().Position().z <= PlayerPos->Position().z - Distance) eng::World::Remove(&Owner());
}

}  // namespace swapline
