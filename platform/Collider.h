#pragma once
// A box collider: centre and size in the object's local space. A trigger
// collider reports contacts instead of blocking (the game only uses contacts).

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

class Body;

class Collider : public Component {
    ENG_COMPONENT(Collider)
public:
    Collider();
    void OnDestroy() override;
    bool IsTrigger = true;
    Vec3 Center;
    Vec3 Size{1, 1, 1};

    // Creation serial: orders contact pairs deterministically.
    uint64_t Serial() const { return serial_; }
    // The body that carries this collider: on its object or the nearest parent.
    Body* AttachedBody() const;

private:
    uint64_t serial_;
};

}  // namespace eng
