#pragma once
// Scene "Level 2" under the game test harness for the power-ups: the saved progress a player has
// after the menu's first start, no extra hearts or shields (so that hearts are what a test sets),
// the levels a test asks for, and lookups of what the power-ups lay on the computer's track.
#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/World.h"
#include "save/Keys.h"
#include "tests/support/GameFixture.h"
#include "versus/PowerUpController.h"

namespace swapline::testing {

// The saved levels of the power-ups.
struct PowerUpLevels {
    int Stones = 1, ColorChanger = 1, Bomb = 1, AutoRunSeconds = 15;
};

class PowerUpFixture : public GameFixture {
protected:
    static constexpr double CountdownSeconds = 4.8;

    void StartRace(PowerUpLevels levels = PowerUpLevels()) {
        Store().SetInt(keys::Music, 1);
        Store().SetInt(keys::Sound, 1);
        Store().SetInt(keys::SpeedUpMaxNum, 2);
        Store().SetInt(keys::ExteaHeartsNum, 0);
        Store().SetInt(keys::ShildNum, 0);
        Store().SetInt(keys::TotalCoins, 200);
        Store().SetInt(keys::BumpNum, levels.Stones);
        Store().SetInt(keys::ColorInverterNum, levels.ColorChanger);
        Store().SetInt(keys::BombNum, levels.Bomb);
        Store().SetInt(keys::AutorunTime, levels.AutoRunSeconds);
        Store().SetString(keys::HardshipLevel, "Easy");
        LoadScene("Level 2");
    }

    // Past "GO" with both tracks stopped, so that nothing the power-ups lay moves away.
    void StartStill(PowerUpLevels levels = PowerUpLevels()) {
        StartRace(levels);
        ASSERT_TRUE(Run(CountdownSeconds + 0.1));
        StopTracks();
    }

    void StopTracks() {
        ASSERT_TRUE(SetField("CameraController2.speed", "0"));
        ASSERT_TRUE(SetField("CameraController3.speed", "0"));
    }

    PowerUpController& Controller(std::source_location where = std::source_location::current()) {
        return Found(Named("PowerUpController", where).Get<PowerUpController>(), "no PowerUpController", where);
    }

    float PlayerZ() { return Named("PlayerPos").Position().z; }

    // The live objects of that name directly under the track carrier, in the order they were laid.
    std::vector<eng::Object*> Laid(std::string_view name) {
        std::vector<eng::Object*> found;
        for (eng::Object* child : Named("EnvironmentParent").Children())
            if (child->Name() == name && !child->IsRemoving()) found.push_back(child);
        return found;
    }
};

}  // namespace swapline::testing
