#pragma once
// A small effect mover: it starts its object at FirstPos and then pulls it toward LastPos by a spring
// without damping (a force of ForceFactor times the distance each fixed step), so the effect swings
// about LastPos. Its body must not be kinematic for the force to move it.

#include "platform/Component.h"

namespace eng {
class Body;
class Object;
}  // namespace eng

namespace swapline {

class ParticleMovement final : public eng::Component {
    ENG_COMPONENT(ParticleMovement)
public:
    eng::Object* FirstPos = nullptr;
    eng::Object* LastPos = nullptr;
    float ForceFactor = 2;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    eng::Body* body_ = nullptr;
};

}  // namespace swapline
