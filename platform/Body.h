#pragma once
// A physics body. A kinematic body follows its object (and so its parents); a
// non-kinematic one moves in world space by its own velocity, which continuous
// forces change every fixed step (unit mass, no gravity), and no longer follows
// its parent. Placing the object by code moves such a body there.

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

class Body : public Component {
    ENG_COMPONENT(Body)
public:
    Body() { SetRole(PhysicsRole::Body); }
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    Vec3 Velocity;
    // Adds to the force applied in the next fixed step.
    void AddForce(Vec3 force) { force_ += force; }

    // Fixed step integration, called by the physics after FixedUpdate.
    void Integrate(float dt);

private:
    bool kinematic_ = true;
    bool hasWorldPosition_ = false;
    Vec3 worldPosition_;
    Vec3 writtenLocal_;  // the local position the last step wrote
    Vec3 force_;
};

}  // namespace eng
