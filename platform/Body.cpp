#include "platform/Body.h"

#include "platform/Object.h"

namespace eng {

void Body::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    hasWorldPosition_ = false;
}

void Body::Integrate(float dt) {
    if (kinematic_) {
        force_ = {};
        return;
    }
    // A local position other than the one written last means code placed the object:
    // the body goes on from there. Otherwise a change in world position is the parent's, ignored.
    if (!hasWorldPosition_ || Owner().LocalPosition() != writtenLocal_) {
        worldPosition_ = Owner().Position();
        hasWorldPosition_ = true;
    }
    Velocity += force_ * dt;
    force_ = {};
    worldPosition_ += Velocity * dt;
    Owner().SetPosition(worldPosition_);
    writtenLocal_ = Owner().LocalPosition();
}

}  // namespace eng
