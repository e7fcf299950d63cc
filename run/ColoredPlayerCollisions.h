#pragma once
// Trigger handler of a special runner model (purple, green, black, orange). Every cube counts as
// right; a line only records, during the blinking phase, the colour the slot returns to; a fire
// kills the runner. Tests run "Red Line", (on a track with them) "Stones", "Blue Line", "Red Cube",
// "Blue Cube", "Fire".
// ColoredPlayerCollisionsOf<Side> is the handler of every side; ColoredPlayerCollisions is the
// single run's.

#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/Side.h"
#include "run/TrackMarkContact.h"

namespace swapline {

template <class Side>
class ColoredPlayerCollisionsOf : public eng::Component, public StonesContactOf<Side> {
public:
    typename Side::PlayerCollisions* playerCollisions = nullptr;  // the own slot
    float ZOffset = 0;  // forward offset of the smoke when this runner dies by fire

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void ColoredPlayerCollisionsOf<Side>::OnTriggerEnter(eng::Collider& other) {
    if (!playerCollisions) return;
    eng::Object& touched = other.Owner();
    using Slot = typename Side::PlayerCollisions;

    if (touched.CompareTag("Red Line") && Slot::IsBlinking) playerCollisions->RedPlayerIsActive = true;
    // Stones, where the track has them; a special runner does not read the lane markers.
    TrackMarkContact<Side>(*this, playerCollisions, touched, false);
    if (touched.CompareTag("Blue Line") && Slot::IsBlinking) playerCollisions->RedPlayerIsActive = false;
    if (touched.CompareTag("Red Cube")) playerCollisions->TrueCollision(touched);
    if (touched.CompareTag("Blue Cube")) playerCollisions->TrueCollision(touched);
    if (touched.CompareTag("Fire")) {
        eng::World::Remove(&touched);
        playerCollisions->Did(Owner(), ZOffset);
        if (auto* animator = GetComponent<eng::Animator>()) animator->Play("Die 0");
    }
}

template <class Side>
void ColoredPlayerCollisionsOf<Side>::OnTriggerExit(eng::Collider& other) {
    TrackMarkContactEnds<Side>(*this, other.Owner());
}

extern template class ColoredPlayerCollisionsOf<SingleRunSide>;

// The single run's special runners (scene "Level 1").
class ColoredPlayerCollisions final : public ColoredPlayerCollisionsOf<SingleRunSide> {
    ENG_COMPONENT(ColoredPlayerCollisions)
};

}  // namespace swapline
