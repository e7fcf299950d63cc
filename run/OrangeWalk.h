#pragma once
// The walk of an orange runner in the fight: across and along the track toward a target, at a pace
// that covers the distance in the given time, the height unchanged; and the stop that turns it to
// face an end.
//
// Speeds are per fixed step before the track's 50/75 scaling, as the track speeds are: with the
// fixed step of 1/75 s the walk arrives in exactly the given time.

#include "platform/Component.h"
#include "platform/Math.h"

namespace swapline {

class OrangeWalk : public eng::Component {
    ENG_COMPONENT(OrangeWalk)
public:
    eng::Vec3 OrangePos;  // the target of the walk
    float OrangeSpeedX = 0;
    float OrangeSpeedZ = 0;

    void Start() override;
    void FixedUpdate() override;

    // Walks toward the target's x and z over `time` seconds; a time that is not positive stands still.
    void MovementSetting(eng::Vec3 target, float time);
    // Stops and turns to `angle` degrees about the vertical axis.
    void ResetValues(float angle);
};

}  // namespace swapline
