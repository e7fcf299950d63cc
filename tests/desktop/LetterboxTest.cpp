/*
 * Checks how Letterbox fits the 9:16 canvas into windows of other shapes and converts points
 * between window pixels and the canvas's 1080x1920 units. Most cases use a 1000x960 window, where
 * one pixel is two units and the canvas starts at x 230.
 */
#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

namespace eng::sdl {
namespace {

struct FitCase {
    int Width, Height;
    PixelRect Expected;
};

// For 1920x1080 the width is 1080 * 9 / 16 = 607.5, rounded to 608, which leaves (1920 - 608) / 2
// = 656 on each side.
TEST(Letterbox, FitsTheCanvasCentredWithBarsOnTheLongSides) {
    const FitCase cases[] = {
        {540, 960, {0, 0, 540, 960}},       // exactly 9:16
        {1080, 1920, {0, 0, 1080, 1920}},   // the reference itself
        {1000, 960, {230, 0, 540, 960}},    // too wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // too tall: bars above and below
        {1920, 1080, {656, 0, 608, 1080}},  // a landscape monitor
        {91, 160, {0, 0, 90, 160}},         // rounding never spills past the window
    };
    for (const FitCase& c : cases) {
        Letterbox box(c.Width, c.Height);
        EXPECT_EQ(box.Viewport(), c.Expected) << c.Width << "x" << c.Height;
        PixelRect v = box.Viewport();
        EXPECT_LE(v.X + v.Width, c.Width);
        EXPECT_LE(v.Y + v.Height, c.Height);
    }
}

TEST(Letterbox, MapsWindowPointsToCanvasUnitsAndBack) {
    Letterbox box(1000, 960);  // canvas at x 230..770
    Vec2 topLeft = box.ToCanvas({230, 0});
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 0);
    Vec2 middle = box.ToCanvas({500, 480});
    EXPECT_FLOAT_EQ(middle.x, 540);
    EXPECT_FLOAT_EQ(middle.y, 960);
    // The way back halves and then adds the bar: 810 / 2 + 230 = 635.
    Vec2 back = box.ToWindow({810, 1440});
    EXPECT_FLOAT_EQ(back.x, 230 + 405);
    EXPECT_FLOAT_EQ(back.y, 720);
}

TEST(Letterbox, PointsOnTheBarsAreOffTheCanvas) {
    Letterbox box(1000, 960);
    EXPECT_FALSE(box.OnCanvas({100, 480}));
    EXPECT_FALSE(box.OnCanvas({900, 480}));
    EXPECT_TRUE(box.OnCanvas({230, 0}));
    EXPECT_FALSE(box.OnCanvas({770, 480}));  // one past the last column
    // Points on the bars are not clamped: (100 - 230) * 2 = -260.
    EXPECT_LT(box.ToCanvas({100, 480}).x, 0);
}

// Zero or negative sizes leave no scale to divide by, so every point maps to the origin and none
// is on the canvas.
TEST(Letterbox, ADegenerateWindowHasNoCanvas) {
    for (auto [w, h] : {std::pair{0, 960}, std::pair{540, 0}, std::pair{-5, -5}}) {
        Letterbox box(w, h);
        EXPECT_EQ(box.Viewport().Width, 0);
        EXPECT_FALSE(box.OnCanvas({0, 0}));
        Vec2 p = box.ToCanvas({10, 10});
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
    }
}

}  // namespace
}  // namespace eng::sdl
