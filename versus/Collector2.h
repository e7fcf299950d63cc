#pragma once
// The collector of a versus track (scene "Level 2"): a trigger volume behind a pair. What leaves it
// goes by its tag, and only once it lies at or behind the reference point OtherCollider (objects
// that leave toward the front stay):
//   "Untagged"                                    when CanDestroyAll is set;
//   "Blue Line", "Red Line", "Passed"             the whole group when the parent is tagged
//                                                 "LineGPs", else the object alone;
//   "Ground", "Color Changer", "Stones", "Bomb Area"   the object.

#include "run/Collector.h"
#include "versus/Side.h"

namespace swapline {

extern template class CollectorOf<PlayerSide>;

class Collector2 final : public CollectorOf<PlayerSide> {
    ENG_COMPONENT(Collector2)
public:
    // Set in the scene.
    eng::Object* OtherCollider = nullptr;
    bool CanDestroyAll = false;

    // What goes when `left` leaves the volume (nothing: nullptr).
    eng::Object* LeftBehind(eng::Object& left) const;
};

}  // namespace swapline
