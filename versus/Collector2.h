#pragma once
// The collector of a versus track (scene "Level 2"): a trigger volume behind a pair. It takes only
// its own side's objects (GPNum: those of its side's groups and of the pieces its side's track
// carries, TrackPiece), wherever the other side's lie. What leaves it goes by its tag, and only once
// it lies at or behind the reference point OtherCollider (objects that leave toward the front stay):
//   "Untagged"                                    when CanDestroyAll is set;
//   "Blue Line", "Red Line", "Passed"             the whole group when the parent is tagged
//                                                 "LineGPs"; in a double group ("6Line") the line
//                                                 alone, and with the group's last line the group
//                                                 (with the cubes a magnet pulled off it and that
//                                                 missed); else the object alone;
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
    int GPNum = PlayerSide::GroupNumber;  // whose track it clears: 2 the player's, 3 the computer's

    // What goes when `left` leaves the volume (nothing: nullptr).
    eng::Object* LeftBehind(eng::Object& left) const;
};

}  // namespace swapline
