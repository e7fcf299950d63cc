#pragma once
// The 3D part of a frame as plain data: the main camera's view and light, and every shown shape and
// effect as instances of the unit primitives, bucketed by primitive, opaque and blended apart (the
// blended ones sorted far to near). The renderer uploads the buckets and draws each with one call.
//
// Building walks the world's components once; the buckets keep their capacity from frame to frame,
// so a steady scene allocates nothing. No GL here: tests read the lists directly.
//
// World axes are the game's: y up, x to the right of the screen, z away from the camera.

#include <array>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/EffectParticles.h"
#include "platform/sdl/MeshInstance.h"
#include "platform/sdl/RunnerRig.h"

namespace eng {
class Effect;
class Shape;
class World;
}  // namespace eng

namespace eng::sdl {

struct SceneView {
    bool HasCamera = false;
    Mat4 View;  // world -> eye (looking down -z as GL expects)
    Mat4 Projection;
    Mat4 ViewProjection;
    Vec3 CameraPosition;  // including the shake
    Color Background{0, 0, 0, 1};   // the sky at the horizon, and the fog's colour there
    Color SkyTop{0, 0, 0, 0};       // the sky above; clear: a flat sky of Background
    Vec3 LightDirection{0, -1, 0};  // the way the light travels, unit length
    Color LightColor{1, 1, 1, 1};   // the light's tint times its intensity
    float FogStart = 60, FogEnd = 160;
};

class SceneDrawList {
public:
    // A runner model (Shape::Kind Runner) stands with its feet on its object's origin and is this
    // tall, times the shape's Size; every other primitive is centred on its origin, one unit a side.
    static constexpr float RunnerHeight = 2;
    // MeshInstance::Reserved of the sky's backdrop.
    static constexpr float SkyCode = 1;
    // How far below the horizon the sky's backdrop reaches, in degrees of the view.
    static constexpr float SkyBelowHorizon = 6;

    SceneDrawList();

    // The frame as seen through the main camera on a viewport of that aspect (width / height).
    void Build(World& world, float aspect);

    const SceneView& View() const { return view_; }
    const std::vector<MeshInstance>& Opaque(MeshKind mesh) const { return opaque_[Index(mesh)]; }
    const std::vector<MeshInstance>& Blended(MeshKind mesh) const { return blended_[Index(mesh)]; }
    size_t InstanceCount() const;

    // The camera's matrices for a camera standing at position with rotation.
    static Mat4 ViewMatrix(Vec3 position, Quat rotation);
    // Negative for a placement that mirrors; every listed instance is positive (faces wound outward).
    static float Handedness(const Mat4& m);

private:
    static size_t Index(MeshKind mesh) { return static_cast<size_t>(mesh); }
    void Clear();
    void AddShape(const Shape& shape);
    void AddEffect(const Effect& effect);
    // A primitive of the given size placed by `placement` (which may scale).
    void AddSky(Quat cameraRotation, float fov, float aspect, float farPlane);
    void AddPrimitive(ShapeKind kind, const Mat4& placement, Vec3 size, Color tint, float symbol,
                      float emissive);
    void AddInstance(MeshKind mesh, const MeshInstance& instance);
    void SortBlended();

    SceneView view_;
    std::array<std::vector<MeshInstance>, MeshKindCount> opaque_;
    std::array<std::vector<MeshInstance>, MeshKindCount> blended_;
    struct DepthKey {
        float Depth;
        uint32_t Index;
    };
    std::vector<DepthKey> sortKeys_;
    std::vector<MeshInstance> sortScratch_;
    RunnerParts runnerParts_;
    EffectPieces effectPieces_;
};

}  // namespace eng::sdl
