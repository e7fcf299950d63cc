#pragma once
// One drawn copy of a unit primitive: the unit of the 3D draw lists. The layout is what the GPU reads
// per instance, so keep it plain and tightly packed.
//
// Every primitive fits the unit cube centred on its origin (-0.5..0.5 on each axis): a box, a plane
// (1x1 in x and z, facing +y), a sphere, a cylinder and a cone (axis y, the cone's tip at +0.5).
// Capsules and runner models are put together from these.

#include <cstdint>

#include "platform/Math.h"
#include "platform/Shape.h"

namespace eng::sdl {

enum class MeshKind : uint8_t { Box, Plane, Sphere, Cylinder, Cone };
constexpr int MeshKindCount = 5;

struct MeshInstance {
    Mat4 Model;          // unit primitive -> world
    Color Tint;          // alpha below 1 draws it in the blended pass
    float Symbol = 0;    // ShapeSymbol, drawn on the faces of boxes
    float Emissive = 0;  // 1: unlit, glows
    float Rim = 0;       // >0: brighter and more opaque at grazing angles (bubbles, glows)
    float Reserved = 0;
};
static_assert(sizeof(MeshInstance) == 96, "the instance layout is read by the GPU as it is");

inline float SymbolCode(ShapeSymbol symbol) { return static_cast<float>(static_cast<int>(symbol)); }

}  // namespace eng::sdl
