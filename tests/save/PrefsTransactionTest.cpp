// Several keys as one transaction: all of them or none, whatever the disk does in between, and the
// store's in-memory copy always agrees with what is on disk.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "tests/save/FaultyDisk.h"
#include "tests/save/Entries.h"
#include "tests/save/TempDir.h"

namespace swapline {

void PrintTo(const PrefsStore::Entry& entry, std::ostream* out);

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using testing::Int;
using testing::Text;

// What a shop purchase leaves before the action: coins and a level, and a long text so that the
// transaction spans several pages (and several writes of the WAL).
void SaveBefore(PrefsStore& store) {
    ASSERT_TRUE(store.SetInt(keys::TotalCoins, 500));
    ASSERT_TRUE(store.SetInt(keys::ExteaHeartsNum, 1));
    ASSERT_TRUE(store.SetString("Note", std::string(6000, 'a')));
}

const std::vector<PrefsStore::Entry> Before = {Int(keys::ExteaHeartsNum.data(), 1),
                                               Text("Note", std::string(6000, 'a')),
                                               Int(keys::TotalCoins.data(), 500)};
const std::vector<PrefsStore::Entry> After = {Int(keys::ExteaHeartsNum.data(), 2), Text("Gift", "1234567890"),
                                              Text("Note", std::string(6000, 'b')),
                                              Int(keys::TotalCoins.data(), 350)};

// The action: pay, raise the level, replace the text, add a key.
bool Act(PrefsStore& store) {
    return store.Begin()
        .SetInt(keys::TotalCoins, 350)
        .SetInt(keys::ExteaHeartsNum, 2)
        .SetString("Note", std::string(6000, 'b'))
        .SetString("Gift", "1234567890")
        .Commit();
}

class PrefsTransactionTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::Clear(); }

    std::unique_ptr<PrefsStore> Open(const testing::TempDir& in) {
        auto store = PrefsStore::Open(in.Path());
        EXPECT_NE(store, nullptr);
        return store;
    }

    testing::TempDir dir;
};

TEST_F(PrefsTransactionTest, CommitWritesEveryKeyAndTheyStayAcrossReopening) {
    auto store = Open(dir);
    SaveBefore(*store);
    PrefsStore::Transaction transaction = store->Begin();
    transaction.SetInt(keys::TotalCoins, 350).SetInt(keys::ExteaHeartsNum, 2);
    transaction.SetString("Note", std::string(6000, 'b')).SetString("Gift", "1234567890");
    EXPECT_FALSE(transaction.Empty());
    // Nothing is read from a transaction before it commits.
    EXPECT_EQ(store->All(), Before);

    EXPECT_TRUE(transaction.Commit());
    EXPECT_TRUE(transaction.Empty());
    EXPECT_EQ(store->All(), After);
    EXPECT_THAT(eng::Log::Drain(), IsEmpty());

    store.reset();
    store = Open(dir);
    EXPECT_EQ(store->All(), After);
}

TEST_F(PrefsTransactionTest, LaterWritesOfAKeyWinAndAKindCanChange) {
    auto store = Open(dir);
    ASSERT_TRUE(store->SetString("Mixed", "text"));
    ASSERT_TRUE(store->Begin().SetInt("K", 1).SetInt("K", 2).SetInt("Mixed", 5).SetString("T", "x").Commit());
    EXPECT_THAT(store->All(), ElementsAre(Int("K", 2), Int("Mixed", 5), Text("T", "x")));
    store.reset();
    store = Open(dir);
    EXPECT_THAT(store->All(), ElementsAre(Int("K", 2), Int("Mixed", 5), Text("T", "x")));
}

TEST_F(PrefsTransactionTest, AnEmptyOrDroppedTransactionWritesNothing) {
    auto store = Open(dir);
    EXPECT_TRUE(store->Begin().Commit());
    { store->Begin().SetInt(keys::TotalCoins, 7); }
    EXPECT_FALSE(store->HasKey(keys::TotalCoins));
    store.reset();
    store = Open(dir);
    EXPECT_THAT(store->All(), IsEmpty());
}

TEST_F(PrefsTransactionTest, ATransactionWorksOnAStoreInMemory) {
    auto store = PrefsStore::OpenInMemory();
    ASSERT_TRUE(store->Begin().SetInt(keys::TotalCoins, 3).SetString(keys::HardshipLevel, "Hard").Commit());
    EXPECT_EQ(store->GetInt(keys::TotalCoins), 3);
    EXPECT_EQ(store->GetString(keys::HardshipLevel), "Hard");
}

// How many writes reach the file system when the action commits on a disk that takes everything.
int WritesOfTheAction() {
    testing::TempDir probeDir;
    testing::FaultyDisk disk;
    auto store = PrefsStore::Open(probeDir.Path());
    SaveBefore(*store);
    const int before = disk.Writes();
    EXPECT_TRUE(Act(*store));
    return disk.Writes() - before;
}

// The disk fills up at each write of the commit in turn: the first frame of the WAL, the middle
// ones, the last (the commit frame). Each time nothing of the action is saved, the copy that reads
// come from is as before, and once the disk has room again the same action goes through.
TEST_F(PrefsTransactionTest, ACommitRefusedByAFullDiskAtAnyOfItsWritesChangesNothing) {
    const int writes = WritesOfTheAction();
    ASSERT_GE(writes, 3) << "the action should span several writes";
    for (int allowed = 0; allowed < writes; ++allowed) {
        SCOPED_TRACE("the disk is full after " + std::to_string(allowed) + " of " + std::to_string(writes) +
                     " writes");
        testing::TempDir caseDir;
        testing::FaultyDisk disk;
        auto store = Open(caseDir);
        SaveBefore(*store);
        eng::Log::Clear();

        disk.FillAfter(allowed);
        EXPECT_FALSE(Act(*store));
        EXPECT_EQ(store->All(), Before);
        const auto lines = eng::Log::Drain();
        ASSERT_THAT(lines, SizeIs(1));
        EXPECT_THAT(lines[0], HasSubstr("\"TotalCoins\", \"ExteaHeartsNum\", \"Note\", \"Gift\""));
        EXPECT_THAT(lines[0], HasSubstr("disk is full"));

        // Reopened (as after a restart on the same full disk): still as before.
        store.reset();
        store = Open(caseDir);
        EXPECT_EQ(store->All(), Before);

        disk.Heal();
        EXPECT_TRUE(Act(*store));
        EXPECT_EQ(store->All(), After);
        store.reset();
        store = Open(caseDir);
        EXPECT_EQ(store->All(), After);
    }
}

TEST_F(PrefsTransactionTest, ADiskTurnedReadOnlyRefusesTheCommit) {
    testing::FaultyDisk disk;
    auto store = Open(dir);
    SaveBefore(*store);
    disk.MakeReadOnly();
    EXPECT_FALSE(Act(*store));
    EXPECT_EQ(store->All(), Before);
    // A single write after it fails the same way; the failure is logged once until a write works.
    EXPECT_FALSE(store->SetInt(keys::TotalCoins, 1));
    EXPECT_EQ(store->GetInt(keys::TotalCoins), 500);
    EXPECT_THAT(eng::Log::Drain(), SizeIs(1));
    disk.Heal();
    store.reset();
    store = Open(dir);
    EXPECT_EQ(store->All(), Before);
}

TEST_F(PrefsTransactionTest, AStoreLockedByAnotherProgramRefusesTheCommitBeforeAnyRow) {
    auto store = Open(dir);
    SaveBefore(*store);
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "prefs.sqlite").c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(Act(*store));
    EXPECT_EQ(store->All(), Before);
    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);

    EXPECT_TRUE(Act(*store));
    EXPECT_EQ(store->All(), After);
}

}  // namespace
}  // namespace swapline
