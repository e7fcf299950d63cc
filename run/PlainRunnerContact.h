#pragma once
// What a slot's red or blue runner does on touching a cube or a line: the one rule behind
// RedPlayerCollisions and BluePlayerCollisions, which mirror each other colour for colour.
//
// The tags are tested in the order: the other colour's line, the own line, the own cube, the other
// colour's cube, reading the tag afresh for each test, so a line retagged "Passed" here meets no
// later test (and no later runner). Any other tag does nothing.

namespace eng {
class Object;
}

namespace swapline {

class PlayerCollisions;

void PlainRunnerContact(PlayerCollisions& slot, PlayerCollisions* otherSlot, eng::Object& touched,
                        bool runnerIsRed);

}  // namespace swapline
