// The renderer on a real GL context (Mesa's software rasteriser on the tests' own X server): what
// reaches the pixels.

#include <gtest/gtest.h>

#include <cmath>

#include "GlTestContext.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Shape.h"
#include "platform/sdl/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace eng::sdl {
namespace {

using swapline::testing::Rgb;

// Canvas units per world unit on the front face of a unit cube at the origin, seen from z = -6
// through the default 60 degree view.
const float UnitsPerMetre = 960.0f / (std::tan(30 * DegToRad) * 5.5f);

// A 540x960 frame (half the canvas): canvas point (x, y) is pixel (x / 2, y / 2).
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        SWAPLINE_REQUIRE_DISPLAY();
        std::string error;
        ASSERT_TRUE(gl_.Open(540, 960, error)) << error;
        app_ = std::make_unique<Application>(Application::Services{});
        Object& cameraObject = World().Create("Main Camera");
        cameraObject.SetLocalPosition({0, 0, -6});
        camera_ = &cameraObject.Add<Camera>();
        camera_->Background = {0.1f, 0.6f, 0.2f, 1};
        Object& lightObject = World().Create("Light");
        light_ = &lightObject.Add<Light>();
        light_->Direction = {0, 0, 1};  // straight from the camera: faces toward it are lit fully
        canvas_ = &World().Create("Canvas");
        canvas_->Add<Canvas>();
        canvas_->Add<UiRect>().Stretch().RaycastTarget = false;
    }
    eng::World& World() { return app_->GetWorld(); }
    Shape& Cube(Vec3 position, Color tint) {
        Object& o = World().Create("Cube");
        o.SetLocalPosition(position);
        Shape& shape = o.Add<Shape>();
        shape.Tint = tint;
        return shape;
    }
    Object& Element(Rect r) {
        Object& o = World().Create("Element", canvas_);
        o.Add<UiRect>().Place({0, 0}, {r.X + r.Width / 2, r.Y + r.Height / 2}, {r.Width, r.Height});
        return o;
    }
    Rgb CanvasAt(float x, float y) const { return gl_.At(static_cast<int>(x / 2), static_cast<int>(y / 2)); }

    swapline::testing::GlTestContext gl_;
    std::unique_ptr<Application> app_;
    Camera* camera_ = nullptr;
    Light* light_ = nullptr;
    Object* canvas_ = nullptr;
};

TEST_F(RendererTest, TheCameraBackgroundFillsTheCanvasAndTheBarsAreBlack) {
    std::string error;
    gl_.target = OffscreenTarget::Create(800, 960, error);  // wider than 9:16: bars left and right
    ASSERT_TRUE(gl_.target) << error;
    gl_.Draw(World());
    Rgb bar = gl_.At(10, 480), inside = gl_.At(400, 480), rightBar = gl_.At(790, 480);
    EXPECT_EQ(bar.Brightness(), 0);
    EXPECT_EQ(rightBar.Brightness(), 0);
    EXPECT_NEAR(inside.R, 26, 2);
    EXPECT_NEAR(inside.G, 153, 2);
    EXPECT_NEAR(inside.B, 51, 2);
}

TEST_F(RendererTest, AShapeShowsInItsColourLitByTheScenesLight) {
    Cube({0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
    gl_.Draw(World());
    Rgb lit = CanvasAt(540, 960);
    EXPECT_GT(lit.R, 150);
    EXPECT_LT(lit.G, 60);
    EXPECT_NEAR(CanvasAt(540, 300).G, 153, 2);  // the sky above it

    light_->Intensity = 0.3f;  // the fight dims the light
    gl_.Draw(World());
    Rgb dim = CanvasAt(540, 960);
    EXPECT_LT(dim.R, lit.R / 2);
    EXPECT_GT(dim.R, dim.G);
}

TEST_F(RendererTest, TheCameraMovesWithItsShake) {
    Cube({0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
    camera_->ShakeOffset = {1, 0, 0};  // the camera steps right: the cube moves left on screen
    gl_.Draw(World());
    EXPECT_NEAR(CanvasAt(540, 960).G, 153, 2);
    EXPECT_GT(CanvasAt(540 - UnitsPerMetre, 960).R, 150);
}

TEST_F(RendererTest, TheSymbolMarksTheFaceOfACube) {
    Shape& plain = Cube({-1, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
    Shape& marked = Cube({1, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
    marked.Symbol = ShapeSymbol::Circle;
    (void)plain;
    gl_.Draw(World());
    Rgb plainCentre = CanvasAt(540 - UnitsPerMetre, 960), markedCentre = CanvasAt(540 + UnitsPerMetre, 960);
    EXPECT_GT(plainCentre.R, 150);
    EXPECT_GT(markedCentre.G, plainCentre.G + 80);  // the light mark on the red face
    float corner = UnitsPerMetre * 0.35f;           // inside the face, outside the circle
    Rgb markedEdge = CanvasAt(540 + UnitsPerMetre + corner, 960 + corner);
    EXPECT_LT(markedEdge.G, 60);  // the face around the circle keeps its colour
}

TEST_F(RendererTest, ImagesDrawInTheirShapeAndFill) {
    Element({100, 100, 400, 400}).Add<Image>().Tint = {0.1f, 0.2f, 0.9f, 1};
    Image& heart = Element({600, 100, 400, 400}).Add<Image>();
    heart.Sprite = "Heart";
    heart.Tint = {0.9f, 0.1f, 0.3f, 1};
    Image& gauge = Element({100, 1600, 800, 100}).Add<Image>();
    gauge.Tint = {1, 1, 0, 1};
    gauge.Fill = FillMethod::Horizontal;
    gauge.SetFillAmount(0.5f);
    gl_.Draw(World());

    EXPECT_GT(CanvasAt(300, 300).B, 200);
    EXPECT_GT(CanvasAt(110, 110).B, 200);        // a plain rectangle to its corner
    EXPECT_GT(CanvasAt(800, 330).R, 200);        // the heart's middle
    EXPECT_NEAR(CanvasAt(610, 110).G, 153, 3);   // its rectangle's corner is not heart
    EXPECT_GT(CanvasAt(200, 1650).R, 200);       // the filled half of the gauge
    EXPECT_NEAR(CanvasAt(800, 1650).G, 153, 3);  // and the empty half shows the sky
}

TEST_F(RendererTest, TextsAreDrawnAndRenderedOnce) {
    Object& panel = Element({100, 800, 880, 300});
    panel.Add<Image>().Tint = {0.05f, 0.05f, 0.1f, 1};
    Text& text = Element({100, 800, 880, 300}).Add<Text>();
    text.Content = "8888";
    text.FontSize = 200;
    text.TextColor = {1, 1, 1, 1};
    gl_.Draw(World());
    int bright = 0;
    for (float x = 100; x < 980; x += 4)
        for (float y = 800; y < 1100; y += 4) bright += CanvasAt(x, y).Brightness() > 600 ? 1 : 0;
    EXPECT_GT(bright, 100);
    uint64_t renders = gl_.texts->Renders();
    gl_.Draw(World());
    gl_.Draw(World());
    EXPECT_EQ(gl_.texts->Renders(), renders);

    text.Content = "9999";
    gl_.Draw(World());
    EXPECT_EQ(gl_.texts->Renders(), renders + 1);
    // The old text goes once nothing has asked for it for a while.
    size_t live = gl_.texts->Size();
    for (int i = 0; i <= TextCache::EvictAfterFrames; ++i) gl_.texts->EndFrame();
    EXPECT_LT(gl_.texts->Size(), live);
}

TEST_F(RendererTest, AHeldButtonIsDrawnDarker) {
    Object& o = Element({300, 1400, 480, 200});
    o.Add<Image>().Tint = {0.9f, 0.6f, 0.1f, 1};
    o.Add<Button>();
    gl_.Draw(World());
    Rgb up = CanvasAt(540, 1500);
    app_->GetInput().FingerDown(0, {540, 1500});
    app_->Frame(1.0 / 60);
    gl_.Draw(World());
    Rgb down = CanvasAt(540, 1500);
    EXPECT_LT(down.Brightness(), up.Brightness() - 60);
}

// The sky's backdrop is drawn after the opaque scene: it shades from the horizon's colour up to the
// top's and stays behind whatever stands in front of it.
TEST_F(RendererTest, TheSkyShadesUpFromTheHorizonBehindTheScene) {
    camera_->SkyTop = {0.2f, 0.4f, 0.9f, 1};
    Cube({0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
    gl_.Draw(World());
    Rgb top = CanvasAt(540, 20), horizon = CanvasAt(100, 1000), cube = CanvasAt(540, 960);
    EXPECT_NEAR(top.R, 51, 3);
    EXPECT_NEAR(top.G, 102, 3);
    EXPECT_NEAR(top.B, 230, 3);
    EXPECT_NEAR(horizon.R, 26, 3);  // the camera's background, just below the horizon
    EXPECT_NEAR(horizon.G, 153, 3);
    EXPECT_NEAR(horizon.B, 51, 3);
    EXPECT_GT(cube.R, 150);
    EXPECT_LT(cube.B, 60);
}

// A screen whose own opaque background covers the canvas shows only that and what lies over it:
// the scene and the UI drawn before it are not drawn at all. A dimming layer is no such screen.
TEST_F(RendererTest, AScreenCoveringTheCanvasHidesTheSceneAndTheUiBelowIt) {
    Cube({0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
    Element({100, 100, 200, 200}).Add<Image>().Tint = {1, 1, 0, 1};
    Image& background = Element({0, 0, UiRect::CanvasWidth, UiRect::CanvasHeight}).Add<Image>();
    background.Tint = {0.1f, 0.2f, 0.4f, 1};
    Element({400, 1400, 200, 200}).Add<Image>().Tint = {1, 1, 1, 1};
    gl_.Draw(World());
    for (Rgb hidden : {CanvasAt(540, 960), CanvasAt(200, 200)}) {
        EXPECT_NEAR(hidden.R, 26, 1);
        EXPECT_NEAR(hidden.G, 51, 1);
        EXPECT_NEAR(hidden.B, 102, 1);
    }
    EXPECT_EQ(CanvasAt(500, 1500).Brightness(), 3 * 255);
    EXPECT_EQ(gl_.renderer->Stats().SceneInstances, 0u);
    EXPECT_EQ(gl_.renderer->Stats().UiQuads, 1u);
    EXPECT_EQ(gl_.renderer->Stats().DrawCalls, 1);

    background.Tint.a = 0.5f;  // now it dims what lies below
    gl_.Draw(World());
    EXPECT_GT(CanvasAt(540, 960).R, CanvasAt(540, 300).R + 40);  // the cube shows through
    EXPECT_GT(CanvasAt(200, 200).G, 130);                        // and the yellow square
    EXPECT_EQ(gl_.renderer->Stats().SceneInstances, 1u);
}

TEST_F(RendererTest, EachBucketIsOneDrawCall) {
    for (int i = 0; i < 50; ++i)
        Cube({static_cast<float>(i % 5) - 2, 0, static_cast<float>(i / 5)}, {1, 0, 0, 1});
    Shape& ball = Cube({0, 1, 0}, {0, 0, 1, 1});
    ball.Kind = ShapeKind::Sphere;
    Element({0, 0, 100, 100}).Add<Image>();
    Element({200, 0, 100, 100}).Add<Image>();
    gl_.Draw(World());
    EXPECT_EQ(gl_.renderer->Stats().SceneInstances, 51u);
    EXPECT_EQ(gl_.renderer->Stats().DrawCalls, 3);  // boxes, the sphere, one UI batch
    EXPECT_EQ(gl_.renderer->Stats().UiQuads, 2u);
}

// Boxes with symbols are a draw of their own after those without, and the sky one after the opaque
// scene; every other bucket stays one draw.
TEST_F(RendererTest, BoxesWithSymbolsAndTheSkyAreDrawsOfTheirOwn) {
    camera_->SkyTop = {0.2f, 0.4f, 0.9f, 1};
    for (int i = 0; i < 3; ++i) Cube({static_cast<float>(i) - 1, -1, 2}, {1, 0, 0, 1});
    for (int i = 0; i < 2; ++i) Cube({static_cast<float>(i), 1, 2}, {0, 0, 1, 1}).Symbol = ShapeSymbol::Cross;
    Cube({0, 0, 0}, {0, 1, 0, 0.5f}).Symbol = ShapeSymbol::Ring;  // blended, with a symbol
    for (ShapeKind kind : {ShapeKind::Sphere, ShapeKind::Cylinder, ShapeKind::Plane}) {
        Cube({2, 0, 3}, {1, 1, 0, 1}).Kind = kind;
        Cube({-2, 0, 3}, {1, 1, 0, 0.5f}).Kind = kind;
    }
    gl_.Draw(World());
    EXPECT_EQ(gl_.renderer->Stats().SceneInstances, 13u);  // the sky among them
    // Opaque: plain boxes, marked boxes, sphere, cylinder, plane, sky; blended: box, sphere,
    // cylinder, plane.
    EXPECT_EQ(gl_.renderer->Stats().DrawCalls, 10);
    EXPECT_GT(CanvasAt(540, 20).B, 200);  // the sky's top
}

}  // namespace
}  // namespace eng::sdl
