/*
 * Instantiates the single run's track motion here, after the includes its speed button code needs.
 */
#include "run/CameraController.h"

#include "run/Activations.h"
#include "run/PlayerMovement.h"
#include "run/Spawner.h"

namespace swapline {

static_assert(CameraController::StaticClassName == SingleRunSide::Names::CameraController);
template class CameraControllerOf<SingleRunSide>;

}  // namespace swapline
