#pragma once
// The computer's forward motion in the versus run (scene "Level 2"). It sits on the computer's pair
// group and moves it, each fixed step, by the track's motion (CameraController2's step) plus the
// computer's own: its speeds are positive, so at equal slow speeds the two cancel and the pairs
// keep level, a faster computer pulls ahead, and with the player's track stopped the computer's
// pair still advances by its own term.
//
// What it must guarantee: GPPos.z += SpeedRatio3 x (speed3 x 50 / 75) + SpeedRatio2 x (speed2 x
// 50 / 75), each product in single precision as CameraController2 computes its own step; x and y
// stay as found at start.

#include "run/CameraController.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class CameraControllerOf<BotSide>;

class CameraController3 final : public CameraControllerOf<BotSide> {
    ENG_COMPONENT(CameraController3)
public:
    // Owned here (SideFields): the factor on the computer's own motion; the stones lower it.
    static constexpr auto& SpeedRatio = SideFields<BotSide>::Instance.CameraController.SpeedRatio;

    // The pair group's position: the carried object's, as in every side's motion.
    eng::Vec3& GPPos = CameraPos;

    // The computer's own share of one fixed step.
    static float OwnStep() { return SpeedRatio * StepOf(speed); }

    void FixedUpdate() override;

    // The computer has no speed button, and nothing calls these: a press would set the computer's
    // speed to its FastSpeed or SlowSpeed under the player's countdown and fast run, and move the
    // player's watched touch, as the player's button does.
    void SpeedUp();
    void SpeedDown();
};

}  // namespace swapline
