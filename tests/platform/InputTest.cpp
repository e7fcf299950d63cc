// Touches: their phases from frame to frame and their order.

#include <gtest/gtest.h>

#include <vector>

#include "platform/Input.h"
#include "tests/platform/EngineTestKit.h"

namespace eng {
namespace {

using test::Frame60;
using test::Scripted;

// The touch list of one frame as (finger, phase) pairs.
std::vector<std::pair<int, TouchPhase>> Phases(const InputState& input) {
    std::vector<std::pair<int, TouchPhase>> out;
    for (const Touch& t : input.Touches()) out.emplace_back(t.FingerId, t.Phase);
    return out;
}

using Seen = std::vector<std::pair<int, TouchPhase>>;

TEST(Touches, PhasesAcrossFrames) {
    InputState input;
    input.FingerDown(3, {100, 200});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{3, TouchPhase::Began}}));
    EXPECT_TRUE(input.IsFingerDown(3));
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{3, TouchPhase::Stationary}}));
    input.FingerMove(3, {150, 250});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{3, TouchPhase::Moved}}));
    EXPECT_EQ(input.Touches()[0].Position, (Vec2{150, 250}));
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{3, TouchPhase::Stationary}}));
    input.FingerUp(3);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{3, TouchPhase::Ended}}));
    EXPECT_EQ(input.Touches()[0].Position, (Vec2{150, 250}));  // where it lifted
    EXPECT_FALSE(input.IsFingerDown(3));
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(Touches, IndexedInOrderOfTouchDown) {
    InputState input;
    input.FingerDown(7, {0, 0});
    input.BeginFrame();
    input.FingerDown(2, {10, 10});
    input.FingerDown(5, {20, 20});
    input.BeginFrame();
    EXPECT_EQ(Phases(input),
              (Seen{{7, TouchPhase::Stationary}, {2, TouchPhase::Began}, {5, TouchPhase::Began}}));
    input.FingerUp(7);
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{2, TouchPhase::Stationary}, {5, TouchPhase::Stationary}}));
    input.FingerDown(7, {0, 0});  // back down: now the last
    input.BeginFrame();
    EXPECT_EQ(Phases(input),
              (Seen{{2, TouchPhase::Stationary}, {5, TouchPhase::Stationary}, {7, TouchPhase::Began}}));
}

TEST(Touches, DownAndUpWithinOneFrameIsSeenAsBeganThenEnded) {
    InputState input;
    input.FingerDown(1, {5, 5});
    input.FingerMove(1, {6, 6});
    input.FingerUp(1);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{1, TouchPhase::Began}}));
    EXPECT_EQ(input.Touches()[0].Position, (Vec2{6, 6}));
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{1, TouchPhase::Ended}}));
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(Touches, ReportsOfUnknownFingersAndRepeatedDownsChangeNothing) {
    InputState input;
    input.FingerMove(9, {1, 1});
    input.FingerUp(9);
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
    input.FingerDown(1, {5, 5});
    input.BeginFrame();
    input.FingerDown(1, {50, 50});  // a second down of a finger already down
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{1, TouchPhase::Stationary}}));
    EXPECT_EQ(input.Touches()[0].Position, (Vec2{5, 5}));
}

TEST(Touches, ComponentsReadTheFramesTouches) {
    Application app({});
    std::vector<Touch> seen;
    app.RegisterScene("S", [&](World& world) {
        world.Create("Reader").Add<Scripted>().OnUpdate = [&] {
            seen.clear();
            for (int i = 0; i < Input::TouchCount(); ++i) seen.push_back(Input::GetTouch(i));
            seen.push_back(Input::GetTouch(Input::TouchCount()));  // out of range: a default touch
        };
    });
    app.LoadSceneNow("S");
    app.GetInput().FingerDown(4, {300, 400});
    app.Frame(Frame60);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].FingerId, 4);
    EXPECT_EQ(seen[0].Phase, TouchPhase::Began);
    EXPECT_EQ(seen[0].Position, (Vec2{300, 400}));
    EXPECT_EQ(seen[1].FingerId, 0);
    EXPECT_EQ(Input::GetTouch(-1).FingerId, 0);
}

}  // namespace
}  // namespace eng
