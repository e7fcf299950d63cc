// The run's fixture fails a test, rather than crashing the test binary, when the controller or one
// of its components is missing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "run/Activations.h"
#include "run/PlayerCollisions.h"
#include "tests/run/Level1Fixture.h"
#include "tests/support/CatchFailures.h"

namespace swapline::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

class Level1FixtureTest : public Level1Fixture {};

TEST_F(Level1FixtureTest, AMissingControllerOrComponentFailsAtTheLineThatAskedAndStopsTheTest) {
    const int line = __LINE__ + 1;
    const Caught noScene = CatchFailures([&] { Controller<Activations>(); });
    EXPECT_TRUE(noScene.Stopped);
    ASSERT_EQ(noScene.Failures.size(), 1u);
    EXPECT_THAT(noScene.Failures[0].Message, HasSubstr("no object named \"GameController\""));
    EXPECT_THAT(noScene.Failures[0].File, EndsWith("Level1FixtureTest.cpp"));
    EXPECT_EQ(noScene.Failures[0].Line, line);

    StartRun();
    // The slots' rules sit on the runners, not on the controller.
    const Caught notThere = CatchFailures([&] { Controller<PlayerCollisions>(); });
    EXPECT_TRUE(notThere.Stopped);
    ASSERT_EQ(notThere.Failures.size(), 1u);
    EXPECT_THAT(notThere.Failures[0].Message, HasSubstr("no PlayerCollisions on GameController"));

    const Caught found =
        CatchFailures([&] { EXPECT_NE(Controller<Activations>().LeftPlayerCollisions, nullptr); });
    EXPECT_FALSE(found.Stopped);
    EXPECT_TRUE(found.Failures.empty());
}

}  // namespace
}  // namespace swapline::testing
