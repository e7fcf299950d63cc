#include "versus/RedPlayerCollisions3.h"

#include "run/PlayerCollisions.h"
#include "versus/LaneMarkerContact.h"
#include "versus/PlayerCollisions3.h"
#include "versus/PlayerMovement3.h"

namespace swapline {

static_assert(RedPlayerCollisions3::StaticClassName == BotSide::Names::RedPlayerCollisions);
template class RedPlayerCollisionsOf<BotSide>;

void RedPlayerCollisions3::OnTriggerEnter(eng::Collider& other) {
    if (playerCollisions) LaneMarkerContact<BotSide>(*playerCollisions, other.Owner());
    RedPlayerCollisionsOf::OnTriggerEnter(other);
}

}  // namespace swapline
