#include "run/ColoredPlayerCollisions.h"

#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/PlayerCollisions.h"

namespace swapline {

void ColoredPlayerCollisions::OnTriggerEnter(eng::Collider& other) {
    if (!playerCollisions) return;
    eng::Object& touched = other.Owner();

    if (touched.CompareTag("Red Line") && PlayerCollisions::IsBlinking)
        playerCollisions->RedPlayerIsActive = true;
    if (touched.CompareTag("Blue Line") && PlayerCollisions::IsBlinking)
        playerCollisions->RedPlayerIsActive = false;
    if (touched.CompareTag("Red Cube")) playerCollisions->TrueCollision(touched);
    if (touched.CompareTag("Blue Cube")) playerCollisions->TrueCollision(touched);
    if (touched.CompareTag("Fire")) {
        eng::World::Remove(&touched);
        playerCollisions->Did(Owner(), ZOffset);
        if (auto* animator = GetComponent<eng::Animator>()) animator->Play("Die 0");
    }
}

}  // namespace swapline
