#pragma once
// The scene's light; its intensity scales the lighting of every shape.

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

class Light : public Component {
    ENG_COMPONENT(Light)
public:
    float Intensity = 1;
    Color Tint{1, 1, 1, 1};
    Vec3 Direction{-0.3f, -1.0f, 0.5f};
};

}  // namespace eng
