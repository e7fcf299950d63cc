#include "run/BluePlayerCollisions.h"

#include "platform/Collider.h"
#include "platform/Object.h"
#include "run/PlayerCollisions.h"

namespace swapline {

void BluePlayerCollisions::OnTriggerEnter(eng::Collider& other) {
    if (!playerCollisions) return;
    eng::Object& touched = other.Owner();

    if (touched.CompareTag("Red Line")) {
        if (PlayerCollisions::IsBlinking) playerCollisions->RedPlayerIsActive = true;
        playerCollisions->ResetHitStatus();
        if (OtherPlayerCollisions) OtherPlayerCollisions->ResetHitStatus();
        playerCollisions->ChangePlayerColor(true);
        touched.SetTag("Passed");
    }
    if (touched.CompareTag("Blue Line")) {
        playerCollisions->ResetHitStatus();
        if (OtherPlayerCollisions) OtherPlayerCollisions->ResetHitStatus();
    }
    if (touched.CompareTag("Blue Cube")) {
        playerCollisions->ResetHitStatus();
        playerCollisions->TrueCollision(touched);
    }
    if (touched.CompareTag("Red Cube")) playerCollisions->WrongColorCube(touched, false);
}

}  // namespace swapline
