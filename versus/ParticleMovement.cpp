/*
 * Moves an effect through its physics body, which Awake looks up; without a body or LastPos no
 * force is applied.
 */
#include "versus/ParticleMovement.h"

#include "platform/Body.h"
#include "platform/Object.h"

namespace swapline {

void ParticleMovement::Awake() { body_ = GetComponent<eng::Body>(); }

void ParticleMovement::Start() {
    if (FirstPos) Owner().SetPosition(FirstPos->Position());
}

void ParticleMovement::FixedUpdate() {
    if (!body_ || !LastPos) return;
    // At the default factor, 3 units of distance give a force of 6.
    body_->AddForce((LastPos->Position() - Owner().Position()) * ForceFactor);
}

}  // namespace swapline
