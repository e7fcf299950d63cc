#include "versus/CameraController2.h"

#include "versus/Activations2.h"
#include "versus/PlayerMovement2.h"
#include "versus/Spawner2.h"

namespace swapline {

static_assert(CameraController2::StaticClassName == PlayerSide::Names::CameraController);
template class CameraControllerOf<PlayerSide>;

void CameraController2::Onclick_Down() { PlayerMovement2::TouchIndex += 1; }

void CameraController2::Onclick_Up() {
    // The speed button's release sets the index back to 0 on its own; a control released after it
    // must not take it below, or no finger would swap any more.
    if (PlayerMovement2::TouchIndex > 0) PlayerMovement2::TouchIndex -= 1;
}

void CameraController2::FixedUpdate() {
    CameraPos.z += TrackStep();
    Owner().SetPosition(CameraPos);
}

}  // namespace swapline
