#pragma once
// A trigger volume behind a side's runner pair: what leaves it and has been passed is removed, so
// the streaming track stays bounded. CollectorOf<Side> is the rule of every side; Collector is the
// single run's, which removes whatever leaves it (cubes and lines the pair let pass, ground pieces
// and roadsides left behind).
//
// The side's class names the step that differs:
//   LeftBehind(left)   what goes when that object leaves the volume (nothing: nullptr).
//
// What it must guarantee:
// - Only what has passed the volume can go, and only what LeftBehind names: nothing inside it or in
//   front of it is touched.
// - What leaves the volume goes as it leaves. What a track too fast to be caught in it jumps over
//   goes once it lies wholly FarBehind beyond the volume's back face (within the volume's width and
//   height), so the count of objects stays bounded at any speed. At the speeds of play everything
//   has left the volume, and gone, long before it gets that far, out of the camera's sight.

#include <cmath>

#include "platform/Application.h"
#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/World.h"
#include "run/Side.h"

namespace swapline {

template <class Side>
class CollectorOf : public eng::Component {
public:
    // How far beyond the volume's back face (along z, in world units) a passed object must lie to go
    // by its position: one volume depth more, well beyond anything one fixed step moves at play speed.
    static constexpr float FarBehind = 36.0f;

    void OnTriggerExit(eng::Collider& other) override;
    void FixedUpdate() override;

private:
    struct Box {
        eng::Vec3 Min, Max;
    };
    // A collider's box in world space, as the contacts see it.
    static Box WorldBox(const eng::Collider& collider);

    typename Side::Collector& Self() { return static_cast<typename Side::Collector&>(*this); }
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void CollectorOf<Side>::OnTriggerExit(eng::Collider& other) {
    if (eng::Object* gone = Self().LeftBehind(other.Owner())) eng::World::Remove(gone);
}

template <class Side>
typename CollectorOf<Side>::Box CollectorOf<Side>::WorldBox(const eng::Collider& collider) {
    const eng::Mat4& m = collider.Owner().WorldMatrix();
    const eng::Vec3 centre = m.TransformPoint(collider.Center);
    const eng::Vec3 half = collider.Size * 0.5f;
    const eng::Vec3 extent{
        std::abs(m.m[0]) * half.x + std::abs(m.m[4]) * half.y + std::abs(m.m[8]) * half.z,
        std::abs(m.m[1]) * half.x + std::abs(m.m[5]) * half.y + std::abs(m.m[9]) * half.z,
        std::abs(m.m[2]) * half.x + std::abs(m.m[6]) * half.y + std::abs(m.m[10]) * half.z};
    return {centre - extent, centre + extent};
}

template <class Side>
void CollectorOf<Side>::FixedUpdate() {
    const eng::Collider* volume = Owner().template Get<eng::Collider>();
    if (volume == nullptr) return;
    const Box own = WorldBox(*volume);
    // The physics' boxes of the last step, in track order: only what starts that far back is looked at.
    eng::Application::Current().GetPhysics().ForEachBehind(
        own.Min.z - FarBehind, own.Min, own.Max,
        [&](eng::Collider& other, const eng::Vec3& min, const eng::Vec3& max) {
            if (&other == volume || !other.IsActiveAndEnabled() || other.Owner().IsRemoving()) return;
            // Only what could have passed through the volume; LeftBehind says whether it is ours.
            if (min.x > own.Max.x || own.Min.x > max.x || min.y > own.Max.y || own.Min.y > max.y) return;
            if (eng::Object* gone = Self().LeftBehind(other.Owner())) eng::World::Remove(gone);
        });
}

extern template class CollectorOf<SingleRunSide>;

// The single run's collector (scene "Level 1").
class Collector final : public CollectorOf<SingleRunSide> {
    ENG_COMPONENT(Collector)

private:
    friend class CollectorOf<SingleRunSide>;

    static eng::Object* LeftBehind(eng::Object& left) { return &left; }
};

}  // namespace swapline
