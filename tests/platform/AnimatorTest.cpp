// The animator: named states, authored clips applied in game time, unknown states.

#include <gtest/gtest.h>

#include <string>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "tests/platform/EngineTestKit.h"

namespace eng {
namespace {

using test::Frame60;
using test::RunFrames;

// Plays named states on one object and reads the result from its transform, its image tint and the
// log. SetUp builds an object with an Image and an Animator in an empty scene and registers three
// clips and a pose. The tests start a state with Play and move game time on with RunFrames, at 60
// frames a second, so 30 frames are half a second. The expected values are interpolated between
// the keys set up here.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.RegisterScene("Empty", [](World&) {});
        app.LoadSceneNow("Empty");
        // The log tests count lines exactly, so whatever was written before this point has to go.
        Log::Clear();
        object = &World::Current().Create("Hero");
        image = &object->Add<Image>();
        animator = &object->Add<Animator>();

        AnimationClip bounce;  // up by 2 over one second, then stays
        bounce.Length = 1;
        bounce.Position = {{0, {0, 0, 0}}, {1, {0, 2, 0}}};
        animator->AddState("Bounce", bounce);

        AnimationClip spin;  // half a turn every half second, looping
        spin.Length = 0.5f;
        spin.Loop = true;
        spin.Rotation = {{0, {0, 0, 0}}, {0.5f, {0, 180, 0}}};
        animator->AddState("Spin", spin);

        AnimationClip fade;
        fade.Length = 1;
        fade.Tint = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 0, 0, 0}}};
        // The middle key makes the scale rise and fall within one clip, while the tint runs
        // straight from its first key to its last.
        fade.Scale = {{0, {1, 1, 1}}, {0.5f, {2, 2, 2}}, {1, {1, 1, 1}}};
        animator->AddState("Fade", fade);

        animator->AddPose("Run", Pose::Run);
    }
    Application app{{}};
    // These point at what SetUp created in the current scene; the fixture does not own them.
    Object* object = nullptr;
    Image* image = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ClipKeyframesAreAppliedInGameTime) {
    animator->Play("Bounce");
    // No frame has run yet: Play applies the first key by itself.
    EXPECT_EQ(object->LocalPosition(), (Vec3{0, 0, 0}));
    RunFrames(app, 30);
    EXPECT_NEAR(object->LocalPosition().y, 1, 1e-3);
    Time::SetTimeScale(0);
    RunFrames(app, 30);
    EXPECT_NEAR(object->LocalPosition().y, 1, 1e-3);  // stands still with the game
    Time::SetTimeScale(1);
    // The half second before the pause and 1.5 s now make 2 s, twice the clip's length. The height
    // stays at the last key instead of running on to 4 or starting over.
    RunFrames(app, 90);
    EXPECT_NEAR(object->LocalPosition().y, 2, 1e-5);  // a clip that does not loop holds its last key
}

TEST_F(AnimatorTest, LoopingClipWrapsAround) {
    animator->Play("Spin");
    RunFrames(app, 45);  // 0.75 s: a quarter turn into the second loop
    // 0.75 s is 0.25 s into the second round, half of the clip and so half of 180 degrees. Without
    // the loop it would hold at 180.
    EXPECT_NEAR(object->LocalEulerAngles().y, 90, 0.1);
}

TEST_F(AnimatorTest, ColourAndScaleKeysReachTheirTargets) {
    animator->Play("Fade");
    // At 0.5 s green and alpha are halfway from 1 to 0, and the scale is exactly on its middle
    // key. At 0.75 s it is halfway back from 2 to 1, which gives 1.5.
    RunFrames(app, 30);
    EXPECT_NEAR(image->Tint.g, 0.5f, 1e-3);
    EXPECT_NEAR(image->Tint.a, 0.5f, 1e-3);
    EXPECT_NEAR(object->LocalScale().x, 2, 1e-3);
    RunFrames(app, 15);
    EXPECT_NEAR(object->LocalScale().x, 1.5f, 1e-3);
}

TEST_F(AnimatorTest, PlayingAgainStartsFromTheBeginning) {
    animator->Play("Bounce");
    RunFrames(app, 30);
    // Playing the state that is already running is a restart, not a no-op: time and position go
    // back to the first key at once.
    animator->Play("Bounce");
    EXPECT_FLOAT_EQ(animator->StateTime(), 0);
    EXPECT_EQ(object->LocalPosition(), (Vec3{0, 0, 0}));
}

TEST_F(AnimatorTest, UnknownStateChangesNothingAndIsLoggedOnce) {
    animator->Play("Bounce");
    RunFrames(app, 30);
    const Vec3 position = object->LocalPosition();
    const float time = animator->StateTime();

    // Asked for twice but reported once, and the running state keeps its name, time and position.
    // The line names both the state and the object, so the faulty call can be found.
    animator->Play("Fly");
    animator->Play("Fly");
    EXPECT_EQ(animator->CurrentState(), "Bounce");
    EXPECT_FLOAT_EQ(animator->StateTime(), time);
    EXPECT_EQ(object->LocalPosition(), position);
    auto lines = Log::Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Fly"), std::string::npos);
    EXPECT_NE(lines[0].find("Hero"), std::string::npos);

    animator->Play("Swim");  // another name is reported on its own
    EXPECT_EQ(Log::Drain().size(), 1u);
    RunFrames(app, 3);
    // Still silent after the log was drained and another unknown name came in between: the names
    // already reported are all remembered, not just the latest.
    animator->Play("Fly");
    EXPECT_TRUE(Log::Drain().empty());
}

TEST_F(AnimatorTest, PosesAreStatesToo) {
    animator->Play("Run");
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_EQ(animator->CurrentPose(), Pose::Run);
    animator->Play("Bounce");
    // Starting a clip clears the pose, so the pose of an earlier state does not linger.
    EXPECT_EQ(animator->CurrentPose(), Pose::None);
}

TEST_F(AnimatorTest, DefaultStatePlaysWhenTheObjectWakes) {
    const Template runner{"Runner", [](World& world) -> Object& {
                              Object& o = world.Create("Runner");
                              Animator& a = o.Add<Animator>();
                              a.AddPose("Idle", Pose::Idle).AddPose("Run", Pose::Run);
                              a.DefaultState = "Idle";
                              return o;
                          }};
    // No Play and no frame follows: the default state is already current when Instantiate returns.
    // The template can set DefaultState after adding its states because the animator reads it only
    // on waking.
    Object& copy = World::Current().Instantiate(runner, {0, 0, 0});
    EXPECT_EQ(copy.Get<Animator>()->CurrentState(), "Idle");
}

}  // namespace
}  // namespace eng
