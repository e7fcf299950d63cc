#include "run/PlayerMovement.h"

#include "platform/Input.h"
#include "platform/Object.h"
#include "run/SceneManager.h"

namespace swapline {

void PlayerMovement::Start() {
    TouchIndex = 0;
    CanMove = true;
    const float middleZ = MiddlePoint ? MiddlePoint->Position().z : 0.0f;
    if (LeftPlayer) LeftPlayer->SetPosition({pointLU.x, LeftPlayer->Position().y, middleZ + pointLU.z});
    if (RightPlayer) RightPlayer->SetPosition({pointRU.x, RightPlayer->Position().y, middleZ + pointRU.z});
}

void PlayerMovement::Update() {
    if (eng::Input::TouchCount() <= TouchIndex || SceneManager::IsGameover || !CanMove) return;
    if (eng::Input::GetTouch(TouchIndex).Phase == eng::TouchPhase::Began) Swap();
}

void PlayerMovement::Swap() {
    if (!LeftPlayer || !RightPlayer) return;
    if (SoundAudio) SoundAudio->PlayOneShot(MoveClip);
    const eng::Vec3 left = LeftPlayer->Position();
    const eng::Vec3 right = RightPlayer->Position();
    LeftPlayer->SetPosition(right);
    RightPlayer->SetPosition(left);
}

}  // namespace swapline
