#pragma once
// Scene "Level 2" under the game test harness, for the rules of both sides' runner slots and
// activations: the carrier of both tracks is hidden, so that only the cubes and marks a test hands
// a runner reach it, and the hearts are set so that no side's run ends unless the test ends it.
#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <string_view>

#include "platform/Object.h"
#include "platform/World.h"
#include "save/Keys.h"
#include "tests/support/Found.h"
#include "tests/support/GameFixture.h"
#include "versus/Activations2.h"
#include "versus/Activations3.h"
#include "versus/CubeAdderController.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerCollisions3.h"

namespace swapline::testing {

class ScoringFixture : public GameFixture {
protected:
    static constexpr double CountdownSeconds = 4.8;

    // Loads the race at the given hardship level and the player's ratio upgrade, with the track out
    // of the way.
    void StartRace(std::string_view hardship = "Easy", int speedUpMax = 2) {
        Store().SetInt(keys::Sound, 1);
        Store().SetInt(keys::SpeedUpMaxNum, speedUpMax);
        Store().SetString(keys::HardshipLevel, hardship);
        LoadScene("Level 2");
        ASSERT_TRUE(Frames(2));
        Named("EnvironmentParent").SetActive(false);
        left2 = &Slot<PlayerCollisions2>("Pair", "LeftPlayer");
        right2 = &Slot<PlayerCollisions2>("Pair", "RightPlayer");
        left3 = &Slot<PlayerCollisions3>("BotPair", "LeftPlayer");
        right3 = &Slot<PlayerCollisions3>("BotPair", "RightPlayer");
        activations2 = &Component<Activations2>("GameController2");
        activations3 = &Component<Activations3>("GameController3");
    }

    template <class T>
    T& Component(std::string_view object, std::source_location where = std::source_location::current()) {
        return Found(Named(object, where).Get<T>(), "no " + std::string(T::StaticClassName) + " on " +
                                                         std::string(object), where);
    }
    template <class T>
    T& Slot(std::string_view pair, std::string_view slot,
            std::source_location where = std::source_location::current()) {
        eng::Object* child = Named(pair, where).FindChild(slot);
        return Found(child ? child->Get<T>() : nullptr, std::string(pair) + " has no " + std::string(slot), where);
    }

    // A tagged object beside the tracks, for a slot's rules to take.
    eng::Object& Cube(std::string_view tag, eng::Vec3 at = {100, 0, 0}) {
        eng::Object& cube = App().GetWorld().Create(tag);
        cube.SetTag(tag);
        cube.SetPosition(at);
        return cube;
    }

    // How many times the clip was played since the last TakeAudio.
    int PlayedCount(std::string_view clip) {
        int count = 0;
        for (const eng::AudioEvent& event : TakeAudio()) count += event.Clip == clip;
        return count;
    }

    static bool Pressable(const eng::Button* button) { return button && button->Interactable; }

    PlayerCollisions2* left2 = nullptr;
    PlayerCollisions2* right2 = nullptr;
    PlayerCollisions3* left3 = nullptr;
    PlayerCollisions3* right3 = nullptr;
    Activations2* activations2 = nullptr;
    Activations3* activations3 = nullptr;
};

}  // namespace swapline::testing
