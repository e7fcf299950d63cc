#pragma once
// A side's forward motion. The runners and the camera stand still; this component moves the object
// that carries the side's track (ground, roadsides and every group laid on them) toward negative z
// by the side's class-wide speed each fixed step. CameraControllerOf<Side> is the rule of every
// side; CameraController is the single run's.
//
// What it must guarantee:
// - Each fixed step the carrier moves by speed * 50 / 75 along z (single precision, multiplied
//   first), and nothing else: its x and y stay as found at start.
// - Each run starts with the side's speed at 0 and, on a side with a speed ratio, that at 1.
// - The speed button, on a side that has one, changes the speed only outside the side's countdown
//   and fast run, but always moves the side's watched touch (PlayerMovement.TouchIndex) to 1 while
//   held and back to 0.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "run/SideFields.h"

namespace swapline {

// One fixed step's displacement at a speed: multiplied first, then divided, in single precision,
// as the speeds were tuned.
inline float TrackStepOf(float trackSpeed) {
    float step = trackSpeed * 50.0f;
    step /= 75.0f;
    return step;
}

template <class Side>
class CameraControllerOf : public eng::Component {
public:
    // Owned here (SideFields). Track displacement per fixed step before the 50/75 factor; negative
    // brings the track closer.
    static constexpr eng::ClassField<float>& speed = SideFields<Side>::Instance.CameraController.speed;
    // The speeds in use; set once and never changed.
    static constexpr eng::ClassField<float>& FastSpeed =
        SideFields<Side>::Instance.CameraController.FastSpeed;
    static constexpr eng::ClassField<float>& SlowSpeed =
        SideFields<Side>::Instance.CameraController.SlowSpeed;
    static constexpr eng::ClassField<float>& VeryFastSpeed =
        SideFields<Side>::Instance.CameraController.VeryFastSpeed;

    eng::Vec3 CameraPos;

    void Start() override;
    void FixedUpdate() override;

    // Bound to pressing and releasing the speed button.
    void SpeedUp()
        requires Side::HasSpeedButton;
    void SpeedDown()
        requires Side::HasSpeedButton;

    static float StepOf(float trackSpeed) { return TrackStepOf(trackSpeed); }

protected:
    // A press or release of the speed button of ButtonSide: this side's speed becomes newSpeed unless
    // that side's countdown runs or its fast run is on, and that side's watched touch becomes
    // touchIndex.
    template <class ButtonSide>
    void PressSpeed(float newSpeed, int touchIndex);
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void CameraControllerOf<Side>::Start() {
    speed = 0.0f;
    // A race that ended with the computer on stones must not leave the next one slowed.
    if constexpr (Side::HasSpeedRatio) SideFields<Side>::Instance.CameraController.SpeedRatio = 1.0f;
    CameraPos = Owner().Position();
}

template <class Side>
void CameraControllerOf<Side>::FixedUpdate() {
    CameraPos.z += StepOf(speed);
    Owner().SetPosition(CameraPos);
}

template <class Side>
void CameraControllerOf<Side>::SpeedUp()
    requires Side::HasSpeedButton
{
    // (Guarded again: clang 14's explicit instantiation of the class also instantiates members whose
    // constraint fails.)
    if constexpr (Side::HasSpeedButton) PressSpeed<Side>(FastSpeed.Get(), 1);
}

template <class Side>
void CameraControllerOf<Side>::SpeedDown()
    requires Side::HasSpeedButton
{
    if constexpr (Side::HasSpeedButton) PressSpeed<Side>(SlowSpeed.Get(), 0);
}

template <class Side>
template <class ButtonSide>
void CameraControllerOf<Side>::PressSpeed(float newSpeed, int touchIndex) {
    if (!ButtonSide::Spawner::IsStartTime && !ButtonSide::Activations::IsInFastRun) speed = newSpeed;
    ButtonSide::PlayerMovement::TouchIndex = touchIndex;
}

extern template class CameraControllerOf<SingleRunSide>;

// The single run's motion (scene "Level 1").
class CameraController final : public CameraControllerOf<SingleRunSide> {
    ENG_COMPONENT(CameraController)
};

}  // namespace swapline
