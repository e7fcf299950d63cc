// The menu's fixture fails a test, rather than crashing the test binary, when an object or a
// component it is asked for is missing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menu/ChanceCircle.h"
#include "menu/ShopItem.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/CatchFailures.h"

namespace swapline::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

TEST_F(MenuTest, AMissingObjectOrComponentFailsAtTheLineThatAskedAndStopsTheTest) {
    OpenMenu();
    struct Case {
        const char* Name;
        int Line;  // of the lookup
        std::function<void()> Step;
        const char* Message;
    };
    const Case cases[] = {
        {"no row", __LINE__, [&] { Row("No Such Item"); }, "no object named \"No Such Item\""},
        {"no button", __LINE__, [&] { (void)Interactable("Nothing"); }, "no object named \"Nothing\""},
        {"no component", __LINE__, [&] { ComponentOn<ChanceCircle>("OkBtn"); }, "no ChanceCircle on OkBtn"},
    };
    for (const Case& c : cases) {
        const Caught caught = CatchFailures(c.Step);
        EXPECT_TRUE(caught.Stopped) << c.Name;
        ASSERT_EQ(caught.Failures.size(), 1u) << c.Name;
        EXPECT_THAT(caught.Failures[0].Message, HasSubstr(c.Message)) << c.Name;
        EXPECT_THAT(caught.Failures[0].File, EndsWith("MenuFixtureTest.cpp")) << c.Name;
        EXPECT_EQ(caught.Failures[0].Line, c.Line) << c.Name;
    }

    const Caught found = CatchFailures([&] { (void)Row("ShildItem"); });
    EXPECT_FALSE(found.Stopped);
    EXPECT_TRUE(found.Failures.empty());
}

}  // namespace
}  // namespace swapline::testing
