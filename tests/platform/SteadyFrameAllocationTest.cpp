// Once a scene is going, a frame makes no heap allocations: repeating timers,
// triggers carried along the track, touches on buttons and on the play area.
//
// This file holds the test program's counting allocation functions.

#include <gtest/gtest.h>

#include <vector>

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/BlockPool.h"
#include "platform/Body.h"
#include "platform/Camera.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "tests/platform/EngineTestKit.h"
#include "tests/support/CountingAllocator.h"

namespace eng {
namespace {

using swapline::testing::AllocationCounter;
using test::Frame60;
using test::Scripted;

TEST(AllocationCounter, SeesAnAllocation) {
    AllocationCounter counter;
    std::vector<int> grown;
    for (int i = 0; i < 3; ++i) grown.push_back(i);  // capacities 1, 2, 4
    const size_t counted = counter.Stop();
    EXPECT_EQ(counted, 3u);
    EXPECT_EQ(grown.size(), 3u);
}

// A timer that starts a fresh copy of itself every tenth of a second, and a
// sequence that wakes every frame.
class Ticker : public Component {
    ENG_COMPONENT(Ticker)
public:
    int Ticks = 0;
    int Frames = 0;
    void Start() override {
        StartSequence(Repeat(0.1f));
        StartSequence(EveryFrame());
    }
    Sequence Repeat(float period) {
        co_await Wait(period);
        ++Ticks;
        StartSequence(Repeat(period));
    }
    Sequence EveryFrame() {
        for (;;) {
            ++Frames;
            co_await NextFrame();
        }
    }
};

struct SteadyScene {
    int Enters = 0, Exits = 0, Presses = 0, Clicks = 0;
    Ticker* ticker = nullptr;
    AudioClip music{"Music", 1000, std::vector<float>(700)};

    void Build(World& world) {
        world.Create("Camera").Add<Camera>();

        Object& canvas = world.Create("Canvas");
        canvas.Add<Canvas>();
        Object& speed = world.Create("Speed", &canvas);
        speed.Add<UiRect>().Place({0.5f, 1}, {0, -200}, {300, 200});
        speed.Add<Button>().OnPress("Test.Press", [this] { ++Presses; }).OnClick("Test.Click", [this] {
            ++Clicks;
        });
        world.Create("Backdrop", &canvas).Add<UiRect>().Stretch().RaycastTarget = false;

        // The track carries rows of trigger cubes towards the player and starts over.
        Object& track = world.Create("Track");
        track.Add<Scripted>().OnUpdate = [&track] {
            Vec3 p = track.Position() - Vec3{0, 0, 20 * Time::DeltaTime()};
            if (p.z < -40) p.z += 40;
            track.SetPosition(p);
        };
        for (int i = 0; i < 60; ++i) {
            Collider& cube = test::BoxAt(world, "Cube", {static_cast<float>(i % 3 - 1), 0, 2.0f + 0.6f * i},
                                         {0.8f, 1, 0.8f}, true, &track);
            cube.Owner().Add<Scripted>();
        }

        Object& player = world.Create("Player");
        player.Add<Body>();
        Collider& body = player.Add<Collider>();
        body.IsTrigger = false;
        Scripted& listener = player.Add<Scripted>();
        listener.OnEnter = [this](Collider&) { ++Enters; };
        listener.OnExit = [this](Collider&) { ++Exits; };
        AnimationClip bob;
        bob.Length = 0.5f;
        bob.Loop = true;
        bob.Scale = {{0, {1, 1, 1}}, {0.25f, {1, 1.2f, 1}}, {0.5f, {1, 1, 1}}};
        Animator& animator = player.Add<Animator>();
        animator.AddState("Bob", bob);
        animator.DefaultState = "Bob";
        AudioSource& source = player.Add<AudioSource>();
        source.Clip = &music;
        source.Loop = true;

        ticker = &world.Create("Timer").Add<Ticker>();
    }
};

// One frame of a thirty-frame cycle of touches: a finger presses and lifts the
// button, another taps the play area.
void Touch(InputState& input, uint64_t frame) {
    switch (frame % 30) {
        case 0:
            input.FingerDown(1, {540, 1720});
            break;
        case 5:
            input.FingerMove(1, {560, 1730});
            break;
        case 12:
            input.FingerUp(1);
            break;
        case 15:
            input.FingerDown(2, {300, 600});
            break;
        case 20:
            input.FingerMove(2, {320, 640});
            break;
        case 25:
            input.FingerUp(2);
            break;
        default:
            break;
    }
}

TEST(SteadyFrame, MakesNoHeapAllocationsAfterWarmUp) {
    // The timer's restarts take their frames from the pool.
    if (!BlockPool::Pooling) GTEST_SKIP() << "memory is not pooled under AddressSanitizer";
    SteadyScene scene;
    Application app({});
    app.RegisterScene("Steady", [&](World& world) { scene.Build(world); });
    app.LoadSceneNow("Steady");
    World::Current().Find("Player")->Get<AudioSource>()->Play();

    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Touch(app.GetInput(), Time::FrameCount());
            app.Frame(Frame60);
        }
    };
    run(240);  // two laps of the track: every buffer has seen its largest load
    const int entersBefore = scene.Enters, ticksBefore = scene.ticker->Ticks, clicksBefore = scene.Clicks;

    AllocationCounter counter;
    run(600);
    const size_t allocations = counter.Stop();

    EXPECT_EQ(allocations, 0u);
    // The measured frames did the work they were meant to.
    EXPECT_GT(scene.Enters - entersBefore, 50);
    EXPECT_EQ(scene.ticker->Ticks - ticksBefore, 100);
    EXPECT_EQ(scene.Clicks - clicksBefore, 20);
    EXPECT_GT(scene.Exits, 0);
}

// Things made and removed at a steady rate, as groups of cubes laid ahead and taken away and effects
// that end by themselves: after the first round, their objects, components, child lists, animation
// clips and timed waits run on memory given back by the rounds before.
TEST(SteadyFrame, ObjectsMadeAndRemovedAtASteadyRateStopAllocating) {
    if (!BlockPool::Pooling) GTEST_SKIP() << "memory is not pooled under AddressSanitizer";
    Application app({});
    app.RegisterScene("Churn", [](World&) {});
    app.LoadSceneNow("Churn");
    const Template group{"Group", [](World& world) -> Object& {
                             Object& root = world.Create("Group of cubes laid ahead");  // a long name
                             for (int i = 0; i < 12; ++i) {
                                 Collider& cube = test::BoxAt(world, "Cube", {0, 0, static_cast<float>(i)},
                                                              {0.8f, 1, 0.8f}, true, &root);
                                 cube.Owner().Add<Scripted>();
                             }
                             AnimationClip pop;
                             pop.Scale = {{0, {0, 0, 0}}, {0.2f, {1.2f, 1.2f, 1.2f}}, {0.4f, {1, 1, 1}}};
                             root.Add<Animator>().AddState("Pop", std::move(pop));
                             root.Get<Animator>()->DefaultState = "Pop";
                             return root;
                         }};
    int made = 0;
    auto churn = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            if (i % 10 == 0) {
                World::Remove(&World::Current().Instantiate(group, {0, 0, 0}), 0.5f);
                ++made;
            }
            app.Frame(Frame60);
        }
    };
    churn(120);
    AllocationCounter counter;
    churn(600);
    EXPECT_EQ(counter.Stop(), 0u);
    EXPECT_EQ(made, 72);
    EXPECT_LT(World::Current().LiveObjectCount(), 100u) << "the removals kept up";
}

}  // namespace
}  // namespace eng
