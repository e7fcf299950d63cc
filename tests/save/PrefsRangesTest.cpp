// Saved integers outside their key's range read as the nearest bound, whoever wrote them: an edited
// file, another program, or a write of the game itself.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>
#include <string>

#include "platform/Log.h"
#include "save/KeyRanges.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "tests/save/TempDir.h"

namespace swapline {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t Highest = std::numeric_limits<int32_t>::max();

class PrefsRangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Creates the file with the store's own table.
        ASSERT_NE(PrefsStore::Open(dir.Path()), nullptr);
        eng::Log::Clear();
    }

    // Writes the row straight into the file, as another program would.
    void WriteRaw(std::string_view key, int32_t value) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir.Path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, 'int', ?2)", -1,
                                     &statement, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(statement, 2, value);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }

    testing::TempDir dir;
};

TEST_F(PrefsRangesTest, ValuesOutsideTheirRangeReadAsTheNearestBoundLoggedOncePerKey) {
    struct Case {
        std::string_view Key;
        int32_t Saved;
        int32_t Read;
    };
    const Case cases[] = {
        {keys::ExteaHeartsNum, 99, 3},  // would draw 99 heart icons
        {keys::ExteaHeartsNum, -7, 0},  // would let a purchase leave -6
        {keys::ShildNum, 4, 3},
        {keys::SpeedUpMaxNum, 0, 2},
        {keys::SpeedUpMaxNum, 7, 6},
        {keys::ElectricityNum, 2, 3},
        {keys::ElectricityNum, Highest, 7},
        {keys::BombNum, 0, 1},
        {keys::ColorInverterNum, 6, 5},
        {keys::BumpNum, Lowest, 1},
        {keys::AutorunTime, 14, 15},
        {keys::AutorunTime, 36, 35},
        {keys::Music, 2, 1},
        {keys::Sound, -1, 0},
        {keys::NeedPowerHelp, 5, 1},
        {keys::TotalCoins, -5, 0},
        {keys::TotalCoins, Lowest, 0},
        {keys::BestScore, -1, 0},
        {keys::WinNum, -3, 0},
        {keys::ExtraChanceNum, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " saved as " + std::to_string(c.Saved));
        WriteRaw(c.Key, c.Saved);
        auto store = PrefsStore::Open(dir.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt(c.Key), c.Read);
        EXPECT_EQ(store->GetInt(c.Key), c.Read);
        for (const PrefsStore::Entry& entry : store->All()) {
            if (entry.Name == c.Key) {
                EXPECT_EQ(entry.IntValue, c.Read);
            }
        }
        const auto lines = eng::Log::Drain();
        ASSERT_THAT(lines, SizeIs(1));
        EXPECT_THAT(lines[0],
                    AllOf(HasSubstr("\"" + std::string(c.Key) + "\""), HasSubstr(std::to_string(c.Saved)),
                          HasSubstr("reads as " + std::to_string(c.Read))));
        // Put back in range for the next case.
        WriteRaw(c.Key, c.Read);
    }
}

TEST_F(PrefsRangesTest, EveryBoundOfEveryKeyReadsAsItIsAndQuietly) {
    for (const keys::IntRange& range : keys::IntRanges) {
        for (const int32_t value : {range.Min, range.Max}) {
            WriteRaw(range.Key, value);
            auto store = PrefsStore::Open(dir.Path());
            EXPECT_EQ(store->GetInt(range.Key), value) << range.Key;
        }
    }
    EXPECT_THAT(eng::Log::Drain(), IsEmpty());
}

TEST_F(PrefsRangesTest, UnlimitedCountsGoUpToTheLimitOfTheirType) {
    for (const std::string_view key :
         {keys::TotalCoins, keys::BestScore, keys::ExtraChanceNum, keys::WinNum}) {
        WriteRaw(key, Highest);
    }
    auto store = PrefsStore::Open(dir.Path());
    for (const std::string_view key :
         {keys::TotalCoins, keys::BestScore, keys::ExtraChanceNum, keys::WinNum}) {
        EXPECT_EQ(store->GetInt(key), Highest) << key;
    }
    EXPECT_THAT(eng::Log::Drain(), IsEmpty());
}

TEST_F(PrefsRangesTest, MissingKeysTextsAndGiftCodesReadAsBefore) {
    WriteRaw("1234567890", 99);  // a gift code's key holds whatever it holds
    auto store = PrefsStore::Open(dir.Path());
    // Missing reads as 0, even where the range starts higher: the readers rely on it.
    EXPECT_FALSE(store->HasKey(keys::SpeedUpMaxNum));
    EXPECT_EQ(store->GetInt(keys::SpeedUpMaxNum), 0);
    EXPECT_EQ(store->GetInt(keys::AutorunTime), 0);
    EXPECT_EQ(store->GetInt("1234567890"), 99);
    ASSERT_TRUE(store->SetString(keys::HardshipLevel, "Impossible"));
    EXPECT_EQ(store->GetString(keys::HardshipLevel), "Impossible");
    EXPECT_THAT(eng::Log::Drain(), IsEmpty());
}

// A fixed key holding the other kind than its own (a text "Music", a number "ChanceTime") is not
// read as 0 behind the game's back: it is missing to every read, HasKey included, so that the game
// gives it its first value, with one log line per key; written again of its kind, it reads as usual.
TEST_F(PrefsRangesTest, AFixedKeyOfTheOtherKindReadsAsMissingLoggedOnce) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir.Path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "INSERT INTO prefs VALUES ('Music', 'text', 'on'), ('TotalCoins', 'text', '900'), "
                               "('ChanceTime', 'int', 5), ('Mixed', 'text', 'any'), ('4444444444', 'int', 1)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as found" : "opened again");
        auto store = PrefsStore::Open(dir.Path());
        ASSERT_NE(store, nullptr);
        for (const std::string_view key : {keys::Music, keys::TotalCoins, keys::ChanceTime}) {
            EXPECT_FALSE(store->HasKey(key)) << key;
            EXPECT_EQ(store->GetInt(key), 0) << key;
            EXPECT_EQ(store->GetString(key), "") << key;
        }
        // Names of no fixed key keep whatever kind they were written with.
        EXPECT_EQ(store->GetString("Mixed"), "any");
        EXPECT_EQ(store->GetInt("4444444444"), 1);
        EXPECT_THAT(store->All(), SizeIs(2));
        const auto lines = eng::Log::Drain();
        ASSERT_THAT(lines, SizeIs(3));
        EXPECT_THAT(lines[0], AllOf(HasSubstr("\"ChanceTime\""), HasSubstr("a number where a text belongs")));
        EXPECT_THAT(lines[1], AllOf(HasSubstr("\"Music\""), HasSubstr("a text where a number belongs")));
        EXPECT_THAT(lines[2], HasSubstr("\"TotalCoins\""));
        // Read again: no more lines.
        EXPECT_FALSE(store->HasKey(keys::Music));
        EXPECT_THAT(eng::Log::Drain(), IsEmpty());
    }

    // Written of its own kind, the key is back; written of the other kind, it is missing again.
    auto store = PrefsStore::Open(dir.Path());
    eng::Log::Clear();
    ASSERT_TRUE(store->SetInt(keys::Music, 1));
    EXPECT_TRUE(store->HasKey(keys::Music));
    EXPECT_EQ(store->GetInt(keys::Music), 1);
    ASSERT_TRUE(store->SetString(keys::ShildNum, "many"));
    EXPECT_FALSE(store->HasKey(keys::ShildNum));
    EXPECT_EQ(store->GetInt(keys::ShildNum), 0);
    EXPECT_THAT(eng::Log::Drain(), SizeIs(1));
    store.reset();
    store = PrefsStore::Open(dir.Path());
    EXPECT_EQ(store->GetInt(keys::Music), 1);
}

TEST_F(PrefsRangesTest, AnOutOfRangeWriteReadsBoundedNowAndAfterReopening) {
    auto store = PrefsStore::Open(dir.Path());
    ASSERT_TRUE(store->SetInt(keys::ShildNum, 9));
    EXPECT_EQ(store->GetInt(keys::ShildNum), 3);
    ASSERT_TRUE(store->Begin().SetInt(keys::ShildNum, 10).SetInt(keys::ExteaHeartsNum, -2).Commit());
    EXPECT_EQ(store->GetInt(keys::ShildNum), 3);
    EXPECT_EQ(store->GetInt(keys::ExteaHeartsNum), 0);
    // One line for each key, however often it is written out of range.
    EXPECT_THAT(eng::Log::Drain(), SizeIs(2));
    ASSERT_TRUE(store->SetInt(keys::ShildNum, 2));
    EXPECT_EQ(store->GetInt(keys::ShildNum), 2);
    ASSERT_TRUE(store->SetInt(keys::ExteaHeartsNum, 8));
    store.reset();

    store = PrefsStore::Open(dir.Path());
    EXPECT_EQ(store->GetInt(keys::ShildNum), 2);
    EXPECT_EQ(store->GetInt(keys::ExteaHeartsNum), 3);
}

}  // namespace
}  // namespace swapline
