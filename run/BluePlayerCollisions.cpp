#include "run/BluePlayerCollisions.h"

#include "platform/Collider.h"
#include "platform/Object.h"
#include "run/PlainRunnerContact.h"

namespace swapline {

void BluePlayerCollisions::OnTriggerEnter(eng::Collider& other) {
    if (playerCollisions) PlainRunnerContact(*playerCollisions, OtherPlayerCollisions, other.Owner(), false);
}

}  // namespace swapline
