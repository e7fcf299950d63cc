// What the window's start does beside opening the window: it looks for no session bus that cannot
// be there without leaving a trace in the environment, and the scene's shaders wait for the first
// frame that shows the scene.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "GlTestContext.h"
#include "VirtualDisplay.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Shape.h"
#include "platform/sdl/Window.h"

namespace eng::sdl {
namespace {

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetEnv(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// The programs the game starts (a browser for a link) get the bus address the player had: none,
// or the one named, whether or not a bus could be found for the window.
TEST(WindowStartTest, TheSessionBusAddressIsAsItWasOnceTheWindowIsOpen) {
    SWAPLINE_REQUIRE_DISPLAY();
    const std::optional<std::string> before = Env("DBUS_SESSION_BUS_ADDRESS");
    const std::optional<std::string> runtime = Env("XDG_RUNTIME_DIR");
    const struct {
        const char* Name;
        std::optional<std::string> Address;
    } cases[] = {{"no bus named", std::nullopt}, {"a bus named", "unix:path=/nonexistent/swapline-test-bus"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetEnv("DBUS_SESSION_BUS_ADDRESS", c.Address);
        unsetenv("XDG_RUNTIME_DIR");
        WindowOptions options;
        options.Hidden = true;
        options.VSync = false;
        std::string error;
        std::unique_ptr<Window> window = Window::Open(options, error);
        ASSERT_TRUE(window) << error;
        EXPECT_EQ(Env("DBUS_SESSION_BUS_ADDRESS"), c.Address);
        // The GL driver loaded beside the video's start is the one the context uses.
        EXPECT_NE(window->GlDescription().find("3."), std::string::npos) << window->GlDescription();
    }
    SetEnv("DBUS_SESSION_BUS_ADDRESS", before);
    SetEnv("XDG_RUNTIME_DIR", runtime);
}

class SceneProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        SWAPLINE_REQUIRE_DISPLAY();
        std::string error;
        ASSERT_TRUE(gl_.Open(180, 320, error)) << error;
        app_ = std::make_unique<Application>(Application::Services{});
        Object& camera = app_->GetWorld().Create("Main Camera");
        camera.SetLocalPosition({0, 0, -6});
        camera.Add<Camera>().Background = {0, 0, 1, 1};
    }
    void AddCube() {
        Object& cube = app_->GetWorld().Create("Cube");
        cube.Add<Shape>().Tint = {1, 0, 0, 1};
    }
    swapline::testing::GlTestContext gl_;
    std::unique_ptr<Application> app_;
};

// The menu's case: frames without the scene's shapes need nothing of its program, and the first
// frame with a shape builds it on the way.
TEST_F(SceneProgramTest, TheFirstFrameWithAShapeBuildsTheProgramAndShowsIt) {
    gl_.Draw(app_->GetWorld());
    EXPECT_GT(gl_.At(90, 160).B, 200);
    EXPECT_TRUE(gl_.renderer->BuildError().empty());
    AddCube();
    gl_.Draw(app_->GetWorld());
    EXPECT_TRUE(gl_.renderer->BuildError().empty()) << gl_.renderer->BuildError();
    EXPECT_GT(gl_.At(90, 160).R, 100);
    EXPECT_LT(gl_.At(90, 160).B, 50);
}

// The window prepares it after its first frame: once built it stays, and the shapes show.
TEST_F(SceneProgramTest, PreparingAheadBuildsOnceAndTheShapesShow) {
    std::string error;
    ASSERT_TRUE(gl_.renderer->PrepareAll(error)) << error;
    ASSERT_TRUE(gl_.renderer->PrepareAll(error)) << error;
    EXPECT_TRUE(error.empty());
    AddCube();
    gl_.Draw(app_->GetWorld());
    EXPECT_GT(gl_.At(90, 160).R, 100);
}

}  // namespace
}  // namespace eng::sdl
