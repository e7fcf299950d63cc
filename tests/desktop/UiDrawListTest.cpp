#include <gtest/gtest.h>

#include <cmath>

#include "FakeTextSource.h"
#include "platform/Application.h"
#include "platform/sdl/UiDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRect.h"

namespace eng::sdl {
namespace {

constexpr Color Orange{1, 0.5f, 0, 1};

class UiDrawListTest : public ::testing::Test {
protected:
    UiDrawListTest() : app_(Application::Services{}) { canvas_ = &MakeCanvas("Canvas", 0); }

    Object& MakeCanvas(std::string_view name, int sortOrder) {
        Object& o = app_.GetWorld().Create(name);
        o.Add<Canvas>().SortOrder = sortOrder;
        o.Add<UiRect>().Stretch().RaycastTarget = false;
        return o;
    }
    // An element at a canvas rectangle (top left x, y; width, height).
    Object& Element(std::string_view name, Rect r, Object* parent = nullptr) {
        Object& o = app_.GetWorld().Create(name, parent ? parent : canvas_);
        o.Add<UiRect>().Place({0, 0}, {r.X + r.Width / 2, r.Y + r.Height / 2}, {r.Width, r.Height});
        return o;
    }
    Image& Panel(std::string_view name, Rect r, Color tint, Object* parent = nullptr) {
        Image& image = Element(name, r, parent).Add<Image>();
        image.Tint = tint;
        return image;
    }
    Text& Label(std::string_view name, Rect r, std::string content, Object* parent = nullptr) {
        Text& text = Element(name, r, parent).Add<Text>();
        text.Content = std::move(content);
        text.FontSize = 40;
        return text;
    }
    void Build(float pixelScale = 1, double seconds = 0) {
        list_.Build(app_.GetWorld(), &texts_, pixelScale, seconds);
    }
    const std::vector<UiQuad>& Quads() const { return list_.Quads(); }

    Application app_;
    Object* canvas_ = nullptr;
    testing::FakeTextSource texts_;
    UiDrawList list_;
};

TEST_F(UiDrawListTest, AnImageIsAQuadOverItsRectangleInItsShapeAndTint) {
    Panel("Heart", {100, 200, 300, 400}, Orange).Sprite = "HeartIcon";
    Build();
    ASSERT_EQ(Quads().size(), 1u);
    const UiQuad& q = Quads()[0];
    EXPECT_FLOAT_EQ(q.Origin.x, 100);
    EXPECT_FLOAT_EQ(q.Origin.y, 200);
    EXPECT_FLOAT_EQ(q.AxisX.x, 300);
    EXPECT_FLOAT_EQ(q.AxisY.y, 400);
    EXPECT_EQ(q.Tint, Orange);
    EXPECT_EQ(q.Shape, static_cast<float>(UiShape::Heart));
    ASSERT_EQ(list_.Batches().size(), 1u);
    EXPECT_EQ(list_.Batches()[0].Texture, 0u);
}

TEST_F(UiDrawListTest, TheFillAmountCutsTheImageAndAnEmptyGaugeDrawsNothing) {
    Image& gauge = Panel("Gauge", {0, 0, 500, 50}, Orange);
    gauge.Fill = FillMethod::Horizontal;
    gauge.SetFillAmount(0.3f);
    Image& plain = Panel("Plain", {0, 100, 500, 50}, Orange);
    plain.SetFillAmount(0.0f);  // no fill method: the amount does not matter
    Build();
    ASSERT_EQ(Quads().size(), 2u);
    EXPECT_EQ(Quads()[0].Fill, static_cast<float>(FillMethod::Horizontal));
    EXPECT_FLOAT_EQ(Quads()[0].FillAmount, 0.3f);
    EXPECT_FLOAT_EQ(Quads()[1].FillAmount, 1);

    gauge.SetFillAmount(0);
    Build();
    EXPECT_EQ(Quads().size(), 1u);
}

TEST_F(UiDrawListTest, CanvasesDrawBySortOrderAndASwitchedOffCanvasDrawsNothing) {
    Object& top = MakeCanvas("Overlay", 5);
    Panel("Below", {0, 0, 10, 10}, {1, 0, 0, 1});
    Panel("Above", {0, 0, 10, 10}, {0, 0, 1, 1}, &top);
    Panel("Hidden", {0, 0, 10, 10}, {0, 1, 0, 1}).Owner().SetActive(false);
    Build();
    ASSERT_EQ(Quads().size(), 2u);
    EXPECT_EQ(Quads()[0].Tint.r, 1);
    EXPECT_EQ(Quads()[1].Tint.b, 1);

    top.Get<Canvas>()->DrawEnabled = false;
    Build();
    ASSERT_EQ(Quads().size(), 1u);
    EXPECT_EQ(Quads()[0].Tint.r, 1);
}

TEST_F(UiDrawListTest, TextsAreAlignedInTheirRectangleAndCentredVertically) {
    struct Case {
        TextAlign Align;
        float ExpectedX;
    };
    // "1234" at 40 units: the fake texture is 80 wide and 40 tall.
    for (Case c : {Case{TextAlign::Left, 100}, Case{TextAlign::Center, 100 + (400 - 80) / 2.0f},
                   Case{TextAlign::Right, 100 + 400 - 80}}) {
        Text& text = Label("Score", {100, 300, 400, 100}, "1234");
        text.Align = c.Align;
        text.TextColor = {0.1f, 0.1f, 0.1f, 1};  // dark: no shadow
        Build();
        ASSERT_EQ(Quads().size(), 1u);
        EXPECT_FLOAT_EQ(Quads()[0].Origin.x, c.ExpectedX);
        EXPECT_FLOAT_EQ(Quads()[0].Origin.y, 300 + 30);
        EXPECT_FLOAT_EQ(Quads()[0].AxisX.x, 80);
        World::Remove(&text.Owner());
        app_.Frame(0);
    }
}

TEST_F(UiDrawListTest, TextsRenderAtTheScreensPixelSizeAndKeepTheirCanvasSize) {
    Label("Score", {0, 0, 400, 100}, "12").FontSize = 64;
    Build(0.5f);  // a 540x960 window
    ASSERT_FALSE(texts_.Requests.empty());
    EXPECT_EQ(texts_.Requests.back().PixelSize, 32);
    // The fake texture is 32 pixels tall: 64 canvas units at this scale.
    EXPECT_FLOAT_EQ(Quads().back().AxisY.y, 64);
}

TEST_F(UiDrawListTest, LightTextGetsAShadowAndOnlyTextsWithWordsWrap) {
    Text& title = Label("Title", {0, 0, 600, 100}, "Best score");
    title.TextColor = {1, 1, 1, 1};
    Label("Number", {0, 200, 50, 100}, "123456789").TextColor = {1, 1, 1, 1};
    Build();
    ASSERT_EQ(Quads().size(), 4u);  // a shadow under each
    EXPECT_EQ(Quads()[0].Tint.r, 0);
    EXPECT_LT(Quads()[0].Tint.a, 1);
    EXPECT_GT(Quads()[0].Origin.y, Quads()[1].Origin.y);  // the shadow falls below
    EXPECT_EQ(Quads()[0].Tint.r, 0);
    EXPECT_EQ(list_.Batches().size(), 2u);  // shadow and text share their texture
    ASSERT_EQ(texts_.Requests.size(), 2u);
    EXPECT_EQ(texts_.Requests[0].WrapWidth, 600);
    EXPECT_EQ(texts_.Requests[1].WrapWidth, 0);  // a number overflows rather than breaking apart
}

TEST_F(UiDrawListTest, PlainQuadsShareOneBatchUntilATextComes) {
    Panel("A", {0, 0, 10, 10}, Orange);
    Panel("B", {0, 20, 10, 10}, Orange);
    Label("T", {0, 40, 100, 50}, "x").TextColor = {0, 0, 0, 1};
    Panel("C", {0, 60, 10, 10}, Orange);
    Build();
    ASSERT_EQ(list_.Batches().size(), 3u);
    EXPECT_EQ(list_.Batches()[0].Count, 2u);
    EXPECT_NE(list_.Batches()[1].Texture, 0u);
    EXPECT_EQ(list_.Batches()[2].Count, 1u);
}

// A text scaled to nothing (a label hidden between its pops) draws nothing and leaves the quads
// around it in one batch; scaled back it draws again.
TEST_F(UiDrawListTest, AnElementScaledToNothingDrawsNothingAndBreaksNoBatch) {
    Panel("A", {0, 0, 10, 10}, Orange);
    Text& label = Label("T", {0, 40, 100, 50}, "+1");
    Panel("C", {0, 60, 10, 10}, Orange);
    for (Vec3 nothing : {Vec3{0, 0, 1}, Vec3{1, 0, 1}, Vec3{0, 1, 1}}) {
        label.Owner().SetLocalScale(nothing);
        Build();
        ASSERT_EQ(list_.Batches().size(), 1u) << nothing.x << " " << nothing.y;
        EXPECT_EQ(Quads().size(), 2u);
    }
    label.Owner().SetLocalScale({1, 1, 1});
    Build();
    EXPECT_EQ(list_.Batches().size(), 3u);
}

// The shapes few frames show are drawn in batches of their own, marked, so that the shader looks
// for them only there; the common shapes around them share one batch as before.
TEST_F(UiDrawListTest, RareShapesGetBatchesOfTheirOwn) {
    Panel("A", {0, 0, 10, 10}, Orange).Sprite = "Heart";
    Panel("B", {0, 20, 10, 10}, Orange).Sprite = "Button";
    Build();
    ASSERT_EQ(list_.Batches().size(), 1u);
    EXPECT_FALSE(list_.Batches()[0].RareShapes);
    Panel("Hand", {0, 40, 10, 10}, Orange).Sprite = "hand";
    Panel("Frame", {0, 60, 10, 10}, Orange).Sprite = "Edge Frame";
    Panel("C", {0, 80, 10, 10}, Orange);
    Build();
    ASSERT_EQ(list_.Batches().size(), 3u);
    EXPECT_FALSE(list_.Batches()[0].RareShapes);
    EXPECT_TRUE(list_.Batches()[1].RareShapes);
    EXPECT_EQ(list_.Batches()[1].Count, 2u);
    EXPECT_FALSE(list_.Batches()[2].RareShapes);
}

// Each batch says the highest shape it holds and whether a fill cuts one of its quads: the renderer
// picks the shader's build by that, so a batch must never hold more than it says.
TEST_F(UiDrawListTest, EachBatchKnowsItsHighestShapeAndWhetherItFills) {
    Panel("Plain", {0, 0, 10, 10}, Orange);
    Panel("Button", {0, 20, 10, 10}, Orange).Sprite = "Button";
    Label("T", {0, 40, 100, 50}, "x").TextColor = {0, 0, 0, 1};
    Panel("Heart", {0, 60, 10, 10}, Orange).Sprite = "Heart";
    Panel("Plain again", {0, 80, 10, 10}, Orange);
    Label("U", {0, 100, 100, 50}, "y").TextColor = {0, 0, 0, 1};
    Image& gauge = Panel("Gauge", {0, 120, 100, 10}, Orange);
    gauge.Fill = FillMethod::Horizontal;
    gauge.SetFillAmount(0.5f);
    Build();
    struct Expected {
        UiShape MaxShape;
        bool Fills;
    };
    const Expected expected[] = {{UiShape::RoundedRect, false},
                                 {UiShape::Rect, false},
                                 {UiShape::Heart, false},
                                 {UiShape::Rect, false},
                                 {UiShape::Rect, true}};
    ASSERT_EQ(list_.Batches().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(list_.Batches()[i].MaxShape, expected[i].MaxShape) << "batch " << i;
        EXPECT_EQ(list_.Batches()[i].Fills, expected[i].Fills) << "batch " << i;
    }
}

// A screen's own opaque background over the whole canvas hides everything drawn before it; the
// last such quad is the one that counts, and anything that lets the layers below show is none.
TEST_F(UiDrawListTest, AnOpaqueFlatRectangleOverTheWholeCanvasCoversWhatCameBefore) {
    const Rect whole{0, 0, UiRect::CanvasWidth, UiRect::CanvasHeight};
    Panel("Below", {0, 0, 10, 10}, Orange);
    Image& first = Panel("First background", whole, {0.1f, 0.1f, 0.2f, 1});
    Panel("Between", {0, 20, 10, 10}, Orange);
    Image& second = Panel("Second background", {-10, -10, whole.Width + 20, whole.Height + 20}, Orange);
    Panel("Above", {0, 40, 10, 10}, Orange);
    Build();
    EXPECT_EQ(list_.Cover(), 3u);
    second.Owner().SetActive(false);
    Build();
    EXPECT_EQ(list_.Cover(), 1u);

    struct Case {
        const char* Name;
        void (*Change)(Image&);
    };
    const Case notCovering[] = {
        {"translucent", [](Image& i) { i.Tint.a = 0.62f; }},
        {"rounded", [](Image& i) { i.Sprite = "Panel"; }},
        {"cut by a fill", [](Image& i) { i.Fill = FillMethod::Vertical; }},
        {"short of the bottom", [](Image& i) { i.Owner().Get<UiRect>()->SizeDelta.y -= 4; }},
        {"turned",
         [](Image& i) {
             i.Owner().SetLocalEulerAngles({0, 0, 1});
         }},
        {"scaled down",
         [](Image& i) {
             i.Owner().SetLocalScale({0.9f, 0.9f, 1});
         }},
    };
    for (const Case& c : notCovering) {
        Image& background = Panel(c.Name, whole, {0.1f, 0.1f, 0.2f, 1});
        first.Owner().SetActive(false);
        c.Change(background);
        Build();
        EXPECT_EQ(list_.Cover(), UiDrawList::NoCover) << c.Name;
        World::Remove(&background.Owner());
        app_.Frame(0);
    }
}

TEST_F(UiDrawListTest, AHeldButtonLooksPressedAndADisabledOneGreyed) {
    Image& image = Panel("Speed", {400, 1500, 200, 200}, Orange);
    Button& button = image.Owner().Add<Button>();
    Text& label = Label("SpeedLabel", {400, 1500, 200, 200}, "GO", &image.Owner());
    label.TextColor = {0.2f, 0.2f, 0.8f, 1};

    app_.GetInput().FingerDown(0, {500, 1600});
    app_.Frame(1.0 / 60);
    ASSERT_TRUE(button.IsHeld());
    Build();
    ASSERT_EQ(Quads().size(), 2u);
    EXPECT_EQ(Quads()[0].Tint, UiDrawList::PressedLook(Orange));
    EXPECT_LT(Quads()[0].Tint.r, Orange.r);
    EXPECT_FLOAT_EQ(Quads()[0].AxisX.x, 200 * UiDrawList::PressedScale);
    EXPECT_FLOAT_EQ(Quads()[0].Origin.x + Quads()[0].AxisX.x / 2, 500);  // shrinks about its centre
    EXPECT_LT(Quads()[1].Tint.b, 0.8f);                                  // the label goes with it

    app_.GetInput().FingerUp(0);
    app_.Frame(1.0 / 60);
    button.Interactable = false;
    Build();
    EXPECT_EQ(Quads()[0].Tint, UiDrawList::DisabledLook(Orange));
    EXPECT_LT(Quads()[0].Tint.a, 0.7f);
    EXPECT_FLOAT_EQ(Quads()[0].AxisX.x, 200);
    // Greyed: the colour's channels move toward each other.
    EXPECT_LT(Quads()[0].Tint.r - Quads()[0].Tint.b, Orange.r - Orange.b);
}

TEST_F(UiDrawListTest, ScaleAndRotationTurnTheDrawingAboutThePivot) {
    Image& star = Panel("Star", {100, 100, 200, 100}, Orange);
    star.Owner().SetLocalScale({2, 2, 1});
    Build();
    EXPECT_FLOAT_EQ(Quads()[0].Origin.x, 0);  // centre 200,150 stays; the size doubles
    EXPECT_FLOAT_EQ(Quads()[0].Origin.y, 50);
    EXPECT_FLOAT_EQ(Quads()[0].AxisX.x, 400);

    star.Owner().SetLocalScale({1, 1, 1});
    star.Owner().SetLocalEulerAngles({0, 0, 90});
    Build();
    // Counter-clockwise on screen: the quad's x axis now points up the screen.
    EXPECT_NEAR(Quads()[0].AxisX.x, 0, 1e-3f);
    EXPECT_NEAR(Quads()[0].AxisX.y, -200, 1e-3f);
    Vec2 centre = Quads()[0].Origin + Quads()[0].AxisX * 0.5f + Quads()[0].AxisY * 0.5f;
    EXPECT_NEAR(centre.x, 200, 1e-3f);
    EXPECT_NEAR(centre.y, 150, 1e-3f);
}

// A turn set in steps glides in the drawing over SmoothTurnSeconds of real time, from what was drawn
// to the new angle; the object keeps the angle it was given.
TEST_F(UiDrawListTest, ASmoothTurnGlidesBetweenItsStepsInTheDrawingOnly) {
    Image& wheel = Panel("Wheel", {100, 100, 200, 200}, Orange);
    wheel.Owner().Get<UiRect>()->SmoothTurnSeconds = 0.1f;
    auto drawnDegrees = [&] {
        const UiQuad& q = Quads()[0];
        return -std::atan2(q.AxisX.y, q.AxisX.x) / DegToRad;  // canvas y points down
    };
    Build(1, 1.0);
    EXPECT_NEAR(drawnDegrees(), 0, 1e-3);
    wheel.Owner().SetLocalEulerAngles({0, 0, 30});
    Build(1, 2.0);
    EXPECT_NEAR(drawnDegrees(), 0, 1e-3) << "the glide starts where the drawing stood";
    Build(1, 2.05);
    EXPECT_NEAR(drawnDegrees(), 15, 1e-2);
    // A step in the middle of a glide goes on from where the drawing is.
    wheel.Owner().SetLocalEulerAngles({0, 0, 40});
    Build(1, 2.05);
    EXPECT_NEAR(drawnDegrees(), 15, 1e-2);
    Build(1, 2.1);
    EXPECT_NEAR(drawnDegrees(), 27.5f, 1e-2);
    Build(1, 2.5);
    EXPECT_NEAR(drawnDegrees(), 40, 1e-3);
    EXPECT_EQ(wheel.Owner().LocalEulerAngles().z, 40);
    // Without a smooth turn every step is drawn as it is set.
    wheel.Owner().Get<UiRect>()->SmoothTurnSeconds = 0;
    wheel.Owner().SetLocalEulerAngles({0, 0, 70});
    Build(1, 2.5);
    EXPECT_NEAR(drawnDegrees(), 70, 1e-3);
}

TEST_F(UiDrawListTest, AChildTurnsWithItsParent) {
    Image& wheel = Panel("Wheel", {0, 0, 200, 200}, Orange);
    Panel("Slice", {150, 90, 50, 20}, Orange, &wheel.Owner());
    wheel.Owner().SetLocalEulerAngles({0, 0, 180});
    Build();
    ASSERT_EQ(Quads().size(), 2u);
    Vec2 centre = Quads()[1].Origin + Quads()[1].AxisX * 0.5f + Quads()[1].AxisY * 0.5f;
    EXPECT_NEAR(centre.x, 25, 1e-3f);  // from the right side of the wheel to the left
    EXPECT_NEAR(centre.y, 100, 1e-3f);
}

TEST_F(UiDrawListTest, AnInputFieldShowsItsPlaceholderDimmedAndACaretWhileFocused) {
    Object& o = Element("CodeInput", {100, 800, 800, 120});
    o.Add<Image>().Tint = {1, 1, 1, 1};
    InputField& field = o.Add<InputField>();
    field.Placeholder = "Enter a code";
    Build(1, 0.1);
    ASSERT_EQ(Quads().size(), 2u);
    EXPECT_EQ(texts_.Requests.back().Content, "Enter a code");
    float placeholderInk = Quads()[1].Tint.r;

    field.SetTextWithoutNotify("12345");
    field.Focused = true;
    Build(1, 0.1);  // the caret is on in the first half second
    ASSERT_EQ(Quads().size(), 3u);
    EXPECT_EQ(texts_.Requests.back().Content, "12345");
    EXPECT_LT(Quads()[1].Tint.r, placeholderInk);
    EXPECT_GE(Quads()[2].Origin.x, Quads()[1].Origin.x + Quads()[1].AxisX.x);  // after the text
    Build(1, 0.6);                                                             // and off in the next
    EXPECT_EQ(Quads().size(), 2u);
}

TEST_F(UiDrawListTest, NoTextSourceMeansNoTextsButEverythingElse) {
    Panel("P", {0, 0, 10, 10}, Orange);
    Label("T", {0, 0, 100, 100}, "hello");
    list_.Build(app_.GetWorld(), nullptr, 1, 0);
    EXPECT_EQ(Quads().size(), 1u);
    list_.Build(app_.GetWorld(), &texts_, 0, 0);  // no viewport: nothing at all
    EXPECT_TRUE(Quads().empty());
}

}  // namespace
}  // namespace eng::sdl
