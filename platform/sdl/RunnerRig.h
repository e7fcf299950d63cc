#pragma once
// The runner model: a body and a head with arms and legs, posed procedurally by its animation
// state (run, idle, die, blessing, walk, attack) and the seconds the state has played.
//
// The model fills the unit cube like every primitive: feet at y = -0.5, the top of the head at
// y = +0.5, facing +z (the way the pair runs). The body takes the runner's colour; the head is a
// lighter shade and the legs a darker one, so the figure reads at a glance on any background.

#include <array>

#include "platform/Animator.h"
#include "platform/Math.h"
#include "platform/Shape.h"

namespace eng::sdl {

struct RigPart {
    ShapeKind Kind = ShapeKind::Box;  // Box, Sphere, Capsule or Cylinder
    Mat4 Placement;                   // rigid: rotation and position in the model's space
    Vec3 Size{1, 1, 1};               // size of the primitive before the placement
    Color Tint;
};

struct RunnerParts {
    static constexpr int Capacity = 12;
    std::array<RigPart, Capacity> Parts{};
    int Count = 0;
};

class RunnerRig {
public:
    static void Build(Pose pose, float stateSeconds, Color tint, RunnerParts& out);

    // The joint angles of a pose at a moment, in degrees (positive pitch tips a limb's far end
    // backward, toward -z), and the body's vertical offset. Exposed so that tests can read the pose.
    struct Joints {
        float LeftLeg = 0, RightLeg = 0;  // pitch at the hips
        float LeftArm = 0, RightArm = 0;  // pitch at the shoulders
        float ArmSpread = 0;              // roll of both arms away from the body
        float Lean = 0;                   // pitch of the upper body forward (toward +z)
        float Fall = 0;                   // pitch of the whole body about the feet (negative: backward)
        float Bob = 0;                    // lift of the whole body
    };
    static Joints PoseAt(Pose pose, float stateSeconds);
};

}  // namespace eng::sdl
