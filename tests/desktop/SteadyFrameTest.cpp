// A steady frame allocates nothing: once a scene has been drawn a few times, building its draw lists
// again makes no heap allocation. This file holds the test program's counting allocation functions.

#include <gtest/gtest.h>

#include "FakeTextSource.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Effect.h"
#include "platform/Light.h"
#include "platform/Shape.h"
#include "platform/sdl/SceneDrawList.h"
#include "platform/sdl/UiDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "tests/support/CountingAllocator.h"

namespace eng::sdl {
namespace {

TEST(SteadyFrame, BuildingTheDrawListsOfARunningSceneAllocatesNothing) {
    Application app(Application::Services{});
    World& world = app.GetWorld();
    world.Create("Main Camera").Add<Camera>();
    world.Create("Light").Add<Light>();
    for (int i = 0; i < 300; ++i) {
        Object& cube = world.Create("Cube");
        // Three lanes, x running -1, 0, 1, with each cube one unit further along z: cube 299
        // stands at x 1, z 299.
        cube.SetLocalPosition({static_cast<float>(i % 3) - 1, 0.5f, static_cast<float>(i)});
        Shape& shape = cube.Add<Shape>();
        shape.Symbol = ShapeSymbol::Ring;
        // Every fourth cube from 0 to 296, so 75 of the 300.
        shape.Tint.a = i % 4 == 0 ? 0.6f : 1;  // some blended, sorted every frame
    }
    for (int side = 0; side < 2; ++side) {
        Object& runner = world.Create("Runner");
        runner.Add<Shape>().Kind = ShapeKind::Runner;
        runner.Add<Animator>().AddPose("Run", Pose::Run).Play("Run");
    }
    for (EffectKind kind : {EffectKind::Bubble, EffectKind::Smoke, EffectKind::Warp, EffectKind::Sparkle}) {
        Effect& effect = world.Create("Effect").Add<Effect>();
        effect.Kind = kind;
        effect.Loop = true;
    }
    Object& canvas = world.Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<UiRect>().Stretch();
    for (int i = 0; i < 20; ++i) {
        Object& element = world.Create("Element", &canvas);
        // Centres step by 40 from 100 to 860 while each element is 80 wide, so neighbours overlap.
        element.Add<UiRect>().Place({0, 0}, {100.0f + i * 40, 200}, {80, 80});
        element.Add<Image>().Sprite = "Heart";
        if (i % 5 == 0) element.Add<Button>();
        // Elements 0, 3, ... 18 get a text, seven in all; 0 and 15 are buttons as well.
        if (i % 3 == 0) element.Add<Text>().Content = "Score " + std::to_string(i);
    }

    SceneDrawList scene;
    UiDrawList ui;
    testing::FakeTextSource texts;
    // A growing record of requests would itself allocate and spoil the count.
    texts.Record = false;
    // Warm-up: buffers that grow on first use reach their size here, before counting starts. The
    // app advances only in this loop; the counted one rebuilds the same world with nothing but the
    // UI time moving.
    for (int i = 0; i < 5; ++i) {
        app.Frame(1.0 / 60);
        scene.Build(world, 0.5625f);
        ui.Build(world, &texts, 1, i / 60.0);
    }
    // Without these checks an empty scene would pass too. More than 20 quads means that more than
    // the 20 images was drawn.
    ASSERT_GT(scene.InstanceCount(), 300u);
    ASSERT_GT(ui.Quads().size(), 20u);

    // Created after the warm-up and the checks above, so that only the two Build calls of the 60
    // rounds fall into the count.
    swapline::testing::AllocationCounter counter;
    for (int i = 0; i < 60; ++i) {
        scene.Build(world, 0.5625f);
        ui.Build(world, &texts, 1, i / 60.0);
    }
    EXPECT_EQ(counter.Stop(), 0u);
}

}  // namespace
}  // namespace eng::sdl
