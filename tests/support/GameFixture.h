#pragma once
// The harness of the game's behaviour tests: a game session with a fresh temporary store, a set
// clock at "01/15/2027 10:00:00" and seed 1, driven by the QA runner's GameDriver.
//
// No scene is loaded until the test asks, so that a test can write the saved progress that the
// scene reads when it starts:
//
//     class ShopTest : public swapline::testing::GameFixture {};
//     TEST_F(ShopTest, BuyingAHeartCostsItsPrice) {
//         Store().SetInt(swapline::keys::TotalCoins, 300);
//         LoadScene("Menu");
//         ASSERT_TRUE(Press("ControllVariables.OnClick_Buy", "0"));
//         EXPECT_EQ(PrefInt(swapline::keys::TotalCoins), 200);
//     }
//
// The driving helpers return an AssertionResult that carries the driver's reason, for use in
// ASSERT_TRUE / EXPECT_TRUE. A test that needs another seed, clock or frame rate calls StartSession
// first.
//
// A helper that hands out a reference (the session, an object by name) fails the test where it was
// called when there is nothing to hand out, instead of crashing the binary (see Found).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/GameSession.h"
#include "app/qa/Dump.h"
#include "app/qa/GameDriver.h"
#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "tests/support/Found.h"

namespace eng {
class Object;
}

namespace swapline::testing {

class GameFixture : public ::testing::Test {
public:
    static constexpr std::string_view DefaultNow = "01/15/2027 10:00:00";

    // A temporary store, the clock set at DefaultNow, seed 1, no scene loaded.
    static SessionConfig DefaultConfig();

protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the session (and the store with it) by a new one, driven in frames of 1/fps s.
    void StartSession(SessionConfig config, int fps = 60);
    // Loads a scene at once; fails the test when it is not registered.
    void LoadScene(std::string_view name);

    // A session that failed to start fails every test step that needs it.
    GameSession& Session(std::source_location where = std::source_location::current()) const;
    qa::GameDriver& Driver(std::source_location where = std::source_location::current()) const;
    eng::Application& App(std::source_location where = std::source_location::current()) const {
        return Session(where).App();
    }
    PrefsStore& Store(std::source_location where = std::source_location::current()) const {
        return Session(where).Store();
    }

    // Driving
    ::testing::AssertionResult Frames(int64_t count);
    ::testing::AssertionResult Run(double seconds);
    ::testing::AssertionResult Tap();
    ::testing::AssertionResult Tap(float x, float y);
    ::testing::AssertionResult Press(std::string_view target, std::string_view arg = {});
    ::testing::AssertionResult Hold(std::string_view target, std::string_view arg = {});
    ::testing::AssertionResult Release(std::string_view target);
    ::testing::AssertionResult Type(std::string_view target, std::string_view text);
    ::testing::AssertionResult SetField(std::string_view classDotField, std::string_view value);

    // Reading
    // The first shown object with the name, or null.
    eng::Object* Find(std::string_view name) const;
    // The first object with the name, shown or hidden; a test failure when there is none.
    eng::Object& Named(std::string_view name,
                       std::source_location where = std::source_location::current()) const;
    // The shown object is also drawn (no canvas above it has its drawing off).
    bool Shown(std::string_view name) const;
    // Content of the drawn Text on the named object; "" and a test failure when there is none.
    std::string Text(std::string_view name) const;
    // A class-wide field by "Class.Field"; a test failure when unknown or of another kind.
    eng::FieldValue Field(std::string_view classDotField) const;
    int FieldInt(std::string_view classDotField) const;
    float FieldFloat(std::string_view classDotField) const;
    bool FieldBool(std::string_view classDotField) const;
    std::string FieldText(std::string_view classDotField) const;
    std::vector<int> FieldInts(std::string_view classDotField) const;
    int32_t PrefInt(std::string_view key) const { return Store().GetInt(key); }
    std::string PrefText(std::string_view key) const { return Store().GetString(key); }
    // What was played or stopped since the last call (or the last dump).
    std::vector<eng::AudioEvent> TakeAudio();
    // Whether a clip was played (or played once) since the last TakeAudio; leaves the events.
    bool Played(std::string_view clip) const;
    // The QA runner's state dump, for anything else (it consumes audio and log like `dump`).
    qa::Json Dump();

private:
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<qa::GameDriver> driver_;
    std::unique_ptr<qa::Dump> dump_;
};

}  // namespace swapline::testing
