#pragma once
// What each button of scene "Level 2" calls, registered under "Class.Operation" as the scene's
// bindings: the speed button (press and release), the eye button, and the end panel's Menu and
// Restart. A finger resting on the eye button moves the touch that swaps to the next finger
// (CameraController2.Onclick_Down and Onclick_Up).

namespace swapline::level2 {

struct Hud;
struct EndLayer;
struct Scene;

void BindButtons(const Scene& scene);

}  // namespace swapline::level2
