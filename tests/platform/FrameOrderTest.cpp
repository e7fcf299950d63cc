// The order of one frame, and the fixed step.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>

#include "platform/Body.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "tests/platform/EngineTestKit.h"
#include "tests/support/ParamName.h"

namespace eng {
namespace {

using test::CallLog;
using test::Frame60;
using test::Logged;
using test::Scripted;

Sequence LogAfterWait(CallLog& log, float seconds, std::string line) {
    co_await Wait(seconds);
    log.push_back(std::move(line));
}

// Every step of the frame has one thing to do in frame 2: a finger lands on a
// button, a body moves into a trigger, a component made in frame 1 starts, a
// sequence's wait runs out and an object is removed.
TEST(FrameOrder, StepsRunInTheirOrderWithinOneFrame) {
    CallLog log;  // outlives the application, whose end still writes to it
    Application app({});
    float runnerZInFixedUpdate = 0, runnerZAtEnter = 0;
    int touchesInFixedUpdate = -1;

    Collider* runner = nullptr;
    Object* doomed = nullptr;
    Scripted* a = nullptr;
    const Template late{"Late", [&](World& world) -> Object& {
                            Object& o = world.Create("Late");
                            o.Add<Scripted>(&log, "Late");
                            return o;
                        }};

    app.RegisterScene("Order", [&](World& world) {
        Object& canvas = world.Create("Canvas");
        canvas.Add<Canvas>();
        Object& buttonObject = world.Create("Button", &canvas);
        buttonObject.Add<UiRect>().Place({0.5f, 0.5f}, {0, 0}, {200, 200});
        buttonObject.Add<Button>().OnPress("Test.Press", [&] { log.push_back("UI.Press"); });

        a = &Logged(world, log, "A");

        Collider& gate = test::BoxAt(world, "Gate", {0, 0, 0});
        gate.Owner().Add<Scripted>().OnEnter = [&](Collider& other) {
            log.push_back("Gate.Enter(" + std::string(other.Owner().Name()) + ")");
        };

        runner = &test::BoxAt(world, "Runner", {0, 0, -2.6f});
        Body& body = runner->Owner().Add<Body>();
        body.SetKinematic(false);
        body.Velocity = {0, 0, 75};  // one unit per fixed step
        runner->Owner().Add<Scripted>().OnEnter = [&](Collider& other) {
            runnerZAtEnter = runner->Owner().Position().z;
            log.push_back("Runner.Enter(" + std::string(other.Owner().Name()) + ")");
        };

        doomed = &world.Create("Doomed");
        doomed->Add<Scripted>().OnDestroyed = [&] { log.push_back("Doomed.OnDestroy"); };

        a->OnFixedUpdate = [&] {
            runnerZInFixedUpdate = runner->Owner().Position().z;
            touchesInFixedUpdate = Input::TouchCount();
        };
        a->OnUpdate = [&] {
            if (Time::FrameCount() == 1) {
                World::Current().Instantiate(late, {0, 0, 0});
                a->StartSequence(LogAfterWait(log, 0.01f, "Sequence.Resume"));
            }
            if (Time::FrameCount() == 2) World::Remove(doomed);
        };
    });
    app.LoadSceneNow("Order");
    log.clear();

    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"A.FixedUpdate", "A.Update", "Late.Awake"}));

    log.clear();
    app.GetInput().FingerDown(0, {540, 960});
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"UI.Press", "A.FixedUpdate", "Gate.Enter(Runner)", "Runner.Enter(Gate)",
                            "Late.Start", "A.Update", "Late.Update", "Sequence.Resume", "Doomed.OnDestroy"}));
    // Input comes before the fixed steps; bodies move after FixedUpdate and before the triggers.
    EXPECT_EQ(touchesInFixedUpdate, 1);
    EXPECT_NEAR(runnerZInFixedUpdate, -1.6f, 1e-4);
    EXPECT_NEAR(runnerZAtEnter, -0.6f, 1e-4);
}

TEST(FrameOrder, UpdateAndFixedUpdateFollowSceneOrder) {
    CallLog log;  // outlives the application, whose end still writes to it
    Application app({});
    app.RegisterScene("S", [&](World& world) {
        Object& parent = world.Create("P");
        Logged(world, log, "C");  // created after P but before P's child: scene order is attach order
        Object& child = world.Create("Child", &parent);
        child.Add<Scripted>(&log, "Child");
        parent.Add<Scripted>(&log, "P");
    });
    app.LoadSceneNow("S");
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"C.FixedUpdate", "Child.FixedUpdate", "P.FixedUpdate", "C.Update", "Child.Update",
                            "P.Update"}));
}

struct FixedStepCase {
    float TimeScale;
    int Frames;
    int ExpectedSteps;
};
std::ostream& operator<<(std::ostream& out, const FixedStepCase& c) {
    return out << "scale " << c.TimeScale << ", " << c.Frames << " frames";
}

class FixedStepCount : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedStepCount, StepsCoverTheScaledTime) {
    const FixedStepCase c = GetParam();
    Application app({});
    int steps = 0, updates = 0;
    float fixedDelta = 0;
    app.RegisterScene("S", [&](World& world) {
        Scripted& counter = world.Create("Counter").Add<Scripted>();
        counter.OnFixedUpdate = [&] {
            ++steps;
            fixedDelta = Time::DeltaTime();
        };
        counter.OnUpdate = [&] { ++updates; };
    });
    app.LoadSceneNow("S");
    Time::SetTimeScale(c.TimeScale);
    test::RunFrames(app, c.Frames);
    EXPECT_EQ(steps, c.ExpectedSteps);
    EXPECT_EQ(updates, c.Frames);  // Update runs every frame, whatever the scale
    if (steps > 0) {
        EXPECT_FLOAT_EQ(fixedDelta, 1.0f / 75.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepCount,
                         ::testing::Values(FixedStepCase{1, 60, 75},     // 1/75 s at 60 fps
                                           FixedStepCase{1, 4, 5},       // the fifth step falls in frame 4
                                           FixedStepCase{0, 600, 0},     // standing still
                                           FixedStepCase{0.5f, 60, 37},  // half a second of game time
                                           FixedStepCase{2, 60, 150}),
                         [](const auto& info) {
                             std::ostringstream name;
                             name << info.param;
                             return swapline::testing::TestName(name.str());
                         });

TEST(FixedStep, LongStallSimulatesAtMostAQuarterSecond) {
    Application app({});
    int steps = 0;
    float updateDelta = 0;
    app.RegisterScene("S", [&](World& world) {
        Scripted& counter = world.Create("Counter").Add<Scripted>();
        counter.OnFixedUpdate = [&] { ++steps; };
        counter.OnUpdate = [&] { updateDelta = Time::DeltaTime(); };
    });
    app.LoadSceneNow("S");
    app.Frame(1.0);
    EXPECT_EQ(steps, 18);  // 0.25 s / (1/75 s)
    EXPECT_DOUBLE_EQ(Time::GameTime(), 0.25);
    // What Update sees agrees with the time that was simulated.
    EXPECT_FLOAT_EQ(updateDelta, 0.25f);
    EXPECT_DOUBLE_EQ(Time::RealTime(), 1.0);
}

TEST(FixedStep, FrameLengthsThatAreNotTimeChangeNothing) {
    Application app({});
    int steps = 0;
    app.RegisterScene(
        "S", [&](World& world) { world.Create("Counter").Add<Scripted>().OnFixedUpdate = [&] { ++steps; }; });
    app.LoadSceneNow("S");
    app.Frame(Frame60);
    const double game = Time::GameTime(), real = Time::RealTime();
    for (double bad :
         {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        app.Frame(bad);
        EXPECT_EQ(Time::GameTime(), game) << bad;
        EXPECT_EQ(Time::RealTime(), real) << bad;
    }
    EXPECT_EQ(steps, 1);
    app.Frame(Frame60);  // and time goes on normally afterwards
    EXPECT_NEAR(Time::GameTime(), game + Frame60, 1e-12);
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace eng
