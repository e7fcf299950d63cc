// A session owns what the game runs on: the store it binds, the settings it binds, the clock, the
// application with every scene, and the temporary folder it removes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "app/core/GameSession.h"
#include "save/Keys.h"
#include "tests/save/TempDir.h"

namespace swapline {
namespace {

using ::testing::HasSubstr;

// Creates sessions through GameSession::Create, which returns either a session or null with the
// reason in the error string, so each test checks the pointer before it uses the session. What a
// session binds is seen through the global accessors Prefs() and ActiveSettings(); they are
// compared with the session's own members while it lives, and the settings are read again once it
// is gone. Inner blocks and reset() fix the moment a session ends, because the checks on settings,
// folders and reopened stores depend on that order.
TEST(GameSession, BindsItsStoreAndSettingsForItsLifeAndStartsOnTheMenu) {
    SessionConfig config;
    config.Settings.Store.AppId = "game.swapline";
    std::string error;
    {
        auto session = GameSession::Create(config, error);
        ASSERT_NE(session, nullptr) << error;
        EXPECT_EQ(session->App().SceneName(), "Menu");
        EXPECT_EQ(&Prefs(), &session->Store());
        EXPECT_EQ(ActiveSettings().Store.AppId, "game.swapline");
        EXPECT_EQ(&session->App().GetClock(), &session->Clock());
        EXPECT_FALSE(session->Clock().IsSet()) << "no start moment: the local time";
        ASSERT_NE(session->Recording(), nullptr);
        EXPECT_EQ(&session->App().Audio(), session->Recording());
    }
    EXPECT_EQ(ActiveSettings().Store.AppId, "") << "the settings bound before come back";
}

TEST(GameSession, ATemporaryStoreGoesWithTheSessionAGivenOneStays) {
    std::string error;
    std::filesystem::path temporary;
    {
        auto session = GameSession::Create({}, error);
        ASSERT_NE(session, nullptr) << error;
        EXPECT_TRUE(session->HasTemporaryStore());
        // The path is copied out because the session that knows it is gone when the folder is
        // looked for again.
        temporary = session->DataDir();
        ASSERT_TRUE(session->Store().SetInt(keys::TotalCoins, 9));
        EXPECT_TRUE(std::filesystem::exists(temporary / "prefs.sqlite"));
    }
    EXPECT_FALSE(std::filesystem::exists(temporary));

    testing::TempDir dir;
    SessionConfig config;
    config.DataDir = dir.Path() / "saves";
    {
        auto session = GameSession::Create(config, error);
        ASSERT_NE(session, nullptr) << error;
        EXPECT_FALSE(session->HasTemporaryStore());
        ASSERT_TRUE(session->Store().SetInt(keys::TotalCoins, 9));
    }
    // The block above has closed the earlier session, so the 9 read here must come from the files
    // in the given folder.
    auto session = GameSession::Create(config, error);
    ASSERT_NE(session, nullptr) << error;
    EXPECT_EQ(session->Store().GetInt(keys::TotalCoins), 9);
}

TEST(GameSession, ASetClockAndTheSeedReachTheApplication) {
    SessionConfig config;
    config.Now = eng::DateTime{2027, 1, 15, 10, 0, 0};
    config.Seed = 7;
    std::string error;
    auto first = GameSession::Create(config, error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(eng::FormatStamp(first->App().GetClock().Now()), "01/15/2027 10:00:00");
    // Two half-second frames add up to one whole second, so the stamp moves from 10:00:00 to
    // 10:00:01.
    first->App().Frame(0.5);
    first->App().Frame(0.5);
    EXPECT_EQ(eng::FormatStamp(first->App().GetClock().Now()), "01/15/2027 10:00:01");
    const int draw = first->App().GetRandom().RangeInclusive(0, 1 << 30);
    // Ends the first session before the second is created, so the two never hold their bindings at
    // the same time.
    first.reset();

    auto second = GameSession::Create(config, error);
    ASSERT_NE(second, nullptr) << error;
    EXPECT_EQ(second->App().GetRandom().RangeInclusive(0, 1 << 30), draw) << "the same seed, the same draws";
}

TEST(GameSession, RefusesWhatItCannotStart) {
    std::string error;
    SessionConfig unknownScene;
    unknownScene.FirstScene = "Level 9";
    EXPECT_EQ(GameSession::Create(unknownScene, error), nullptr);
    EXPECT_THAT(error, HasSubstr("no scene named \"Level 9\""));

    testing::TempDir dir;
    const std::filesystem::path file = dir.Path() / "a file";
    // The unnamed stream closes at the end of the statement, so a regular file stands where the
    // folder is expected before Create runs.
    std::ofstream(file) << "not a folder";
    SessionConfig badDir;
    badDir.DataDir = file;
    badDir.StoreRequired = true;
    EXPECT_EQ(GameSession::Create(badDir, error), nullptr);
    EXPECT_THAT(error, HasSubstr("cannot open the saved progress in"));
}

}  // namespace
}  // namespace swapline
