// The harness fails a test, rather than crashing the test binary, when a lookup it hands out as a
// reference finds nothing: an object by name, or a session that failed to start.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/CatchFailures.h"
#include "tests/support/GameFixture.h"

namespace swapline::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// Runs fixture calls inside a catcher that collects their failures and tells whether the step was
// cut short, so a failure that is expected can be examined without failing the test itself.
class GameFixtureTest : public GameFixture {};

TEST_F(GameFixtureTest, AMissingObjectFailsAtTheLineThatAskedAndStopsTheTest) {
    // The lookup must stay on the very next line; anything put between the two makes the line
    // check below fail.
    const int line = __LINE__ + 1;
    const Caught caught = CatchFailures([&] { Named("Nowhere"); });
    EXPECT_TRUE(caught.Stopped);
    ASSERT_EQ(caught.Failures.size(), 1u);
    EXPECT_THAT(caught.Failures[0].Message, HasSubstr("no object named \"Nowhere\""));
    EXPECT_THAT(caught.Failures[0].File, EndsWith("GameFixtureTest.cpp"));
    // File and line must be those of the caller, not of the harness code that raised the failure.
    EXPECT_EQ(caught.Failures[0].Line, line);
}

TEST_F(GameFixtureTest, AFoundObjectIsHandedOutWithoutAFailure) {
    LoadScene("Level 1");
    // The inner comparison is caught too, so the empty list below covers both the lookup and the
    // name.
    const Caught caught = CatchFailures([&] { EXPECT_EQ(Named("GameController").Name(), "GameController"); });
    EXPECT_FALSE(caught.Stopped);
    EXPECT_TRUE(caught.Failures.empty());
}

TEST_F(GameFixtureTest, ASessionThatFailedToStartFailsEachStepThatNeedsIt) {
    SessionConfig config = DefaultConfig();
    config.FirstScene = "No Such Scene";
    const Caught start = CatchFailures([&] { StartSession(config); });
    // The failed start is reported once here; the steps below then report it again, each for
    // itself.
    ASSERT_EQ(start.Failures.size(), 1u);
    EXPECT_TRUE(start.Failures[0].Fatal);
    EXPECT_THAT(start.Failures[0].Message, HasSubstr("no scene named \"No Such Scene\""));

    // Kept as callables so that each runs in its own catcher, and one that stops does not keep the
    // rest from being tried.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"LoadScene", [&] { LoadScene("Level 1"); }},
        {"Frames", [&] { (void)Frames(1); }},
        {"Press", [&] { (void)Press("Anything"); }},
        {"Store", [&] { Store().SetInt("Key", 1); }},
        {"PrefInt", [&] { (void)PrefInt("Key"); }},
        {"Find", [&] { (void)Find("Anything"); }},
        {"Text", [&] { (void)Text("Anything"); }},
        {"TakeAudio", [&] { (void)TakeAudio(); }},
        {"Dump", [&] { (void)Dump(); }},
    };
    for (const auto& [name, step] : steps) {
        const Caught caught = CatchFailures(step);
        // Stopping matters as much as the message: a step that only reported the failure would go
        // on to use a session that is not there.
        EXPECT_TRUE(caught.Stopped) << name;
        // Fatal because the next line reads the first failure.
        ASSERT_FALSE(caught.Failures.empty()) << name;
        EXPECT_THAT(caught.Failures[0].Message, HasSubstr("failed to start")) << name;
    }
}

}  // namespace
}  // namespace swapline::testing
