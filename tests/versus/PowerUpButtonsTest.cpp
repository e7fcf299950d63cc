// The power-up panels of scene "Level 2": the states the two panel buttons play on each panel, with
// the other panel open or closed, the shared open flags, and the previews that the fight panel shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "tests/versus/PowerUpFixture.h"

namespace swapline::testing {
namespace {

class PowerUpButtonsTest : public PowerUpFixture {
protected:
    std::string State(const char* panel) {
        return Found(Named(panel).Get<eng::Animator>(), "no Animator on the panel").CurrentState();
    }
};

TEST_F(PowerUpButtonsTest, EachPressPlaysTheStateThatFitsTheOtherPanel) {
    enum Panel { Fight, Color };
    struct Step {
        Panel Pressed;
        const char* FightState;  // the fight panel's state afterwards
        const char* ColorState;  // the colour panel's
        bool FightIsOpen, ColorIsOpen;
    };
    struct Case {
        const char* Name;
        std::vector<Step> Steps;
    };
    const char* first = "First State Button GPs Animation";
    const Case cases[] = {
        {"the fight panel alone",
         {{Fight, "Open Button GPs 2-0 Animation", first, true, false},
          {Fight, "Close Button GPs 2-0 Animation", first, false, false}}},
        {"the colour panel alone leaves the fight panel where it is",
         {{Color, first, "Open Button GPs 1-0 Animation", false, true},
          {Color, first, "Close Button GPs 1-0 Animation", false, false}}},
        {"the fight panel opens and closes beside the open colour panel",
         {{Color, first, "Open Button GPs 1-0 Animation", false, true},
          {Fight, "Open Button GPs 2-1 Animation", "Open Button GPs 1-0 Animation", true, true},
          {Fight, "Close Button GPs 2-1 Animation", "Open Button GPs 1-0 Animation", false, true}}},
        {"the colour panel moves the open fight panel aside and back",
         {{Fight, "Open Button GPs 2-0 Animation", first, true, false},
          {Color, "Move Left Button GPs 2-0 Animation", "Open Button GPs 1-0 Animation", true, true},
          {Color, "Move Right Button GPs 2-0 Animation", "Close Button GPs 1-0 Animation", true, false},
          {Fight, "Close Button GPs 2-0 Animation", "Close Button GPs 1-0 Animation", false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartStill();
        EXPECT_EQ(State("Fight Button GPs"), first);
        EXPECT_EQ(State("Color Button GPs"), first);
        for (const Step& step : c.Steps) {
            TakeAudio();
            ASSERT_TRUE(Press(step.Pressed == Fight ? "PowerUpButtons.OnClick_Fight_Btn"
                                                    : "PowerUpButtons.OnClick_Color_Btn"));
            EXPECT_TRUE(Played("Click"));
            EXPECT_EQ(State("Fight Button GPs"), step.FightState);
            EXPECT_EQ(State("Color Button GPs"), step.ColorState);
            EXPECT_EQ(FieldBool("PowerUpButtons.FightIsOpen"), step.FightIsOpen);
            EXPECT_EQ(FieldBool("PowerUpButtons.ColorIsOpen"), step.ColorIsOpen);
            // A press swaps nothing: a finger on a panel button is a finger on a control.
            EXPECT_EQ(FieldText("PlayerMovement2.State"), "B R");
            ASSERT_TRUE(Run(0.4));
        }
    }
}

TEST_F(PowerUpButtonsTest, AnOpenPanelHoldsItsButtonsAndAClosedOneNone) {
    StartStill();
    EXPECT_FALSE(Shown("StonesBtn"));
    EXPECT_FALSE(Shown("ColorChangerBtn"));
    ASSERT_TRUE(Press("PowerUpButtons.OnClick_Fight_Btn"));
    ASSERT_TRUE(Run(0.4));
    EXPECT_TRUE(Shown("StonesBtn"));
    EXPECT_TRUE(Shown("BombBtn"));
    EXPECT_FALSE(Shown("ColorChangerBtn"));
    // Opening it shows the ready attacks' previews; closing it hides them.
    EXPECT_TRUE(Controller().GreenAreas[0]->ActiveInHierarchy());
    ASSERT_TRUE(Press("PowerUpButtons.OnClick_Fight_Btn"));
    EXPECT_FALSE(Controller().GreenAreas[0]->ActiveInHierarchy());
    ASSERT_TRUE(Run(0.4));
    EXPECT_FALSE(Shown("StonesBtn"));
}

}  // namespace
}  // namespace swapline::testing
