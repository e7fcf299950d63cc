#pragma once
// The forward motion of the single run. The runners and the camera stand still; this component
// moves the object that carries the track (ground, roadsides and every group laid on them) toward
// negative z by the class-wide speed each fixed step.
//
// What it must guarantee:
// - Each fixed step the carrier moves by speed * 50 / 75 along z (single precision, multiplied
//   first), and nothing else: its x and y stay as found at start.
// - The speed button changes the speed only outside the countdown and the fast run, but always
//   moves the watched touch (PlayerMovement.TouchIndex) to 1 while held and back to 0.

#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace swapline {

class CameraController : public eng::Component {
    ENG_COMPONENT(CameraController)
public:
    // Track displacement per fixed step before the 50/75 factor; negative brings the track closer.
    static inline eng::ClassField<float> speed{"CameraController", "speed", 0.0f};
    // The speeds in use; set once and never changed.
    static inline eng::ClassField<float> FastSpeed{"CameraController", "FastSpeed", -0.24f};
    static inline eng::ClassField<float> SlowSpeed{"CameraController", "SlowSpeed", -0.12f};
    static inline eng::ClassField<float> VeryFastSpeed{"CameraController", "VeryFastSpeed", -0.86f};

    eng::Vec3 CameraPos;

    void Start() override;
    void FixedUpdate() override;

    // Bound to pressing and releasing the speed button.
    void SpeedUp();
    void SpeedDown();

    // One fixed step's displacement at a speed.
    static float StepOf(float trackSpeed);
};

}  // namespace swapline
