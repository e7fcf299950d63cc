/*
 * Checks the vertex and index data that MeshGeometry builds for the primitive meshes: their size,
 * normals, winding and the box's texture coordinates. All meshes share one vertex list and one
 * index list, and each mesh is a range of the index list, so the tests reach a vertex through
 * range, then index, then vertex.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/MeshGeometry.h"

namespace eng::sdl {
namespace {

// Kept by hand: a new kind of mesh is tested only once it is added here.
constexpr MeshKind AllMeshes[] = {MeshKind::Box, MeshKind::Plane, MeshKind::Sphere, MeshKind::Cylinder,
                                  MeshKind::Cone};

Vec3 PositionOf(const MeshVertex& v) { return {v.Position[0], v.Position[1], v.Position[2]}; }
Vec3 NormalOf(const MeshVertex& v) { return {v.Normal[0], v.Normal[1], v.Normal[2]}; }

class MeshGeometryTest : public ::testing::Test {
protected:
    MeshGeometry geometry_ = MeshGeometry::Build();
};

// The index checks are ASSERTs because the lines after them read through those indices.
TEST_F(MeshGeometryTest, EveryPrimitiveFillsTheUnitCubeAndNoMore) {
    for (MeshKind mesh : AllMeshes) {
        const MeshRange& range = geometry_.Range(mesh);
        ASSERT_GT(range.IndexCount, 0u);
        ASSERT_EQ(range.IndexCount % 3, 0u);
        ASSERT_LE(range.FirstIndex + range.IndexCount, geometry_.Indices.size());
        // Starts inside out, so the first vertex sets both corners.
        Vec3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
        for (uint32_t i = 0; i < range.IndexCount; ++i) {
            uint16_t index = geometry_.Indices[range.FirstIndex + i];
            ASSERT_LT(index, geometry_.Vertices.size());
            Vec3 p = PositionOf(geometry_.Vertices[index]);
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
            EXPECT_NEAR(NormalOf(geometry_.Vertices[index]).Length(), 1, 1e-4f);
        }
        // Looser across than in height, since a round mesh made of flat pieces need not have a
        // vertex exactly at its widest point.
        EXPECT_NEAR(low.x, -0.5f, 0.01f) << static_cast<int>(mesh);
        EXPECT_NEAR(high.x, 0.5f, 0.01f) << static_cast<int>(mesh);
        EXPECT_NEAR(low.z, -0.5f, 0.01f) << static_cast<int>(mesh);
        EXPECT_NEAR(high.z, 0.5f, 0.01f) << static_cast<int>(mesh);
        if (mesh == MeshKind::Plane) {
            EXPECT_EQ(low.y, 0);
            EXPECT_EQ(high.y, 0);
        } else {
            EXPECT_NEAR(low.y, -0.5f, 1e-5f) << static_cast<int>(mesh);
            EXPECT_NEAR(high.y, 0.5f, 1e-5f) << static_cast<int>(mesh);
        }
    }
}

TEST_F(MeshGeometryTest, EveryTriangleIsWoundTheSameWayFacingOut) {
    // The renderer tells front from back by winding: every face must turn the same way, out.
    for (MeshKind mesh : AllMeshes) {
        const MeshRange& range = geometry_.Range(mesh);
        for (uint32_t i = 0; i < range.IndexCount; i += 3) {
            const MeshVertex& a = geometry_.Vertices[geometry_.Indices[range.FirstIndex + i]];
            const MeshVertex& b = geometry_.Vertices[geometry_.Indices[range.FirstIndex + i + 1]];
            const MeshVertex& c = geometry_.Vertices[geometry_.Indices[range.FirstIndex + i + 2]];
            // The cross product of two edges points to the side set by the corner order, so its
            // sign against the normals shows the winding. Swapping two corners would turn it
            // round.
            Vec3 cross = Vec3::Cross(PositionOf(b) - PositionOf(a), PositionOf(c) - PositionOf(a));
            if (cross.Length() < 1e-7f) continue;  // the sphere's poles
            Vec3 normal = NormalOf(a) + NormalOf(b) + NormalOf(c);
            EXPECT_GT(Vec3::Dot(cross, normal), 0)
                << "mesh " << static_cast<int>(mesh) << " triangle " << i / 3;
            // Checks against the position too, because winding and normals that were both flipped
            // would still agree with each other. It works for convex shapes around the origin,
            // where outward means away from the centre; the plane runs through the origin, so its
            // product would be 0.
            if (mesh != MeshKind::Plane) {
                Vec3 centre = (PositionOf(a) + PositionOf(b) + PositionOf(c)) / 3;
                EXPECT_GT(Vec3::Dot(cross, centre), 0)
                    << "mesh " << static_cast<int>(mesh) << " triangle " << i / 3;
            }
        }
    }
}

TEST_F(MeshGeometryTest, BoxFacesCarryTheirOwnTextureSquare) {
    const MeshRange& box = geometry_.Range(MeshKind::Box);
    // Six faces of two triangles with three indices each.
    EXPECT_EQ(box.IndexCount, 36u);
    for (uint32_t i = 0; i < box.IndexCount; ++i) {
        const MeshVertex& v = geometry_.Vertices[geometry_.Indices[box.FirstIndex + i]];
        EXPECT_TRUE(v.Uv[0] == 0 || v.Uv[0] == 1);
        EXPECT_TRUE(v.Uv[1] == 0 || v.Uv[1] == 1);
    }
    EXPECT_LT(geometry_.Vertices.size(), 65536u);  // 16-bit indices
}

}  // namespace
}  // namespace eng::sdl
