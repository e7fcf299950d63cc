#include "versus/PowerUpController.h"

#include "versus/CameraController3.h"

namespace swapline {

void PowerUpController::Start() {
    ActivePinkPlayer = false;
    ActiveGrayPlayer = false;
    ActiveBlackPlayer = false;
    ColliderStones = false;
}

void PowerUpController::OnColliderEnterStones() {
    if (StonesGPCounter3 == 0) {
        if (SoundAudio) SoundAudio->PlayOneShot(SkidClip);
        CameraController3::SpeedRatio = 0.3f;
    }
    StonesGPCounter3 += 1;
}

void PowerUpController::OnColliderExitStones() {
    const int open = StonesGPCounter3;
    StonesGPCounter3 -= 1;
    if (open == 1) CameraController3::SpeedRatio = 1.0f;
}

}  // namespace swapline
