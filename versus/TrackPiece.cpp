/*
 * Climbs the parent chain from an object to find its side's number.
 */
#include "versus/TrackPiece.h"

#include "platform/Object.h"
#include "run/LineGroups.h"

namespace swapline {

int TrackPiece::SideOf(const eng::Object& object) {
    for (const eng::Object* o = &object; o; o = o->Parent()) {
        // Tested first, so the group's number wins where one object carries both.
        if (const LineGroups* group = o->Get<LineGroups>()) return group->GPNum;
        if (const TrackPiece* piece = o->Get<TrackPiece>()) return piece->GPNum;
    }
    return 0;
}

}  // namespace swapline
