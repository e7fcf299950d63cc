// Scene "Level 2": the scoring side of the race; see Level2Scoring.h.
#include "scenes/Level2Scoring.h"

#include "scenes/Level2Parts.h"

namespace swapline::level2 {

void BuildLevel2Scoring(eng::World& /*world*/, Scene& /*scene*/) {}

}  // namespace swapline::level2
