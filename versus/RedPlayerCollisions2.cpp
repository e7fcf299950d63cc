#include "versus/RedPlayerCollisions2.h"

#include "run/PlayerCollisions.h"
#include "versus/LaneMarkerContact.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerMovement2.h"

namespace swapline {

static_assert(RedPlayerCollisions2::StaticClassName == PlayerSide::Names::RedPlayerCollisions);
template class RedPlayerCollisionsOf<PlayerSide>;

void RedPlayerCollisions2::OnTriggerEnter(eng::Collider& other) {
    if (playerCollisions) LaneMarkerContact<PlayerSide>(*playerCollisions, other.Owner());
    RedPlayerCollisionsOf::OnTriggerEnter(other);
}

}  // namespace swapline
