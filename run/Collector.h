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
// - Only what leaves the volume can go, and only what LeftBehind names: nothing inside it is touched.

#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/Side.h"

namespace swapline {

template <class Side>
class CollectorOf : public eng::Component {
public:
    void OnTriggerExit(eng::Collider& other) override;

private:
    typename Side::Collector& Self() { return static_cast<typename Side::Collector&>(*this); }
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void CollectorOf<Side>::OnTriggerExit(eng::Collider& other) {
    if (eng::Object* gone = Self().LeftBehind(other.Owner())) eng::World::Remove(gone);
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
