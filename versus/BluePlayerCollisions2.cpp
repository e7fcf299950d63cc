#include "versus/BluePlayerCollisions2.h"

#include "run/PlayerCollisions.h"
#include "versus/LaneMarkerContact.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerMovement2.h"

namespace swapline {

static_assert(BluePlayerCollisions2::StaticClassName == PlayerSide::Names::BluePlayerCollisions);
template class BluePlayerCollisionsOf<PlayerSide>;

void BluePlayerCollisions2::OnTriggerEnter(eng::Collider& other) {
    if (playerCollisions) LaneMarkerContact<PlayerSide>(*playerCollisions, other.Owner());
    BluePlayerCollisionsOf::OnTriggerEnter(other);
}

}  // namespace swapline
