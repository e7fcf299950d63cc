// The window's input driving the real single run: keys resting on its buttons, and the loss of
// focus pausing it the way its pause button does.

#include <gtest/gtest.h>

#include "app/core/GameSession.h"
#include "app/qa/Dump.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/sdl/InputRouter.h"
#include "tests/support/Found.h"

namespace swapline {
namespace {

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        SessionConfig config;
        config.FirstScene.clear();
        std::string error;
        session_ = GameSession::Create(config, error);
        ASSERT_TRUE(session_) << error;
        session_->Store().SetInt("BestScore", 20);  // no first-run help
        ASSERT_TRUE(session_->LoadSceneNow("Level 1", &error)) << error;
        dump_ = std::make_unique<qa::Dump>(*session_);
        Run(3);  // past the countdown
    }
    eng::Application& App() { return session_->App(); }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            App().Frame(1.0 / 60);
            router_.AfterFrame(App());
        }
    }
    void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        router_.Handle(e, App(), box_);
    }
    void LoseFocus() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        router_.Handle(e, App(), box_);
    }
    qa::Json State() { return dump_->Peek(); }
    float LeftSlotX() {
        return testing::Found(App().GetWorld().Find("LeftPlayer"), "no shown LeftPlayer").Position().x;
    }

    std::unique_ptr<GameSession> session_;
    std::unique_ptr<qa::Dump> dump_;
    eng::sdl::InputRouter router_;
    eng::sdl::Letterbox box_{540, 960};
};

TEST_F(WindowInputTest, SpaceHoldsTheSpeedButtonAndTheSwapNeedsASecondFinger) {
    float leftX = LeftSlotX();
    Key(SDL_SCANCODE_SPACE, true);
    Run(0.5);
    EXPECT_EQ(State()["state"]["PlayerMovement"]["TouchIndex"], 1);
    EXPECT_EQ(State()["state"]["Activations"]["IsSpeedingUp"], true);
    Key(SDL_SCANCODE_LEFT, true);  // the swap key: a second finger, on free ground
    Run(1);
    Key(SDL_SCANCODE_LEFT, false);
    EXPECT_NEAR(LeftSlotX(), -leftX, 0.2f);
    Key(SDL_SCANCODE_SPACE, false);
    Run(0.2);
    EXPECT_EQ(State()["state"]["PlayerMovement"]["TouchIndex"], 0);
}

TEST_F(WindowInputTest, LosingFocusPausesTheRunAsItsPauseButtonDoes) {
    float leftX = LeftSlotX();
    Key(SDL_SCANCODE_SPACE, true);  // holding the speed button when the window goes away
    Run(0.3);
    LoseFocus();
    Run(1);
    qa::Json state = State();
    EXPECT_EQ(state["timeScale"], 0);
    EXPECT_EQ(state["state"]["PlayerMovement"]["TouchIndex"], 1);  // a tap on the pause panel swaps nothing
    EXPECT_EQ(state["state"]["Activations"]["IsSpeedingUp"], false);
    bool pausePanel = false;
    for (const auto& name : state["shown"]) pausePanel |= name == "PausePanel";
    EXPECT_TRUE(pausePanel) << state["shown"].dump();
    EXPECT_FLOAT_EQ(LeftSlotX(), leftX);  // and no phantom touch swapped the runners

    // Escape resumes from the pause panel.
    Key(SDL_SCANCODE_SPACE, false);
    Key(SDL_SCANCODE_ESCAPE, true);
    Run(0.1);
    Key(SDL_SCANCODE_ESCAPE, false);
    Run(0.5);
    EXPECT_EQ(State()["timeScale"], 1);
    EXPECT_EQ(State()["state"]["PlayerMovement"]["TouchIndex"], 0);
}

TEST_F(WindowInputTest, LosingFocusOnThePausePanelOrAfterTheRunChangesNothing) {
    Key(SDL_SCANCODE_ESCAPE, true);
    Run(0.1);
    Key(SDL_SCANCODE_ESCAPE, false);
    Run(0.2);
    ASSERT_EQ(State()["timeScale"], 0);
    LoseFocus();
    Run(0.5);
    EXPECT_EQ(State()["timeScale"], 0);  // still paused, not resumed by a second press somewhere
}

}  // namespace
}  // namespace swapline
