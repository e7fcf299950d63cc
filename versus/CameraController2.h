#pragma once
// The player's forward motion in the versus run (scene "Level 2"): it moves the object that carries
// both tracks, as in the single run, scaled by the player's SpeedRatio (1 all run).

#include "run/CameraController.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class CameraControllerOf<PlayerSide>;

class CameraController2 final : public CameraControllerOf<PlayerSide> {
    ENG_COMPONENT(CameraController2)
public:
    // Owned here (SideFields): the factor on the track's motion.
    static constexpr auto& SpeedRatio = SideFields<PlayerSide>::Instance.CameraController.SpeedRatio;

    // The track's displacement of one fixed step, in single precision: SpeedRatio x (speed x 50 / 75).
    static float TrackStep() { return SpeedRatio * StepOf(speed); }

    void FixedUpdate() override;

    // Bound to pressing and releasing the versus run's other on-screen controls: a finger resting
    // on one is never the one that swaps. The index never goes below 0.
    void Onclick_Down();
    void Onclick_Up();
};

}  // namespace swapline
