#include "run/RedPlayerCollisions.h"

#include "platform/Collider.h"
#include "platform/Object.h"
#include "run/PlayerCollisions.h"

namespace swapline {

void RedPlayerCollisions::OnTriggerEnter(eng::Collider& other) {
    if (!playerCollisions) return;
    eng::Object& touched = other.Owner();

    if (touched.CompareTag("Blue Line")) {
        if (PlayerCollisions::IsBlinking) playerCollisions->RedPlayerIsActive = false;
        playerCollisions->ResetHitStatus();
        if (OtherPlayerCollisions) OtherPlayerCollisions->ResetHitStatus();
        playerCollisions->ChangePlayerColor(false);
        touched.SetTag("Passed");
    }
    if (touched.CompareTag("Red Line")) {
        playerCollisions->ResetHitStatus();
        if (OtherPlayerCollisions) OtherPlayerCollisions->ResetHitStatus();
    }
    if (touched.CompareTag("Red Cube")) {
        playerCollisions->ResetHitStatus();
        playerCollisions->TrueCollision(touched);
    }
    if (touched.CompareTag("Blue Cube")) playerCollisions->WrongColorCube(touched, true);
}

}  // namespace swapline
