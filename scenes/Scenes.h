#pragma once
// The game's scenes by name. Every front end (the window, the headless runner, tests, benchmarks)
// registers them through RegisterScenes, so a scene added here is reachable everywhere at once.

namespace eng {
class Application;
class World;
}  // namespace eng

namespace swapline {

void RegisterScenes(eng::Application& app);

// One builder per scene, each in its own file under scenes/, which puts the scene together from the
// pieces in the files beside it (scenes/Menu*, scenes/Level1*).
void BuildMenuScene(eng::World& world);    // scenes/MenuScene.cpp
void BuildLevel1Scene(eng::World& world);  // scenes/Level1Scene.cpp
void BuildLevel2Scene(eng::World& world);  // scenes/Level2Scene.cpp

}  // namespace swapline
