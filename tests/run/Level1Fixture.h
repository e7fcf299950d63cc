#pragma once
// Scene "Level 1" under the game test harness, with the saved progress a player has after the
// menu's first start (music and sound on, the upgrades' first values, 200 diamonds) and a best
// score that skips the help pages and the tutorial unless a test asks for them.
#include <gtest/gtest.h>

#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "run/Activations.h"
#include "run/PlayerCollisions.h"
#include "save/Keys.h"
#include "tests/support/GameFixture.h"

namespace swapline::testing {

class Level1Fixture : public GameFixture {
protected:
    static constexpr double CountdownSeconds = 4.8;

    // Loads the run; a missing best score means a first run (help pages and tutorial).
    void StartRun(std::optional<int> bestScore = 50) {
        Store().SetInt(keys::Music, 1);
        Store().SetInt(keys::Sound, 1);
        Store().SetInt(keys::SpeedUpMaxNum, 2);
        Store().SetInt(keys::ElectricityNum, 3);
        Store().SetInt(keys::ExteaHeartsNum, 0);
        Store().SetInt(keys::ShildNum, 0);
        if (!Store().HasKey(keys::TotalCoins)) Store().SetInt(keys::TotalCoins, 200);
        if (bestScore) Store().SetInt(keys::BestScore, *bestScore);
        LoadScene("Level 1");
    }

    // Past "GO", with the track moving.
    void StartRunning(std::optional<int> bestScore = 50) {
        StartRun(bestScore);
        ASSERT_TRUE(Run(CountdownSeconds + 0.1));
    }

    // A component of the run's controller; a test failure when the scene has no such component.
    template <class T>
    T& Controller(std::source_location where = std::source_location::current()) {
        eng::Object& controller = Named("GameController", where);
        return Found(controller.Get<T>(), "no " + std::string(T::StaticClassName) + " on GameController",
                     where);
    }

    // Ends the run the ordinary way with this score: the hearts run out in the next frame.
    void LoseLastHeart(int score) {
        ASSERT_TRUE(SetField("SceneManager.Score", std::to_string(score)));
        ASSERT_TRUE(SetField("SceneManager.Lifes", "0"));
        ASSERT_TRUE(Frames(1));
    }

    // Running, with this much electricity ("ElectricityNum", the fires of the orange fight), the track
    // stopped so that no cube interferes.
    void StartRunningWith(int electricity) {
        StartRun();
        Store().SetInt(keys::ElectricityNum, electricity);
        LoadScene("Level 1");
        ASSERT_TRUE(Run(CountdownSeconds + 0.1));
        ASSERT_TRUE(SetField("CameraController.speed", "0"));
    }

    // The left runner takes the cube that lifts the score to the orange milestone; the earlier
    // milestones are spent, as in a run that got there.
    void ReachOrangeMilestone() {
        Activations& parts = Controller<Activations>();
        ASSERT_NE(parts.LeftPlayerCollisions, nullptr);
        ASSERT_NE(parts.RightPlayerCollisions, nullptr);
        for (PlayerCollisions* slot : {parts.LeftPlayerCollisions, parts.RightPlayerCollisions}) {
            slot->CanActivePurple = false;
            slot->CanActiveGreen = false;
            slot->CanActiveBlack = false;
        }
        ASSERT_TRUE(SetField("SceneManager.Score", "499"));
        eng::Object& cube = App().GetWorld().Create("Red Cube");
        cube.SetTag("Red Cube");
        parts.LeftPlayerCollisions->TrueCollision(cube);
        ASSERT_TRUE(FieldBool("SceneManager.IsOrangeWave"));
    }

    // A restless player's move: a tap on any drawn, interactable button, if there is one.
    ::testing::AssertionResult TapAnyDrawnButton(eng::RandomGenerator& choose) {
        eng::UiSystem::DrawOrder(App().GetWorld(), drawn_);
        buttons_.clear();
        for (eng::UiRect* rect : drawn_)
            if (auto* button = rect->Owner().Get<eng::Button>(); button && button->Interactable)
                buttons_.push_back(button);
        if (buttons_.empty()) return ::testing::AssertionSuccess();
        eng::Button* button =
            buttons_[static_cast<size_t>(choose.RangeInclusive(0, static_cast<int>(buttons_.size()) - 1))];
        const eng::Vec2 centre = button->Owner().Get<eng::UiRect>()->CanvasRect().Center();
        return Tap(centre.x, centre.y);
    }

    float TimeScale() { return eng::Time::TimeScale(); }

private:
    std::vector<eng::UiRect*> drawn_;
    std::vector<eng::Button*> buttons_;
};

}  // namespace swapline::testing
