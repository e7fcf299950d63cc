// The walk of an orange runner: a fixed step at a time, it reaches the target's x and z in exactly
// the time it was given (a whole number of steps of 1/75 s), its height unchanged, and a stop holds
// it and turns it to face an end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/OrangeWalk.h"
#include "save/PrefsStore.h"

namespace swapline {
namespace {

// Each test drives the walk by hand: SetUp loads a scene holding one runner at (1.5, 0.25, 3),
// MovementSetting gives a target and a time, and Steps calls FixedUpdate directly, so the step
// count is exact. Positions and angles are then read from the runner itself. Tests that loop over
// cases call SetUp again, which points runner and walk at newly created objects.
class OrangeWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.RegisterScene("Walk", [this](eng::World& world) {
            runner = &world.Create("Orange Runner");
            runner->SetPosition({1.5f, 0.25f, 3});
            walk = &runner->Add<OrangeWalk>();
        });
        app.LoadSceneNow("Walk");
        app.Frame(0);  // the walk starts
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) walk->FixedUpdate();
    }

    // Declaration order matters: binding takes the pointer from store, and members are destroyed
    // in reverse, so app goes first and store last.
    std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
    PrefsStore::Binding binding{store.get()};
    eng::Application app{eng::Application::Services{}};
    eng::Object* runner = nullptr;
    OrangeWalk* walk = nullptr;
};

TEST_F(OrangeWalkTest, ReachesTheTargetInExactlyTheGivenTimeAtItsOwnHeight) {
    struct Case {
        float Seconds;
        eng::Vec3 Target;
    };
    for (const Case& c : {Case{8, {0, 9, 40}}, Case{1, {-1.5f, 0, 2}}, Case{0.2f, {1.5f, 0, -10}}}) {
        SetUp();
        walk->MovementSetting(c.Target, c.Seconds);
        // Rounding keeps a product such as 0.2f * 75 from being truncated to 14 instead of 15.
        const int steps = static_cast<int>(std::lround(c.Seconds * 75));
        Steps(steps / 2);
        // An odd count has no middle step: 75 splits into 37 and 38. Only the 8 s case is checked
        // here, with 300 of 600 steps putting z at 21.5.
        if (steps % 2 == 0) {
            EXPECT_NEAR(runner->Position().x, (1.5f + c.Target.x) / 2, 1e-3f) << c.Seconds << " s: half way";
            EXPECT_NEAR(runner->Position().z, (3 + c.Target.z) / 2, 1e-3f) << c.Seconds << " s: half way";
        }
        Steps(steps - steps / 2);
        EXPECT_NEAR(runner->Position().x, c.Target.x, 1e-3f) << c.Seconds << " s";
        EXPECT_NEAR(runner->Position().z, c.Target.z, 1e-3f) << c.Seconds << " s";
        EXPECT_FLOAT_EQ(runner->Position().y, 0.25f) << "the target's height is not walked to";
    }
}

TEST_F(OrangeWalkTest, ATimeThatIsNotPositiveStandsStill) {
    // NaN compares false with everything, so a plain "seconds <= 0" test would not catch it.
    for (float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SetUp();
        // A valid walk is under way first, so the bad time must halt it, not merely fail to start
        // one.
        walk->MovementSetting({1.5f, 0, 10}, 1);
        Steps(10);
        const eng::Vec3 before = runner->Position();
        walk->MovementSetting({-1.5f, 0, 50}, seconds);
        Steps(75);
        EXPECT_EQ(runner->Position(), before) << seconds;
    }
}

TEST_F(OrangeWalkTest, AStopHoldsTheRunnerWhereItIsAndTurnsIt) {
    walk->MovementSetting({0, 0, 40}, 8);
    Steps(100);
    const eng::Vec3 before = runner->Position();
    walk->ResetValues(180);
    Steps(75);
    EXPECT_EQ(runner->Position(), before);
    EXPECT_NEAR(runner->LocalEulerAngles().y, 180, 0.01f);
    // The angle is absolute: were it added to the current one, the runner would still face 180.
    walk->ResetValues(0);
    EXPECT_NEAR(runner->LocalEulerAngles().y, 0, 0.01f);
}

}  // namespace
}  // namespace swapline
