#pragma once
// On a collectable cube: while its run's magnet is on and the cube comes within reach, it is
// pulled, by a spring with no damping, toward a point fixed beside the runner lane of its colour.
// Once started the pull goes on when the magnet goes off; a cube that has not started stays put.

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {
class Body;
class Object;
}  // namespace eng

namespace swapline {

class MagneticField : public eng::Component {
    ENG_COMPONENT(MagneticField)
public:
    static constexpr float Reach = 32;  // ahead of FollowedGO (plus the look-ahead), the pull starts

    eng::Object* FollowedGO = nullptr;  // set by the cube's group
    int GPNum = 1;                      // whose magnet flag: 1 single run, 2 versus player, 3 bot
    eng::Body* Rig = nullptr;
    eng::Vec3 MagnetPos;
    float ForceFactor = 2;
    bool Once = true;
    bool StartMove = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool MagnetIsOn() const;
};

}  // namespace swapline
