#pragma once
// A box collider: centre and size in the object's local space. A trigger
// collider reports contacts instead of blocking (the game only uses contacts).

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

class Body;
class Object;
class Physics;
struct ParkedGroup;

class Collider : public Component {
    ENG_COMPONENT(Collider)
public:
    Collider();
    ~Collider() override;
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;
    void OnDestroy() override;
    bool IsTrigger = true;
    Vec3 Center;
    Vec3 Size{1, 1, 1};

    // Creation serial: orders contact pairs deterministically.
    uint64_t Serial() const { return serial_; }
    // The body that carries this collider: on its object or the nearest parent.
    Body* AttachedBody() const;

private:
    friend class Physics;
    friend class World;
    uint64_t serial_;
    // The physics that keeps a proxy of this collider, and its place there.
    Physics* physics_ = nullptr;
    size_t proxy_ = 0;
    uint64_t seenStep_ = 0;  // the last step in which it took part
    // The physics that knows this collider: it looks at it every step (at that place in its list),
    // or keeps it parked with its carrier's other still colliders (see Physics.h).
    Physics* knownBy_ = nullptr;
    size_t steppedAt_ = 0;
    ParkedGroup* parkedIn_ = nullptr;
    bool touched_ = false;  // on the world's list of colliders to look at again
    // Whether a body carries it, as of when it was last touched: a body is added, and a collider
    // changes parents, only with a touch.
    bool hasBody_ = false;
    // What the last full placing of the proxy depended on, and the parts of it that stay
    // while only the parent's position changes (a carrier moving its children).
    struct Placing {
        bool Valid = false;
        const Object* Parent = nullptr;
        float ParentTurn[9];  // the parent's world matrix without its translation
        Vec3 LocalPosition, LocalScale, Center, Size;
        Quat LocalRotation;
        Vec3 Offset;  // the local position turned by the parent: world position minus the parent's
        Vec3 Reach;   // the box's centre turned by the world matrix: world centre minus world position
        Vec3 Extent;  // half the box along the world axes
    } placing_;
};

}  // namespace eng
