// The menu's rival choice hands over to the versus run: it writes the level and opens "Level 2",
// whose computer side applies it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "save/Keys.h"
#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

struct Rival {
    const char* Level;
    bool FastRun;
    int Reward;
};

void PrintTo(const Rival& c, std::ostream* os) { *os << c.Level; }

class MenuHandOverTest : public Level2Fixture, public ::testing::WithParamInterface<Rival> {};

TEST_P(MenuHandOverTest, ChoosingARivalWritesItsLevelAndOpensTheVersusRun) {
    LoadScene("Menu");
    // Past the menu's opening animation.
    ASSERT_TRUE(Run(3));
    ASSERT_TRUE(Press("MenuSceneManager.ChooseGame"));
    ASSERT_TRUE(Press("MenuSceneManager.HardshipLevel"));
    ASSERT_TRUE(Press("MenuSceneManager.StartMultipleGame", GetParam().Level));
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(PrefText(keys::HardshipLevel), GetParam().Level);
    EXPECT_EQ(App().SceneName(), "Level 2");
    EXPECT_EQ(FieldBool("Spawner3.FastRun"), GetParam().FastRun);
    EXPECT_EQ(FieldInt("SceneManager2.RewardedCoinNum"), GetParam().Reward);
}

INSTANTIATE_TEST_SUITE_P(Levels, MenuHandOverTest,
                         ::testing::Values(Rival{"Easy", false, 200}, Rival{"Medium", true, 300},
                                           Rival{"Hard", true, 500}),
                         [](const auto& info) { return std::string(info.param.Level); });

}  // namespace
}  // namespace swapline::testing
