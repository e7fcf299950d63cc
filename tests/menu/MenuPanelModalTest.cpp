// The menu's panels are modal: while one is up only its own buttons take a press, also where no
// backdrop covers the menu, as beside the wheel's prize panel, where the video button still shows.

#include <gtest/gtest.h>

#include "save/Keys.h"
#include "tests/menu/MenuFixture.h"

namespace swapline::testing {
namespace {

TEST_F(MenuTest, WhileThePrizePanelIsUpTheVideoButtonBesideItTakesNoPress) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    ASSERT_TRUE(Press("ChanceCircle.TurnTheCicle"));
    ASSERT_TRUE(Run(25));  // the spin and its prize
    ASSERT_TRUE(Shown("WinItemPanel"));
    ASSERT_TRUE(Shown("WatchAddsBtn")) << "the free spin spent, the video offer shows";
    EXPECT_FALSE(Press("ChanceCircle.OnClick_WhatchAddsBtn"));
    EXPECT_TRUE(Press("ChanceCircle.OnClick_CloseBtn")) << "the panel's own button";
    ASSERT_TRUE(Run(0.5));
    EXPECT_FALSE(Shown("WinItemPanel"));
    EXPECT_TRUE(Press("ChanceCircle.OnClick_WhatchAddsBtn")) << "with the panel gone, the button takes presses";
}

}  // namespace
}  // namespace swapline::testing
