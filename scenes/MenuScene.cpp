// Scene "Menu": where the game starts. For now only its frame: the main camera, the light and the
// canvas that the menu's panels will hang from.
#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/Scenes.h"

namespace swapline {

void BuildMenuScene(eng::World& world) {
    eng::Object& camera = world.Create("Main Camera");
    camera.SetLocalPosition({0, 6, -10});
    camera.SetLocalEulerAngles({20, 0, 0});
    camera.Add<eng::Camera>();

    eng::Object& light = world.Create("Directional Light");
    light.Add<eng::Light>();

    eng::Object& canvas = world.Create("Canvas");
    canvas.Add<eng::Canvas>();
    // The canvas itself only holds the layout; it must not swallow touches meant for the game.
    canvas.Add<eng::UiRect>().Stretch().RaycastTarget = false;
}

}  // namespace swapline
