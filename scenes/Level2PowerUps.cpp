// Scene "Level 2": the player's power-ups; see Level2PowerUps.h.
#include "scenes/Level2PowerUps.h"

#include "scenes/Level2Parts.h"

namespace swapline::level2 {

void BuildLevel2PowerUps(eng::World& /*world*/, Scene& /*scene*/) {}

}  // namespace swapline::level2
