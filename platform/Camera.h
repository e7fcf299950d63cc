#pragma once
// A camera. The main camera is the first shown camera marked IsMain; the
// renderer draws the scene through it. ShakeOffset is added by the camera
// shake on top of wherever the object stands, so a shake never fights an
// animation that moves the camera.
//
// The sky is Background at the horizon; with SkyTop set (not clear) it turns into SkyTop toward the
// top of the view, and what lies far away fades into the sky's colour behind it.

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

class Camera : public Component {
    ENG_COMPONENT(Camera)
public:
    bool IsMain = true;
    Color Background{0.5f, 0.75f, 0.95f, 1};
    Color SkyTop{0, 0, 0, 0};
    float FieldOfView = 60;
    float Near = 0.3f;
    float Far = 300;
    Vec3 ShakeOffset;

    static Camera* Main();
};

}  // namespace eng
