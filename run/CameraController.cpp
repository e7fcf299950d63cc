#include "run/CameraController.h"

#include "platform/Object.h"
#include "run/Activations.h"
#include "run/PlayerMovement.h"
#include "run/Spawner.h"

namespace swapline {

float CameraController::StepOf(float trackSpeed) {
    // Multiplied first, then divided, in single precision, as the speeds were tuned.
    float step = trackSpeed * 50.0f;
    step /= 75.0f;
    return step;
}

void CameraController::Start() {
    speed = 0.0f;
    CameraPos = Owner().Position();
}

void CameraController::FixedUpdate() {
    CameraPos.z += StepOf(speed);
    Owner().SetPosition(CameraPos);
}

void CameraController::SpeedUp() {
    if (!Spawner::IsStartTime && !Activations::IsInFastRun) speed = FastSpeed.Get();
    PlayerMovement::TouchIndex = 1;
}

void CameraController::SpeedDown() {
    if (!Spawner::IsStartTime && !Activations::IsInFastRun) speed = SlowSpeed.Get();
    PlayerMovement::TouchIndex = 0;
}

}  // namespace swapline
