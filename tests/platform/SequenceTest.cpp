// Timed sequences: when they run, resume and end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Time.h"
#include "tests/platform/EngineTestKit.h"
#include "tests/support/ParamName.h"

namespace eng {
namespace {

using test::CallLog;
using test::Frame60;
using test::RunFrames;
using test::Scripted;

// Starts coroutines on a Scripted component and checks in which frame each one resumes, or that it
// never does. A sequence runs at once to its first wait; after that, app.Frame resumes it when its
// wait is over, until it finishes, is stopped or loses its component. Waits count game time, so
// the expected frame numbers follow from steps of 1/60 s. The coroutines report through references
// to a log, a list or flags, which must stay alive as long as the coroutine may still use them.
Sequence Steps(CallLog& log, std::string name, float seconds) {
    log.push_back(name + " before");
    co_await Wait(seconds);
    log.push_back(name + " after");
}

// Notes the current frame before each wait, so count numbers are written but count resumes are
// needed to finish. Started in frame 3 with a count of 4, it writes 3, 4, 5 and 6 and ends in
// frame 7.
Sequence FrameByFrame(std::vector<uint64_t>& frames, int count) {
    for (int i = 0; i < count; ++i) {
        frames.push_back(Time::FrameCount());
        co_await NextFrame();
    }
}

// Notes when its coroutine frame is destroyed.
struct EndGuard {
    bool* Ended;
    // Runs both when the coroutine finishes and when it is dropped at its wait, so the bool must
    // still exist at that moment.
    ~EndGuard() { *Ended = true; }
};

// Tells two endings apart: ended with resumed means that it ran to its end, ended without resumed
// that it was dropped while waiting.
Sequence GuardedWait(bool& ended, bool& resumed, float seconds) {
    EndGuard guard{&ended};
    co_await Wait(seconds);
    resumed = true;
}

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // host is set when the builder runs, inside LoadSceneNow, and is null before that.
        app.RegisterScene("Host", [this](World& world) { host = &world.Create("Host").Add<Scripted>(); });
        app.LoadSceneNow("Host");
    }
    // Runs frames until the log holds the line; returns that frame number, or 0.
    uint64_t FrameWhenLogged(const std::string& line, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            app.Frame(Frame60);
            if (std::find(log.begin(), log.end(), line) != log.end()) return Time::FrameCount();
        }
        return 0;
    }
    // Declared before app, so it outlives the sequences that hold a reference to it.
    CallLog log;
    Application app{{}};
    Scripted* host = nullptr;
};

TEST_F(SequenceTest, RunsToItsFirstWaitAtOnce) {
    host->StartSequence(Steps(log, "s", 0.5f));
    EXPECT_EQ(log, (CallLog{"s before"}));
    EXPECT_EQ(app.Sequences().Count(), 1u);
}

struct WaitCase {
    float Seconds;
    uint64_t ResumeFrame;  // at 60 frames a second, started before the first frame
};
std::ostream& operator<<(std::ostream& out, const WaitCase& c) { return out << "Wait(" << c.Seconds << ")"; }

class WaitInGameTime : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitInGameTime, ResumesInTheFirstFrameThatReachesItsEnd) {
    host->StartSequence(Steps(log, "s", GetParam().Seconds));
    // The longest wait here takes 60 frames, so 200 is ample. A sequence that never resumes yields
    // 0, which no case expects.
    EXPECT_EQ(FrameWhenLogged("s after", 200), GetParam().ResumeFrame);
}

// A wait ends in the first frame at or past its time: 0.02 s is 1.2 frames, so it resumes in frame
// 2. Zero, negative and NaN waits all resume in frame 1.
INSTANTIATE_TEST_SUITE_P(Waits, WaitInGameTime,
                         ::testing::Values(WaitCase{0.5f, 30}, WaitCase{1.0f, 60}, WaitCase{0.25f, 15},
                                           // Not exact in binary: a tenth of a second is still six frames.
                                           WaitCase{0.1f, 6}, WaitCase{0.3f, 18}, WaitCase{0.7f, 42},
                                           WaitCase{0.02f, 2}, WaitCase{0, 1}, WaitCase{-1, 1},
                                           WaitCase{std::numeric_limits<float>::quiet_NaN(), 1}),
                         [](const auto& info) {
                             // Handled apart because the text a stream prints for NaN differs
                             // between platforms, and the test's name should not.
                             if (std::isnan(info.param.Seconds)) return std::string("WaitNaN");
                             std::ostringstream seconds;
                             seconds << info.param.Seconds;
                             std::string name = seconds.str();
                             // A minus sign is not allowed in a test name; spelling it out turns
                             // -1 into "Minus1" and keeps it distinct from 1.
                             if (name[0] == '-') name.replace(0, 1, "Minus");
                             return "Wait" + swapline::testing::TestName(name);
                         });

TEST_F(SequenceTest, WaitStandsStillWhileTimeScaleIsZero) {
    host->StartSequence(Steps(log, "s", 0.5f));
    RunFrames(app, 15);  // a quarter of a second
    Time::SetTimeScale(0);
    RunFrames(app, 600);
    EXPECT_EQ(log, (CallLog{"s before"}));
    EXPECT_NEAR(Time::GameTime(), 0.25, 1e-9);
    Time::SetTimeScale(1);
    // 15 + 14 makes 29 frames of game time, one short of the 30 that half a second needs. The 600
    // stopped frames add nothing.
    RunFrames(app, 14);
    EXPECT_EQ(log, (CallLog{"s before"}));
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"s before", "s after"}));
}

TEST_F(SequenceTest, NextFrameResumesInTheFollowingFrame) {
    std::vector<uint64_t> frames;
    host->OnUpdate = [&] {
        if (Time::FrameCount() == 3) host->StartSequence(FrameByFrame(frames, 4));
    };
    RunFrames(app, 10);
    EXPECT_EQ(frames, (std::vector<uint64_t>{3, 4, 5, 6}));
    EXPECT_EQ(app.Sequences().Count(), 0u);
}

TEST_F(SequenceTest, DueSequencesResumeInStartOrder) {
    host->StartSequence(Steps(log, "first", 0.1f));
    // 0.09 s is 5.4 frames and so ends in frame 6, the same as 0.1 s. All three are due together,
    // and start order decides, not the earlier end time.
    host->StartSequence(Steps(log, "second", 0.09f));  // shorter, but started later
    host->StartSequence(Steps(log, "third", 0.1f));
    log.clear();
    RunFrames(app, 5);
    EXPECT_TRUE(log.empty());
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"first after", "second after", "third after"}));
}

TEST_F(SequenceTest, StoppedFromOutsideItNeverRunsAgain) {
    SequenceHandle stopped = host->StartSequence(Steps(log, "stopped", 0.1f));
    SequenceHandle kept = host->StartSequence(Steps(log, "kept", 0.1f));
    EXPECT_TRUE(app.Sequences().IsRunning(stopped));
    host->StopSequence(stopped);
    EXPECT_FALSE(stopped);  // the handle is cleared
    EXPECT_EQ(app.Sequences().Count(), 1u);
    RunFrames(app, 30);
    EXPECT_EQ(log, (CallLog{"stopped before", "kept before", "kept after"}));
    EXPECT_FALSE(app.Sequences().IsRunning(kept));
}

TEST_F(SequenceTest, StoppingWhatHasEndedOrWasNeverStartedIsHarmless) {
    SequenceHandle ended = host->StartSequence(Steps(log, "ended", 0));
    RunFrames(app, 1);
    SequenceHandle running = host->StartSequence(Steps(log, "running", 0.5f));
    // Keeps the old handle value even if the first stop clears ended, so the second stop asks for
    // a sequence that is already over. Neither may hit running, which was started after that one
    // ended.
    SequenceHandle copy = ended;
    host->StopSequence(ended);
    host->StopSequence(copy);
    SequenceHandle none;
    host->StopSequence(none);
    app.Sequences().Stop(SequenceHandle{9999});
    EXPECT_TRUE(app.Sequences().IsRunning(running));
    RunFrames(app, 30);
    EXPECT_EQ(log.back(), "running after");
}

// Keeps the handle of its own sequence, which stops itself halfway.
Sequence StopsItself(CallLog& log, Scripted& owner, SequenceHandle& self) {
    log.push_back("one");
    // This wait has to come before self is used. The coroutine runs to here inside StartSequence,
    // before the caller has stored the returned handle in self.
    co_await Wait(0.05f);
    owner.StopSequence(self);
    log.push_back("two");  // the rest of this step still runs
    co_await Wait(0.05f);
    log.push_back("three");
}

TEST_F(SequenceTest, StopsItselfAtItsNextWait) {
    SequenceHandle self = host->StartSequence(StopsItself(log, *host, self));
    RunFrames(app, 60);
    EXPECT_EQ(log, (CallLog{"one", "two"}));
    EXPECT_EQ(app.Sequences().Count(), 0u);
}

TEST_F(SequenceTest, ComponentsSequencesEndWithItsObject) {
    bool ended = false, resumed = false, otherEnded = false, otherResumed = false;
    Object& doomed = World::Current().Create("Doomed");
    Object& child = World::Current().Create("Child", &doomed);
    Scripted& childComponent = child.Add<Scripted>();
    childComponent.StartSequence(GuardedWait(ended, resumed, 0.2f));
    // The control: the same wait on an object that stays. That it resumes shows that 30 frames
    // were enough for 0.2 s, so the other one was dropped, not merely late.
    host->StartSequence(GuardedWait(otherEnded, otherResumed, 0.2f));

    World::Remove(&doomed);
    EXPECT_FALSE(ended);  // not before the end of the frame
    app.Frame(Frame60);
    EXPECT_TRUE(ended);
    RunFrames(app, 30);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(otherResumed);
}

Sequence StartsAnother(CallLog& log, Scripted& owner) {
    co_await Wait(0.05f);
    log.push_back("outer resumed");
    owner.StartSequence(Steps(log, "inner", 0));
}

TEST_F(SequenceTest, StartedDuringTheResumePassItWaitsForALaterPass) {
    host->StartSequence(StartsAnother(log, *host));
    const uint64_t outerFrame = FrameWhenLogged("outer resumed", 10);
    // The frame is already over, so "inner after" would be in the log if the running pass had also
    // picked up the sequence started during it.
    EXPECT_EQ(log, (CallLog{"outer resumed", "inner before"}));
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"outer resumed", "inner before", "inner after"}));
    EXPECT_EQ(outerFrame, 3u);
}

// A timer that starts a fresh copy of itself each time it fires.
Sequence Repeating(Scripted& owner, std::vector<uint64_t>& fired, float period) {
    co_await Wait(period);
    fired.push_back(Time::FrameCount());
    // The new copy runs only to its own wait and returns, so the calls do not nest deeper with
    // each firing. Its period counts from the game time of this frame, and this coroutine then
    // ends, leaving one sequence alive.
    owner.StartSequence(Repeating(owner, fired, period));
}

TEST_F(SequenceTest, RepeatingTimerKeepsItsPeriod) {
    std::vector<uint64_t> fired;
    host->StartSequence(Repeating(*host, fired, 0.1f));
    RunFrames(app, 60);
    EXPECT_EQ(fired, (std::vector<uint64_t>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60}));
    EXPECT_EQ(app.Sequences().Count(), 1u);
}

}  // namespace
}  // namespace eng
