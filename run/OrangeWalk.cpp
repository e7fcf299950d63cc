/*
 * Turns a target and a time into a speed that FixedUpdate adds each step until a later call
 * changes it; arrival is not tested.
 */
#include "run/OrangeWalk.h"

#include "platform/Object.h"

namespace swapline {

void OrangeWalk::Start() { OrangeSpeedZ = 0; }

void OrangeWalk::MovementSetting(eng::Vec3 target, float time) {
    OrangePos = target;
    // Written this way, a NaN time stands still too.
    if (!(time > 0)) {
        OrangeSpeedX = 0;
        OrangeSpeedZ = 0;
        return;
    }
    const eng::Vec3 own = Owner().Position();
    // 6 units in 2 s give 0.06, moved as 0.04 a step: 150 steps cover 6.
    OrangeSpeedX = (target.x - own.x) / time / 50;
    OrangeSpeedZ = (target.z - own.z) / time / 50;
}

void OrangeWalk::ResetValues(float angle) {
    OrangeSpeedX = 0;
    OrangeSpeedZ = 0;
    Owner().SetLocalEulerAngles({0, angle, 0});
}

void OrangeWalk::FixedUpdate() {
    if (OrangeSpeedX == 0 && OrangeSpeedZ == 0) return;
    eng::Vec3 position = Owner().Position();
    // Scaled as the track is: times 50, then divided by 75.
    position.x += OrangeSpeedX * 50 / 75;
    position.z += OrangeSpeedZ * 50 / 75;
    Owner().SetPosition(position);
}

}  // namespace swapline
