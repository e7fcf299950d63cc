// No order of taps, speed-button holds, eye-button presses, endings and the end panel's buttons
// crashes or hangs scene "Level 2": random sequences of them, each step checked to finish, with the
// scene always one of the game's and both sides' state in range.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

class Level2InputStormTest : public Level2Fixture, public ::testing::WithParamInterface<unsigned> {};

TEST_P(Level2InputStormTest, RandomInputsNeverBreakTheRace) {
    std::mt19937 random(GetParam());
    StartRace("Hard");
    for (int step = 0; step < 400; ++step) {
        const std::string scene = App().SceneName();
        ASSERT_TRUE(scene == "Level 2" || scene == "Level 1" || scene == "Menu") << scene;
        if (scene != "Level 2") {
            // Back into the race from wherever the end panel led.
            StartRace(random() % 2 ? "Easy" : "Medium");
            continue;
        }
        // An input the driver refuses (a button under the end panel, a finger already down) is one a
        // finger could not give either; what counts is that every frame finishes.
        switch (random() % 10) {
            case 0:
                (void)Tap();
                break;
            case 1:
                (void)Hold("CameraController2.SpeedUp");
                break;
            case 2:
                (void)Release("CameraController2.SpeedUp");
                break;
            case 3:
                (void)Hold("CameraController2.Onclick_Down");
                break;
            case 4:
                (void)Release("CameraController2.Onclick_Down");
                break;
            case 5:
                // One side or both out of hearts.
                if (random() % 2) EmptyHearts("SceneManager2");
                if (random() % 2) EmptyHearts("SceneManager3");
                break;
            case 6:
            case 7:
                // The end panel's buttons, when they can be pressed.
                if (Shown("MenuButton")) {
                    ASSERT_TRUE(Press(random() % 2 ? "SceneManager2.Restart" : "SceneManager2.ReturnToMenu"));
                }
                break;
            default:
                ASSERT_TRUE(Frames(1 + static_cast<int64_t>(random() % 90)));
                break;
        }
        ASSERT_TRUE(Frames(1));
        if (App().SceneName() != "Level 2") continue;
        EXPECT_GE(FieldInt("PlayerMovement2.TouchIndex"), 0);
        EXPECT_GE(FieldInt("SceneManager2.Lifes"), 0);
        const std::string state = FieldText("PlayerMovement2.State");
        EXPECT_TRUE(state == "B R" || state == "R B") << state;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level2InputStormTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace swapline::testing
