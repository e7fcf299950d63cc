#pragma once
// Scene "Level 2": the player's power-ups, added to the scene its builder has made.

namespace eng {
class World;
}  // namespace eng

namespace swapline::level2 {

struct Scene;

void BuildLevel2PowerUps(eng::World& world, Scene& scene);

}  // namespace swapline::level2
