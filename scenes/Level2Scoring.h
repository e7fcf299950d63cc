#pragma once
// Scene "Level 2": the scoring side of the race, added to the scene its builder has made.

namespace eng {
class World;
}  // namespace eng

namespace swapline::level2 {

struct Scene;

void BuildLevel2Scoring(eng::World& world, Scene& scene);

}  // namespace swapline::level2
