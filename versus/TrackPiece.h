#pragma once
// On what a versus side lays on the shared track carrier besides its groups (ground pieces,
// roadsides, the zones and signs an attack places on the computer's track): the number of the
// side whose track it is, as a group's GPNum says it of the group. Both tracks hang from one
// carrier and may lie side by side or far apart, so each side's collector takes only its own
// side's objects (SideOf), never by where they lie.

#include "platform/Component.h"

namespace eng {
class Object;
}

namespace swapline {

class TrackPiece final : public eng::Component {
    ENG_COMPONENT(TrackPiece)
public:
    int GPNum = 0;  // 2 the player's track, 3 the computer's

    // Whose track an object lies on: the GPNum of the nearest of it and its parents that is a group
    // or carries a TrackPiece; 0 for an object of neither track.
    static int SideOf(const eng::Object& object);
};

}  // namespace swapline
