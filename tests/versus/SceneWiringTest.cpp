// The three scenes are built with every reference their components cannot do without, and a scene
// built with one forgotten stops at its load, naming the scene, the component, its object and the
// field.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameSession.h"
#include "platform/World.h"
#include "scenes/Scenes.h"
#include "versus/PlayerCollisions3.h"
#include "versus/RedPlayerCollisions2.h"

namespace swapline::testing {
namespace {

// EXPECT_NE, since gtest's ASSERT macros can't be used in a function that returns a value: a
// failed Create is reported here and still returns null, so each caller asserts on the pointer
// before using it.
std::unique_ptr<GameSession> Session() {
    SessionConfig config;
    config.FirstScene.clear();
    config.ChecksWiring = true;
    std::string error;
    auto session = GameSession::Create(std::move(config), error);
    EXPECT_NE(session, nullptr) << error;
    return session;
}

class SceneWiringTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneWiringTest, LoadsWithTheCheckOn) {
    auto session = Session();
    ASSERT_NE(session, nullptr);
    std::string error;
    ASSERT_TRUE(session->LoadSceneNow(GetParam(), &error)) << error;
    EXPECT_EQ(session->App().SceneName(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneWiringTest, ::testing::Values("Menu", "Level 1", "Level 2"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // gtest takes only letters, digits and underscores in a parameter's
                             // name, so "Level 1" becomes "Level_1".
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// "Level 2" with one reference cut after it is built.
template <class T, class Cut>
void LoadCut(Cut cut) {
    auto session = Session();
    ASSERT_NE(session, nullptr);
    // The cut has to happen inside the builder, after the scene is built but before the load that
    // runs it has finished.
    session->App().RegisterScene("Level 2 cut", [cut](eng::World& world) {
        BuildLevel2Scene(world);
        std::vector<T*> found;
        for (eng::Object* root : world.Roots()) root->GetAllInChildren<T>(found, true);
        // This leaves only the builder: with no T found, nothing is cut.
        ASSERT_FALSE(found.empty());
        cut(*found.front());
    });
    std::string error;
    // The result is ignored because the process should die inside this call; returning from it is
    // what makes EXPECT_DEATH fail.
    session->LoadSceneNow("Level 2 cut", &error);
}

TEST(SceneWiringDeathTest, AForgottenReferenceStopsTheLoad) {
    // The threadsafe style runs the test binary afresh for each death check instead of continuing
    // from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, whose error output must match the pattern; [^"]+
    // accepts any object name.
    EXPECT_DEATH(
        LoadCut<PlayerCollisions3>([](PlayerCollisions3& slot) { slot.cubeAdderController = nullptr; }),
        "scene \"Level 2 cut\": PlayerCollisions3 on \"[^\"]+\": cubeAdderController is not set");
    EXPECT_DEATH(LoadCut<RedPlayerCollisions2>(
                     [](RedPlayerCollisions2& runner) { runner.powerUpController = nullptr; }),
                 "scene \"Level 2 cut\": RedPlayerCollisions2 on \"[^\"]+\": powerUpController is not set");
}

}  // namespace
}  // namespace swapline::testing
