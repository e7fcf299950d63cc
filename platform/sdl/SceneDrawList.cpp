#include "platform/sdl/SceneDrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Effect.h"
#include "platform/Light.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"

namespace eng::sdl {

namespace {

constexpr size_t ReservedPerBucket = 1024;

Mat4 Scaling(Vec3 s) { return Mat4::Trs({}, {}, s); }
Mat4 Translation(Vec3 t) { return Mat4::Trs(t, {}, {1, 1, 1}); }

Vec3 Normalized(Vec3 v, Vec3 fallback) {
    float len = v.Length();
    return len > 1e-6f ? v / len : fallback;
}

bool Finite(const Mat4& m) {
    for (float v : m.m)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

SceneDrawList::SceneDrawList() {
    for (auto& bucket : opaque_) bucket.reserve(ReservedPerBucket);
    for (auto& bucket : blended_) bucket.reserve(ReservedPerBucket / 4);
    sortKeys_.reserve(ReservedPerBucket);
    sortScratch_.reserve(ReservedPerBucket);
}

size_t SceneDrawList::InstanceCount() const {
    size_t count = 0;
    for (const auto& bucket : opaque_) count += bucket.size();
    for (const auto& bucket : blended_) count += bucket.size();
    return count;
}

Mat4 SceneDrawList::ViewMatrix(Vec3 position, Quat rotation) {
    // The game's cameras look along their +z; GL's eye space looks down -z, hence the mirror.
    Mat4 cameraToWorld = Mat4::Trs(position, rotation, {1, 1, 1});
    return Scaling({1, 1, -1}) * cameraToWorld.InverseRigid();
}

void SceneDrawList::Clear() {
    for (auto& bucket : opaque_) bucket.clear();
    for (auto& bucket : blended_) bucket.clear();
    view_ = {};
}

void SceneDrawList::Build(World& world, float aspect) {
    Clear();
    if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1;

    if (Camera* camera = Camera::Main()) {
        const Object& o = camera->Owner();
        view_.HasCamera = true;
        view_.CameraPosition = o.Position() + camera->ShakeOffset;
        view_.View = ViewMatrix(view_.CameraPosition, o.Rotation());
        float nearPlane = std::max(camera->Near, 0.01f);
        float farPlane = std::max(camera->Far, nearPlane + 0.1f);
        float fov = std::clamp(camera->FieldOfView, 1.0f, 170.0f);
        view_.Projection = Mat4::Perspective(fov, aspect, nearPlane, farPlane);
        view_.ViewProjection = view_.Projection * view_.View;
        view_.Background = camera->Background;
        view_.Background.a = 1;
        // Far track fades into the sky instead of popping in at the far plane.
        view_.FogEnd = std::min(farPlane, 160.0f);
        view_.FogStart = view_.FogEnd * 0.45f;
        view_.SkyTop = camera->SkyTop;
        if (view_.SkyTop.a > 0) AddSky(o.Rotation(), fov, aspect, farPlane);
    }

    bool haveLight = false;
    for (Component* component : world.ComponentsInOrder()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* shape = dynamic_cast<Shape*>(component)) {
            AddShape(*shape);
        } else if (auto* effect = dynamic_cast<Effect*>(component)) {
            AddEffect(*effect);
        } else if (auto* light = dynamic_cast<Light*>(component); light && !haveLight) {
            haveLight = true;
            view_.LightDirection = Normalized(light->Direction, {0, -1, 0});
            float intensity = std::isfinite(light->Intensity) ? std::max(light->Intensity, 0.0f) : 0;
            view_.LightColor = {light->Tint.r * intensity, light->Tint.g * intensity,
                                light->Tint.b * intensity, 1};
        }
    }
    if (!haveLight) view_.LightDirection = Normalized({-0.3f, -1.0f, 0.5f}, {0, -1, 0});
    SortBlended();
}

void SceneDrawList::AddSky(Quat cameraRotation, float fov, float aspect, float farPlane) {
    // A backdrop just inside the far plane; the shader paints it by the height of the view's
    // direction, from the horizon's colour up to the top's. It spans the view's width, and from a
    // little below the horizon (the ground hides the rest) to the top, so it costs only what shows.
    const float distance = farPlane * 0.99f;
    const Vec3 forward = cameraRotation.Rotate({0, 0, 1});
    const float halfFov = fov * 0.5f * DegToRad;
    const float lookUp = std::asin(std::clamp(forward.y, -1.0f, 1.0f));
    const float top = halfFov * 1.1f;
    const float bottom = std::max(-SkyBelowHorizon * DegToRad - lookUp, -halfFov * 1.1f);
    if (bottom >= top) return;  // the view looks down past the horizon
    const float topY = distance * std::tan(top), bottomY = distance * std::tan(bottom);
    const float halfWidth = distance * std::tan(halfFov) * aspect * 1.1f;
    const Vec3 up = cameraRotation.Rotate({0, 1, 0});
    MeshInstance sky;
    sky.Model =
        Mat4::Trs(view_.CameraPosition + forward * distance + up * ((topY + bottomY) * 0.5f),
                  cameraRotation * Quat::AxisAngle({1, 0, 0}, -90), {halfWidth * 2, 1, topY - bottomY});
    sky.Tint = view_.Background;
    sky.Emissive = 1;
    sky.Reserved = SkyCode;
    AddInstance(MeshKind::Plane, sky);
}

void SceneDrawList::AddShape(const Shape& shape) {
    const Mat4& world = shape.Owner().WorldMatrix();
    float emissive = shape.Emissive ? 1.0f : 0.0f;
    if (shape.Kind != ShapeKind::Runner) {
        float symbol = shape.Kind == ShapeKind::Box ? SymbolCode(shape.Symbol) : 0;
        AddPrimitive(shape.Kind, world * Translation(shape.Offset), shape.Size, shape.Tint, symbol, emissive);
        return;
    }
    Pose pose = Pose::Idle;
    float seconds = 0;
    if (auto* animator = shape.Owner().Get<Animator>()) {
        pose = animator->CurrentPose();
        seconds = animator->StateTime();
    }
    RunnerRig::Build(pose, seconds, shape.Tint, runnerParts_);
    // A runner stands on its object's origin, a person's height tall (see RunnerHeight).
    Mat4 model = world * Translation(shape.Offset) * Scaling(shape.Size) *
                 Translation({0, RunnerHeight / 2, 0}) * Scaling({RunnerHeight, RunnerHeight, RunnerHeight});
    for (int i = 0; i < runnerParts_.Count; ++i) {
        const RigPart& part = runnerParts_.Parts[i];
        AddPrimitive(part.Kind, model * part.Placement, part.Size, part.Tint, 0, emissive);
    }
}

void SceneDrawList::AddEffect(const Effect& effect) {
    EffectParticles::Build(effect.Kind, effect.Tint, effect.Age(), effect.Duration, effect.Loop,
                           effectPieces_);
    if (effectPieces_.Count == 0) return;
    const Object& o = effect.Owner();
    float radius = std::isfinite(effect.Radius) ? std::max(effect.Radius, 0.0f) : 0;
    if (radius <= 0) return;
    // Effects keep their shape whatever the object's scale: placed and turned by it, sized by Radius.
    Mat4 toWorld = Mat4::Trs(o.Position(), o.Rotation(), {radius, radius, radius});
    for (int i = 0; i < effectPieces_.Count; ++i) {
        MeshInstance instance = effectPieces_.Pieces[i].Instance;
        instance.Model = toWorld * instance.Model;
        AddInstance(effectPieces_.Pieces[i].Mesh, instance);
    }
}

void SceneDrawList::AddPrimitive(ShapeKind kind, const Mat4& placement, Vec3 size, Color tint, float symbol,
                                 float emissive) {
    MeshInstance instance;
    instance.Tint = tint;
    instance.Symbol = symbol;
    instance.Emissive = emissive;
    switch (kind) {
        case ShapeKind::Box:
        case ShapeKind::Plane:
        case ShapeKind::Sphere:
        case ShapeKind::Cylinder: {
            MeshKind mesh = kind == ShapeKind::Box      ? MeshKind::Box
                            : kind == ShapeKind::Plane  ? MeshKind::Plane
                            : kind == ShapeKind::Sphere ? MeshKind::Sphere
                                                        : MeshKind::Cylinder;
            instance.Model = placement * Scaling(size);
            AddInstance(mesh, instance);
            return;
        }
        case ShapeKind::Capsule: {
            // A cylinder between two half-spheres, so the ends stay round whatever the proportions.
            float diameter = std::min(size.x, size.z);
            float body = std::max(size.y - diameter, 0.0f);
            float capHeight = std::min(diameter, size.y);
            if (body > 0) {
                instance.Model = placement * Scaling({size.x, body, size.z});
                AddInstance(MeshKind::Cylinder, instance);
            }
            for (float end : {-0.5f, 0.5f}) {
                instance.Model =
                    placement * Translation({0, end * body, 0}) * Scaling({size.x, capHeight, size.z});
                AddInstance(MeshKind::Sphere, instance);
            }
            return;
        }
        case ShapeKind::Runner:
            return;  // runners are expanded by AddShape
    }
}

float SceneDrawList::Handedness(const Mat4& m) {
    // The determinant of the upper 3x3: negative when the placement mirrors.
    return m.m[0] * (m.m[5] * m.m[10] - m.m[9] * m.m[6]) - m.m[4] * (m.m[1] * m.m[10] - m.m[9] * m.m[2]) +
           m.m[8] * (m.m[1] * m.m[6] - m.m[5] * m.m[2]);
}

void SceneDrawList::AddInstance(MeshKind mesh, const MeshInstance& instance) {
    if (instance.Tint.a <= 0.003f || !Finite(instance.Model)) return;
    auto& bucket = (instance.Tint.a < 0.999f ? blended_ : opaque_)[Index(mesh)];
    bucket.push_back(instance);
    // A mirrored placement (a negative scale) would turn the faces inside out for the renderer's
    // culling. Every unit primitive, symbols included, is symmetric in x, so mirroring it once more
    // in its own x draws the very same shape the right way round.
    if (Handedness(instance.Model) < 0) bucket.back().Model = bucket.back().Model * Scaling({-1, 1, 1});
}

void SceneDrawList::SortBlended() {
    for (auto& bucket : blended_) {
        if (bucket.size() < 2) continue;
        sortKeys_.clear();
        for (uint32_t i = 0; i < bucket.size(); ++i) {
            Vec3 p = bucket[i].Model.Translation();
            // Eye space looks down -z: the farthest has the most negative z.
            sortKeys_.push_back({view_.View.TransformPoint(p).z, i});
        }
        // Ties keep scene order; std::sort, unlike stable_sort, needs no buffer of its own.
        std::sort(sortKeys_.begin(), sortKeys_.end(), [](const DepthKey& a, const DepthKey& b) {
            return a.Depth != b.Depth ? a.Depth < b.Depth : a.Index < b.Index;
        });
        sortScratch_.clear();
        for (const DepthKey& key : sortKeys_) sortScratch_.push_back(bucket[key.Index]);
        bucket.swap(sortScratch_);
    }
}

}  // namespace eng::sdl
