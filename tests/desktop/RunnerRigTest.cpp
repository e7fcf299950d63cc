/*
 * Checks the procedural runner model as plain numbers, with no window or drawing.
 * RunnerRig::PoseAt turns a pose and a time into joint angles, and RunnerRig::Build turns the same
 * inputs and a colour into placed, sized and tinted primitives. Tests on angles call PoseAt, while
 * tests on shape or colour call Build and measure the parts through Extent and Head. A RunnerParts
 * is refilled by each Build, so values needed for a comparison are copied out first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/RunnerRig.h"

namespace eng::sdl {
namespace {

constexpr Pose AllPoses[] = {Pose::None,     Pose::Run,  Pose::Idle,  Pose::Die,
                             Pose::Blessing, Pose::Walk, Pose::Attack};
constexpr Color Red{0.9f, 0.15f, 0.15f, 1};

// The highest and lowest points of a part, from its placement and size (a box around the primitive).
void Extent(const RigPart& part, float& low, float& high) {
    low = 1e9f;
    high = -1e9f;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) {
                // Size is applied before Placement, so a rotated part is measured by its turned
                // box. For a sphere or cylinder that can reach past the real surface, and the
                // limits in the tests allow for it.
                Vec3 p = part.Placement.TransformPoint(Vec3::Scale({x, y, z}, part.Size));
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
}

// The list must hold at least one sphere. The reference points into parts, so read what you need
// before building into the same object again.
const RigPart& Head(const RunnerParts& parts) {
    // The head is the largest sphere.
    const RigPart* head = nullptr;
    for (int i = 0; i < parts.Count; ++i)
        if (parts.Parts[i].Kind == ShapeKind::Sphere && (!head || parts.Parts[i].Size.x > head->Size.x))
            head = &parts.Parts[i];
    return *head;
}

TEST(RunnerRig, EveryPoseStaysInsideTheModelsUnitCube) {
    RunnerParts parts;
    // Steps of 0.07 up to 3 give 43 moments for each pose, enough to pass through the swings and
    // not just their starting positions.
    for (Pose pose : AllPoses)
        for (float t = 0; t < 3; t += 0.07f) {
            RunnerRig::Build(pose, t, Red, parts);
            ASSERT_GT(parts.Count, 5);
            for (int i = 0; i < parts.Count; ++i) {
                float low, high;
                Extent(parts.Parts[i], low, high);
                // Limbs may swing a little past the cube (a raised hand), never far.
                EXPECT_GE(low, -0.62f) << "pose " << static_cast<int>(pose) << " t " << t << " part " << i;
                EXPECT_LE(high, 0.72f) << "pose " << static_cast<int>(pose) << " t " << t << " part " << i;
                // A NaN would slip past the two limits above: std::min and std::max keep their
                // first argument when compared with NaN, leaving low at 1e9 and high at -1e9,
                // which both pass.
                for (float v : parts.Parts[i].Placement.m) ASSERT_TRUE(std::isfinite(v));
            }
        }
}

TEST(RunnerRig, StandingTheHeadIsOnTopAndTheFeetOnTheGround) {
    RunnerParts parts;
    RunnerRig::Build(Pose::Idle, 0, Red, parts);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < parts.Count; ++i) {
        float l, h;
        Extent(parts.Parts[i], l, h);
        low = std::min(low, l);
        high = std::max(high, h);
    }
    EXPECT_NEAR(low, -0.5f, 0.03f);
    EXPECT_NEAR(high, 0.5f, 0.03f);
    float headLow, headHigh;
    Extent(Head(parts), headLow, headHigh);
    // The head's own top must equal the top of the whole figure, so no raised limb or other part
    // stands above it.
    EXPECT_NEAR(headHigh, high, 1e-4f);
}

TEST(RunnerRig, RunningSwingsTheLegsInTurnAndLeansForward) {
    // A quarter and three quarters of a stride: the legs swap sides.
    float quarter = 1.0f / 2.6f / 4;
    // At 2.6 strides per unit of time a stride lasts about 0.385, so the samples fall at about
    // 0.096 and 0.288, on opposite swings. If the cadence in PoseAt changes, quarter must change
    // with it.
    RunnerRig::Joints a = RunnerRig::PoseAt(Pose::Run, quarter);
    RunnerRig::Joints b = RunnerRig::PoseAt(Pose::Run, 3 * quarter);
    EXPECT_GT(a.LeftLeg, 30);
    EXPECT_LT(a.RightLeg, -30);
    EXPECT_LT(b.LeftLeg, -30);
    EXPECT_GT(b.RightLeg, 30);
    // Arms swing against the legs on the same side.
    EXPECT_LT(a.LeftArm * a.LeftLeg, 0);
    EXPECT_GT(a.Lean, 5);
    EXPECT_GT(a.Bob, 0);

    // The lean tips the head toward +z, the way the pair runs.
    RunnerParts parts;
    RunnerRig::Build(Pose::Run, quarter, Red, parts);
    EXPECT_GT(Head(parts).Placement.Translation().z, 0.05f);
}

TEST(RunnerRig, WalkingIsCalmerThanRunning) {
    float maxWalk = 0, maxRun = 0;
    for (float t = 0; t < 1; t += 0.01f) {
        maxWalk = std::max(maxWalk, std::abs(RunnerRig::PoseAt(Pose::Walk, t).LeftLeg));
        maxRun = std::max(maxRun, std::abs(RunnerRig::PoseAt(Pose::Run, t).LeftLeg));
    }
    // The lower bound keeps a walk that does not move its legs from passing as merely calmer.
    EXPECT_GT(maxWalk, 10);
    EXPECT_LT(maxWalk, maxRun);
}

TEST(RunnerRig, ADyingRunnerFallsBackwardAndStaysDown) {
    RunnerParts parts;
    RunnerRig::Build(Pose::Die, 0, Red, parts);
    // Copied as a number because the next Build overwrites the parts that Head refers to.
    float standing = Head(parts).Placement.Translation().y;
    RunnerRig::Build(Pose::Die, 2, Red, parts);
    Vec3 lying = Head(parts).Placement.Translation();
    EXPECT_LT(lying.y, standing - 0.5f);
    EXPECT_LT(lying.z, -0.5f);  // backward: toward the camera behind the pair
    // Long after the fall the head is at the same height as at time 2, so the pose holds its end
    // and does not loop.
    RunnerRig::Build(Pose::Die, 10, Red, parts);
    EXPECT_NEAR(Head(parts).Placement.Translation().y, lying.y, 1e-5f);
}

TEST(RunnerRig, BlessingRaisesBothArmsAndAttackThrowsOne) {
    RunnerRig::Joints blessing = RunnerRig::PoseAt(Pose::Blessing, 0.3f);
    EXPECT_LT(blessing.LeftArm, -140);
    EXPECT_LT(blessing.RightArm, -140);

    // Both start at 0, so the checks below need the arm to swing to both sides of hanging straight
    // down.
    float lowest = 0, highest = 0;
    for (float t = 0; t < 0.6f; t += 0.01f) {
        RunnerRig::Joints attack = RunnerRig::PoseAt(Pose::Attack, t);
        lowest = std::min(lowest, attack.RightArm);
        highest = std::max(highest, attack.RightArm);
        EXPECT_FLOAT_EQ(attack.LeftArm, -20);
    }
    EXPECT_GT(highest, 40);   // wound back
    EXPECT_LT(lowest, -100);  // thrown forward
}

TEST(RunnerRig, BadTimesReadAsTheStartOfThePose) {
    // Unguarded, NAN or INFINITY would spread through the angles into every placement built from
    // them.
    for (float bad : {-1.0f, NAN, INFINITY}) {
        RunnerRig::Joints j = RunnerRig::PoseAt(Pose::Run, bad);
        RunnerRig::Joints start = RunnerRig::PoseAt(Pose::Run, 0);
        EXPECT_FLOAT_EQ(j.LeftLeg, start.LeftLeg);
        EXPECT_FLOAT_EQ(j.Lean, start.Lean);
    }
}

TEST(RunnerRig, TheBodyTakesTheRunnersColourTheHeadLighterTheLegsDarker) {
    RunnerParts parts;
    RunnerRig::Build(Pose::Idle, 0, Red, parts);
    bool sawBody = false, sawLegs = false;
    for (int i = 0; i < parts.Count; ++i) {
        const Color c = parts.Parts[i].Tint;
        if (c == Red) sawBody = true;
        // Against Red this means red below 0.63 and green below 0.15: a darker shade of the same
        // colour.
        if (c.r < Red.r * 0.7f && c.g < Red.g) sawLegs = true;
    }
    EXPECT_TRUE(sawBody);
    EXPECT_TRUE(sawLegs);
    const Color head = Head(parts).Tint;
    EXPECT_GT(head.g, Red.g);
    EXPECT_GT(head.r, head.g);  // still reads as red
}

}  // namespace
}  // namespace eng::sdl
