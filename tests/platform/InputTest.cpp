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
    // Positions are left out, so tests that care about them check them separately.
    for (const Touch& t : input.Touches()) out.emplace_back(t.FingerId, t.Phase);
    return out;
}

using Seen = std::vector<std::pair<int, TouchPhase>>;

// Finger reports only take effect in the list at the next BeginFrame, which gives each touch one
// phase for that frame. Began, Moved and Ended each last a single frame here; a frame without a
// new report makes a held finger Stationary.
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
    // The finger counts as up although its touch is still listed, as Ended, for this one frame.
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
    // Finger 7 stays ahead of 2 and 5 because it landed first; the ids play no part in the order.
    EXPECT_EQ(Phases(input),
              (Seen{{7, TouchPhase::Stationary}, {2, TouchPhase::Began}, {5, TouchPhase::Began}}));
    input.FingerUp(7);
    input.BeginFrame();
    // The first of these two frames lists finger 7 as Ended and the second drops it, which moves
    // the others up without reordering them.
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{2, TouchPhase::Stationary}, {5, TouchPhase::Stationary}}));
    input.FingerDown(7, {0, 0});  // back down: now the last
    input.BeginFrame();
    EXPECT_EQ(Phases(input),
              (Seen{{2, TouchPhase::Stationary}, {5, TouchPhase::Stationary}, {7, TouchPhase::Began}}));
}

// A touch has one phase per frame, so the lift is held back until the frame after Began. Otherwise
// a quick tap would never be seen to start, or never to end.
TEST(Touches, DownAndUpWithinOneFrameIsSeenAsBeganThenEnded) {
    InputState input;
    input.FingerDown(1, {5, 5});
    input.FingerMove(1, {6, 6});
    input.FingerUp(1);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{1, TouchPhase::Began}}));
    // The move is folded into the touch-down: the touch begins where the finger had got to, with
    // no Moved frame of its own.
    EXPECT_EQ(input.Touches()[0].Position, (Vec2{6, 6}));
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{1, TouchPhase::Ended}}));
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(Touches, ReportsOfUnknownFingersAndRepeatedDownsChangeNothing) {
    InputState input;
    // No touch-down came before these, so neither may create a touch.
    input.FingerMove(9, {1, 1});
    input.FingerUp(9);
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
    input.FingerDown(1, {5, 5});
    input.BeginFrame();
    input.FingerDown(1, {50, 50});  // a second down of a finger already down
    input.BeginFrame();
    EXPECT_EQ(Phases(input), (Seen{{1, TouchPhase::Stationary}}));
    // The repeated down neither restarts the touch nor moves it to (50, 50).
    EXPECT_EQ(input.Touches()[0].Position, (Vec2{5, 5}));
}

// A backend may hand an id that lifted to the next touch before a frame has seen the lift (the
// desktop's touch slots do). The lift is seen first; the new touch begins in the frame after it, and
// a quick tap under the freed id is still seen whole.
TEST(Touches, AnIdFreedAndTakenAgainBetweenFramesLosesNoTouch) {
    struct Case {
        const char* Name;
        bool NewTouchLiftsAtOnce;  // the new touch is a quick tap, down and up before the frame
        std::vector<Seen> Frames;  // what each frame sees after the lift and the new touch-down
    };
    // Finger 2 rests throughout, to show that the reuse of id 1 does not disturb another touch. In
    // the tap case the second lift also waits its turn, which takes one more frame: Ended, Began,
    // Ended, then gone.
    const Case cases[] = {
        {"a finger comes to rest",
         false,
         {{{2, TouchPhase::Stationary}, {1, TouchPhase::Ended}},
          {{2, TouchPhase::Stationary}, {1, TouchPhase::Began}},
          {{2, TouchPhase::Stationary}, {1, TouchPhase::Stationary}}}},
        {"a quick tap",
         true,
         {{{2, TouchPhase::Stationary}, {1, TouchPhase::Ended}},
          {{2, TouchPhase::Stationary}, {1, TouchPhase::Began}},
          {{2, TouchPhase::Stationary}, {1, TouchPhase::Ended}},
          {{2, TouchPhase::Stationary}}}},
    };
    for (const Case& c : cases) {
        InputState input;
        input.FingerDown(2, {0, 0});
        input.FingerDown(1, {100, 1700});
        input.BeginFrame();
        // A second frame makes both touches Stationary, so whatever changes later comes from the
        // reports below.
        input.BeginFrame();
        input.FingerUp(1);
        // Far from where the old touch lay, so that the position tells the two touches apart.
        input.FingerDown(1, {980, 100});
        if (c.NewTouchLiftsAtOnce) input.FingerUp(1);
        // Holds in both cases, even after the tap's own lift, because no frame has seen these
        // reports yet.
        EXPECT_TRUE(input.IsFingerInUse(1)) << c.Name;
        for (size_t frame = 0; frame < c.Frames.size(); ++frame) {
            input.BeginFrame();
            EXPECT_EQ(Phases(input), c.Frames[frame]) << c.Name << ", frame " << frame;
            // The frame in which the new touch begins; an old position of (100, 1700) here would
            // mean the two touches had been merged.
            if (frame == 1) {
                EXPECT_EQ(input.Touches().back().Position, (Vec2{980, 100})) << "the new touch: " << c.Name;
            }
        }
    }
}

// In use spans from the report of the touch-down to the frame that lists the lift. It starts
// earlier than the touch list shows the finger, and ends while the list still holds it as Ended.
TEST(Touches, AnIdIsInUseUntilAFrameHasSeenItLift) {
    InputState input;
    EXPECT_FALSE(input.IsFingerInUse(1));
    input.FingerDown(1, {5, 5});
    EXPECT_TRUE(input.IsFingerInUse(1)) << "reported, not yet seen";
    input.BeginFrame();
    EXPECT_TRUE(input.IsFingerInUse(1));
    input.FingerUp(1);
    EXPECT_TRUE(input.IsFingerInUse(1)) << "its lift is not yet seen";
    input.BeginFrame();
    EXPECT_FALSE(input.IsFingerInUse(1)) << "listed as ended: a down now starts a new touch next frame";
    EXPECT_FALSE(input.IsFingerInUse(2));
}

TEST(Touches, ALiftNoFrameHasSeenCanBeTakenBack) {
    InputState input;
    input.FingerDown(1, {5, 5});
    // There is no lift to take back yet, and the refusal leaves the touch-down in place, as the
    // later phases show.
    EXPECT_FALSE(input.TakeBackLift(1)) << "its last report is a touch-down";
    input.BeginFrame();
    input.FingerUp(1);
    EXPECT_TRUE(input.TakeBackLift(1));
    EXPECT_FALSE(input.TakeBackLift(1)) << "taken back once";
    input.BeginFrame();
    // The touch goes on as if never lifted: no Ended, and no second Began.
    EXPECT_EQ(Phases(input), (Seen{{1, TouchPhase::Stationary}}));
    input.FingerUp(1);
    input.BeginFrame();
    // Too late once the frame has listed the touch as Ended; components may already have acted on
    // it.
    EXPECT_FALSE(input.TakeBackLift(1)) << "seen by a frame";
    EXPECT_EQ(Phases(input), (Seen{{1, TouchPhase::Ended}}));
}

TEST(Touches, ComponentsReadTheFramesTouches) {
    Application app({});
    std::vector<Touch> seen;
    app.RegisterScene("S", [&](World& world) {
        // Runs during Update and copies the touches out, so the checks below can look at them
        // after the frame is over.
        world.Create("Reader").Add<Scripted>().OnUpdate = [&] {
            seen.clear();
            for (int i = 0; i < Input::TouchCount(); ++i) seen.push_back(Input::GetTouch(i));
            seen.push_back(Input::GetTouch(Input::TouchCount()));  // out of range: a default touch
        };
    });
    app.LoadSceneNow("S");
    // Reported before the frame starts, so that same frame already shows it as Began.
    app.GetInput().FingerDown(4, {300, 400});
    app.Frame(Frame60);
    // One real touch and the default one read past the end. The checks below index both, hence the
    // hard stop.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].FingerId, 4);
    EXPECT_EQ(seen[0].Phase, TouchPhase::Began);
    EXPECT_EQ(seen[0].Position, (Vec2{300, 400}));
    // The real finger is 4, so an id of 0 can only come from the default touch.
    EXPECT_EQ(seen[1].FingerId, 0);
    // A negative index gets the same default touch, here asked for outside any component hook.
    EXPECT_EQ(Input::GetTouch(-1).FingerId, 0);
}

}  // namespace
}  // namespace eng
