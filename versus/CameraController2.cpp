#include "versus/CameraController2.h"

#include "versus/Activations2.h"
#include "versus/PlayerMovement2.h"
#include "versus/Spawner2.h"

namespace swapline {

static_assert(CameraController2::StaticClassName == PlayerSide::Names::CameraController);
template class CameraControllerOf<PlayerSide>;

void CameraController2::Onclick_Down() { PlayerMovement2::TouchIndex += 1; }

void CameraController2::Onclick_Up() { PlayerMovement2::TouchIndex -= 1; }

void CameraController2::FixedUpdate() {
    CameraPos.z += TrackStep();
    Owner().SetPosition(CameraPos);
}

}  // namespace swapline
