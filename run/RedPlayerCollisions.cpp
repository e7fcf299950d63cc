#include "run/RedPlayerCollisions.h"

#include "platform/Collider.h"
#include "platform/Object.h"
#include "run/PlainRunnerContact.h"

namespace swapline {

void RedPlayerCollisions::OnTriggerEnter(eng::Collider& other) {
    if (playerCollisions) PlainRunnerContact(*playerCollisions, OtherPlayerCollisions, other.Owner(), true);
}

}  // namespace swapline
