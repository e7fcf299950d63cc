#include "versus/BluePlayerCollisions3.h"

#include "run/PlayerCollisions.h"
#include "versus/LaneMarkerContact.h"
#include "versus/PlayerCollisions3.h"
#include "versus/PlayerMovement3.h"

namespace swapline {

static_assert(BluePlayerCollisions3::StaticClassName == BotSide::Names::BluePlayerCollisions);
template class BluePlayerCollisionsOf<BotSide>;

void BluePlayerCollisions3::OnTriggerEnter(eng::Collider& other) {
    if (playerCollisions) LaneMarkerContact<BotSide>(*playerCollisions, other.Owner());
    BluePlayerCollisionsOf::OnTriggerEnter(other);
}

}  // namespace swapline
