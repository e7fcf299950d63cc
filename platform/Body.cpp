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
    if (!hasWorldPosition_) {
        worldPosition_ = Owner().Position();
        hasWorldPosition_ = true;
    }
    Velocity += force_ * dt;
    force_ = {};
    worldPosition_ += Velocity * dt;
    Owner().SetPosition(worldPosition_);
}

}  // namespace eng
