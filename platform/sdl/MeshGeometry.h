#pragma once
// The unit primitives as one vertex list and one index list (the renderer uploads both once).
// Each primitive fits the unit cube centred on the origin (see MeshInstance.h); box faces carry
// texture coordinates 0..1 each, upright as seen from outside, for the symbols.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sdl/MeshInstance.h"

namespace eng::sdl {

struct MeshVertex {
    float Position[3];
    float Normal[3];
    float Uv[2];
};

struct MeshRange {
    uint32_t FirstIndex = 0;  // into Indices
    uint32_t IndexCount = 0;
};

struct MeshGeometry {
    std::vector<MeshVertex> Vertices;
    std::vector<uint16_t> Indices;  // absolute vertex numbers
    std::array<MeshRange, MeshKindCount> Ranges{};

    const MeshRange& Range(MeshKind mesh) const { return Ranges[static_cast<size_t>(mesh)]; }

    // Sphere, cylinder and cone round their circumference with this many segments.
    static constexpr int Segments = 20;
    static MeshGeometry Build();
};

}  // namespace eng::sdl
