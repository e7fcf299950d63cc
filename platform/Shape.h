#pragma once
// What the renderer draws for a 3D object: a primitive in the object's local
// space (unit size, scaled by the object) with a colour, or a runner model whose
// pose comes from the object's Animator. Symbol marks a cube's colour by shape
// as well, for players who tell colours apart poorly.

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

enum class ShapeKind { Box, Plane, Sphere, Capsule, Cylinder, Runner };
enum class ShapeSymbol { None, Circle, Cross, Ring, Diamond };

class Shape : public Component {
    ENG_COMPONENT(Shape)
public:
    ShapeKind Kind = ShapeKind::Box;
    Color Tint{1, 1, 1, 1};
    ShapeSymbol Symbol = ShapeSymbol::None;
    Vec3 Offset;          // local offset of the primitive
    Vec3 Size{1, 1, 1};   // local size of the primitive
    bool Emissive = false;  // unlit (glows)
};

}  // namespace eng
