/*
 * Exercises PrefsStore on real files: each fixture test gets its own folder, opens the store
 * there, writes, closes it and opens it again to see what reached the file. Damage is made from
 * outside, by rewriting bytes or by SQL on a second connection, and a parameterised test runs
 * every kind of damage through the same recovery checks. Failed writes come from a faulty disk or
 * a rival connection holding the write lock. The log is shared by the whole process, so tests
 * clear it before the part they measure and then count the lines drained. The last tests need no
 * fixture: they cover which store Prefs() returns and where the data folder lies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "tests/save/ScopedEnv.h"
#include "tests/save/Entries.h"
#include "tests/save/FaultyDisk.h"
#include "tests/save/TempDir.h"

namespace swapline {

// Found by argument lookup, so failures print entries readably.
void PrintTo(const PrefsStore::Entry& entry, std::ostream* out) {
    *out << '"' << entry.Name << "\" = ";
    // Only texts are quoted, so a failure tells the kinds apart: the number prints as "Other" =
    // 12, the text as "Other" = "12".
    if (entry.Kind == PrefKind::Int) {
        *out << entry.IntValue;
    } else {
        *out << '"' << entry.TextValue << '"';
    }
}

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using testing::Int;
using testing::Text;

// Returns the raw bytes, NULs included. A file that cannot be opened reads as an empty string, so
// an empty result does not prove that the file exists.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream is closed on return, so a store opened next sees all the
// bytes.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on the file with a connection of its own, as another program would.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied out because sqlite3_free releases it; on success SQLite leaves the
    // pointer null. The connection is closed before the assertion, which would otherwise return
    // early and leave it open on the file.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

// Finds everything moved aside, journals included. Directory order is unspecified, so the sort is
// what lets callers take the first entry as the database: its name is a prefix of its own "-wal"
// name and sorts before it.
std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

class PrefsStoreTest : public ::testing::Test {
protected:
    // Drops lines left by earlier tests in the same process, which would upset the exact line
    // counts below.
    void SetUp() override { eng::Log::Clear(); }

    // Uses EXPECT because ASSERT needs a function returning void. After a failed open the caller
    // therefore still goes on, with a null pointer.
    std::unique_ptr<PrefsStore> Open() {
        auto store = PrefsStore::Open(dir.Path());
        EXPECT_NE(store, nullptr);
        return store;
    }
    std::filesystem::path File() const { return dir.Path() / "prefs.sqlite"; }

    testing::TempDir dir;
};

TEST_F(PrefsStoreTest, MissingKeysReadAsZeroAndEmptyText) {
    auto store = Open();
    EXPECT_EQ(store->File(), File());
    EXPECT_FALSE(store->HasKey(keys::BestScore));
    EXPECT_EQ(store->GetInt(keys::BestScore), 0);
    EXPECT_EQ(store->GetString(keys::ChanceTime), "");
    EXPECT_THAT(store->All(), IsEmpty());
    EXPECT_THAT(eng::Log::Drain(), IsEmpty());
}

TEST_F(PrefsStoreTest, KeysKeepTheirKindAndValueAcrossReopening) {
    // Far longer than a database page, so the value has to be spread over several pages and joined
    // again on reading.
    const std::string longText(100000, 'x');
    {
        auto store = Open();
        EXPECT_TRUE(store->SetInt(keys::TotalCoins, 200));
        EXPECT_TRUE(store->SetInt("Min", std::numeric_limits<int32_t>::min()));
        EXPECT_TRUE(store->SetInt("Max", std::numeric_limits<int32_t>::max()));
        EXPECT_TRUE(store->SetInt("Zero", 0));
        EXPECT_TRUE(store->SetString(keys::ChanceTime, "03/07/2024 09:05:01"));
        EXPECT_TRUE(store->SetString("Empty", ""));
        EXPECT_TRUE(store->SetString("Long", longText));
        EXPECT_TRUE(store->SetString("Unicode", "Münze \xF0\x9F\x92\x8E"));
        // The length is given explicitly; built from the bare literal, the view would end at the
        // NUL and hold only "a".
        EXPECT_TRUE(store->SetString("Nul", std::string_view("a\0b", 3)));
        EXPECT_TRUE(store->SetInt(keys::TotalCoins, 150));  // overwrite
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt(keys::TotalCoins), 150);
    EXPECT_EQ(store->GetInt("Min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("Max"), std::numeric_limits<int32_t>::max());
    // A key holding 0 or the empty text exists; a missing one does not.
    EXPECT_TRUE(store->HasKey("Zero"));
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty"), "");
    EXPECT_EQ(store->GetString(keys::ChanceTime), "03/07/2024 09:05:01");
    EXPECT_EQ(store->GetString("Long"), longText);
    EXPECT_EQ(store->GetString("Unicode"), "Münze \xF0\x9F\x92\x8E");
    EXPECT_EQ(store->GetString("Nul"), std::string("a\0b", 3));
    EXPECT_THAT(eng::Log::Drain(), IsEmpty());
}

// A name has one row whatever its kind: writing the other kind replaces the value instead of
// adding a second entry, which is why two names written twice each leave exactly two entries after
// reopening.
TEST_F(PrefsStoreTest, ReadingAsTheOtherKindIsMissingAndWritingItReplaces) {
    {
        auto store = Open();
        ASSERT_TRUE(store->SetInt("Mixed", 7));
        EXPECT_EQ(store->GetString("Mixed"), "");
        ASSERT_TRUE(store->SetString("Mixed", "seven"));
        EXPECT_EQ(store->GetInt("Mixed"), 0);
        EXPECT_EQ(store->GetString("Mixed"), "seven");

        ASSERT_TRUE(store->SetString("Other", "12"));
        EXPECT_EQ(store->GetInt("Other"), 0);  // a text of digits is still a text
        ASSERT_TRUE(store->SetInt("Other", 12));
        EXPECT_EQ(store->GetString("Other"), "");
    }
    auto store = Open();
    EXPECT_THAT(store->All(), ElementsAre(Text("Mixed", "seven"), Int("Other", 12)));
}

TEST_F(PrefsStoreTest, NamesAreCaseSensitiveAndNeverPartOfTheSql) {
    // Besides quotes and SQL text, the list has a parameter marker, the empty name and a name of
    // 10 bytes with a NUL at index 3. All must work as ordinary keys.
    const std::string hostile[] = {
        "x'); DROP TABLE prefs; --", "\"; DELETE FROM prefs; --", "?1", "", std::string("nul\0inside", 10),
    };
    {
        auto store = Open();
        ASSERT_TRUE(store->SetInt("Music", 1));
        ASSERT_TRUE(store->SetInt("music", 2));
        ASSERT_TRUE(store->SetInt("MUSIC", 3));
        for (size_t i = 0; i < std::size(hostile); ++i) {
            // Each name gets its own number, 10 to 14, so two names falling together would show as
            // a wrong value and not only as a wrong count.
            ASSERT_TRUE(store->SetInt(hostile[i], static_cast<int32_t>(10 + i))) << i;
        }
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("Music"), 1);
    EXPECT_EQ(store->GetInt("music"), 2);
    EXPECT_EQ(store->GetInt("MUSIC"), 3);
    EXPECT_FALSE(store->HasKey("MuSiC"));
    for (size_t i = 0; i < std::size(hostile); ++i) {
        EXPECT_EQ(store->GetInt(hostile[i]), static_cast<int32_t>(10 + i)) << i;
    }
    EXPECT_FALSE(store->HasKey("nul"));  // the name is not cut at the NUL
    EXPECT_THAT(store->All(), SizeIs(3 + std::size(hostile)));
}

TEST_F(PrefsStoreTest, AllListsEveryKeySortedByName) {
    auto store = Open();
    ASSERT_TRUE(store->SetString("b", "text"));
    ASSERT_TRUE(store->SetInt("a", 1));
    ASSERT_TRUE(store->SetInt("B", 2));
    ASSERT_TRUE(store->SetInt("\xC3\xA4", 3));  // "ä": bytes above ASCII sort last
    ASSERT_TRUE(store->SetInt("A1", 4));
    // The order is by byte value, not alphabetical: "A1" and "B" (0x41, 0x42) come before "a" and
    // "b" (0x61, 0x62), and 0xC3 follows them all.
    EXPECT_THAT(store->All(),
                ElementsAre(Int("A1", 4), Int("B", 2), Int("a", 1), Text("b", "text"), Int("\xC3\xA4", 3)));
}

TEST_F(PrefsStoreTest, OpenCreatesTheFolder) {
    const std::filesystem::path nested = dir.Path() / "a" / "b";
    auto store = PrefsStore::Open(nested);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("K", 1));
    EXPECT_TRUE(std::filesystem::exists(nested / "prefs.sqlite"));
}

// A path below a regular file can never become a folder, so this fails whatever rights the user
// running the test has.
TEST_F(PrefsStoreTest, OpenFailsWithOneLineWhereNoFolderCanBe) {
    WriteFile(dir.Path() / "plain-file", "not a folder");
    EXPECT_EQ(PrefsStore::Open(dir.Path() / "plain-file" / "data"), nullptr);
    const auto lines = eng::Log::Drain();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], HasSubstr("plain-file"));
}

// Each way a file can be unusable: moved aside, one log line, a fresh store that works.
struct DamageCase {
    const char* Name;
    // Leaves a damaged file at the given path, with no connection open on it. The test has not
    // created a store beforehand, so a function that needs one opens and closes it itself.
    void (*Damage)(const std::filesystem::path& file);
};
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.Name; }

// A file cut to nothing (by a tool, a crash of something else, a full disk while copying it in).
void Emptied(const std::filesystem::path& file) {
    {
        auto store = PrefsStore::Open(file.parent_path());
        ASSERT_TRUE(store->SetInt(keys::TotalCoins, 900));
    }
    for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(file.string() + journal);
    // SQLite itself takes a file of zero bytes for a new, empty database and opens it without
    // complaint, so the store has to notice this case on its own.
    WriteFile(file, "");
}

// No SQLite header at all, with a journal beside it that belongs to nothing. The journal test
// below reuses this to check that both files move together.
void NotADatabase(const std::filesystem::path& file) {
    WriteFile(file, std::string(5000, 'G'));
    WriteFile(std::filesystem::path(file.string() + "-wal"), "stale journal");
}

// A healthy SQLite database, created by this very statement, that simply lacks the store's table:
// the pages are sound, only the schema is foreign.
void AnotherSchema(const std::filesystem::path& file) { RunSql(file, "CREATE TABLE scores (value INTEGER)"); }

// The table and its row are intact; only user_version, a number SQLite keeps in the header for the
// application's use, differs. The store is closed first so that the change is made with no other
// connection open.
void AnotherVersion(const std::filesystem::path& file) {
    auto store = PrefsStore::Open(file.parent_path());
    ASSERT_TRUE(store->SetInt("K", 1));
    store.reset();
    RunSql(file, "PRAGMA user_version = 99");
}

void CorruptPages(const std::filesystem::path& file) {
    {
        // The inner scope closes the store before the bytes are read, so the rows are in the main
        // file and not in a journal. 300 texts of 200 bytes make some 60,000 bytes, well past the
        // three pages required below.
        auto store = PrefsStore::Open(file.parent_path());
        for (int i = 0; i < 300; ++i) {
            ASSERT_TRUE(store->SetString("Key" + std::to_string(i), std::string(200, 'v')));
        }
    }
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Keep the header page, scramble the pages of the table.
    for (size_t at = 4096; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 131 % 251);
    // The pattern is fixed, so every run damages the file alike. The first byte of the second
    // page, at 4096, becomes 4096 * 131 % 251 = 189, which is no valid page type, while the
    // untouched first page still identifies the file as SQLite's.
    WriteFile(file, bytes);
}

// A store of a few keys, closed, and its bytes to be damaged by hand.
std::string SavedStoreBytes(const std::filesystem::path& file) {
    {
        auto store = PrefsStore::Open(file.parent_path());
        EXPECT_TRUE(store->SetInt(keys::BestScore, 120));
        EXPECT_TRUE(store->SetInt(keys::TotalCoins, 900));
        EXPECT_TRUE(store->SetString(keys::ChanceTime, "01/15/2027 10:00:00"));
    }
    // Callers edit the main file only. Were a journal left, SQLite would prefer the pages in it
    // and could hide the edit.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << "the close folds the journal in";
    return ReadFile(file);
}

// A header SQLite refuses to read: the schema format number (bytes 44..47) beyond any it knows, which
// it reports as "unsupported file format" with a code that is not one of damage.
void UnsupportedFormat(const std::filesystem::path& file) {
    std::string bytes = SavedStoreBytes(file);
    // The number is stored with its highest byte first, so changing the last byte alone turns it
    // into 255; SQLite knows formats 1 to 4.
    bytes[47] = '\xff';
    WriteFile(file, bytes);
}

// A header whose write version (byte 18) is one SQLite cannot write: the file opens for writing, reads
// well, and refuses every write ("attempt to write a readonly database").
void WriteVersionTooNew(const std::filesystem::path& file) {
    std::string bytes = SavedStoreBytes(file);
    // SQLite knows 1 (rollback journal) and 2 (write-ahead log). The read version in byte 19 stays
    // as it was, so reading works and only an attempted write shows the problem.
    bytes[18] = 3;
    WriteFile(file, bytes);
}

// The table's statement in the schema spoiled: SQLite cannot read the schema at all.
void DamagedSchema(const std::filesystem::path& file) {
    std::string bytes = SavedStoreBytes(file);
    const size_t at = bytes.find("CREATE TABLE prefs");
    ASSERT_NE(at, std::string::npos);
    // The replacement has the same six letters' length, so no offset in the page shifts and the
    // statement's text is the only thing spoiled.
    bytes.replace(at, 6, "CREATX");
    WriteFile(file, bytes);
}

// Two rows out of key order, one name written over with another's: the quick check passes it, and a
// write may land on one copy of "TotalCoins" while the next start reads the other.
void KeysOutOfOrder(const std::filesystem::path& file) {
    {
        auto store = PrefsStore::Open(file.parent_path());
        ASSERT_TRUE(store->SetInt(keys::TotalCoins, 100));
        ASSERT_TRUE(store->SetInt("TotalCoinz", 500));
    }
    std::string bytes = ReadFile(file);
    const size_t at = bytes.find("TotalCoinz");
    ASSERT_NE(at, std::string::npos);
    // "TotalCoin" fills indexes 0 to 8, so index 9 is the final "z". Changing it to "s" gives two
    // entries named "TotalCoins", with 100 and 500, without altering any length.
    bytes[at + 9] = 's';
    WriteFile(file, bytes);
    // The damage the old check let through.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string quick;
    // A passing check returns the single row "ok". Returning 0 from the callback lets the query go
    // on; with several rows the last would be kept.
    sqlite3_exec(
        db, "PRAGMA quick_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &quick, nullptr);
    sqlite3_close(db);
    // Keeps the case meaningful: if the quick check did report this damage, the test would no
    // longer show that opening needs a stricter one.
    ASSERT_EQ(quick, "ok");
}

class DamagedFileTest : public PrefsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().Damage(File());
    // An ASSERT inside the damage function leaves only that function, so the test has to stop here
    // itself or it would go on with a file that is not damaged as intended.
    if (HasFatalFailure()) return;
    // Has to be read before opening, which moves the file away. The log is cleared after the
    // damage for a like reason: some damage functions open stores of their own.
    const std::string damagedBytes = ReadFile(File());
    eng::Log::Clear();

    PrefsStore::OpenReport report;
    auto store = PrefsStore::Open(dir.Path(), &report);
    ASSERT_NE(store, nullptr) << report.Problem;
    EXPECT_THAT(store->All(), IsEmpty());

    const auto lines = eng::Log::Drain();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], HasSubstr("damaged"));
    const auto moved = DamagedFiles(dir.Path());
    ASSERT_FALSE(moved.empty());
    EXPECT_THAT(lines[0], HasSubstr(moved[0].string()));
    // Comparing inside EXPECT_TRUE makes a mismatch print the message instead of kilobytes of
    // binary.
    EXPECT_TRUE(ReadFile(moved[0]) == damagedBytes) << "the moved file is not the damaged one as it was";
    EXPECT_EQ(report.MovedAside, moved[0]) << "the report tells where it went";
    EXPECT_FALSE(report.Damage.empty());
    EXPECT_EQ(report.Problem, "");

    // The fresh store keeps its writes, and opening it again is quiet.
    ASSERT_TRUE(store->SetInt(keys::TotalCoins, 200));
    // Closes the old store first; assigning the result of Open() directly would open the second
    // while the first was still alive.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt(keys::TotalCoins), 200);
    EXPECT_THAT(eng::Log::Drain(), IsEmpty());
    // The same list as before: the second opening found the fresh file good and moved nothing
    // more.
    EXPECT_EQ(DamagedFiles(dir.Path()), moved);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedFileTest,
                         ::testing::Values(DamageCase{"Emptied", Emptied},
                                           DamageCase{"NotADatabase", NotADatabase},
                                           DamageCase{"AnotherSchema", AnotherSchema},
                                           DamageCase{"AnotherVersion", AnotherVersion},
                                           DamageCase{"CorruptPages", CorruptPages},
                                           DamageCase{"UnsupportedFormat", UnsupportedFormat},
                                           DamageCase{"WriteVersionTooNew", WriteVersionTooNew},
                                           DamageCase{"DamagedSchema", DamagedSchema},
                                           DamageCase{"KeysOutOfOrder", KeysOutOfOrder}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PrefsStoreTest, MovedAsideKeepsTheJournalBesideTheFile) {
    NotADatabase(File());
    auto store = Open();
    const auto moved = DamagedFiles(dir.Path());
    ASSERT_FALSE(moved.empty());
    // The suffix follows the new name, as SQLite looks for a journal at the database's own path
    // plus "-wal"; the pair therefore still belongs together after the move.
    const std::filesystem::path journal = moved[0].string() + "-wal";
    EXPECT_THAT(moved, ::testing::Contains(journal));
    EXPECT_EQ(ReadFile(journal), "stale journal");
}

// The test write at open is refused by the disk, not by the file (a full disk, another program holding
// the lock): nothing is moved aside, the store reads what is saved, and writes say they failed.
TEST_F(PrefsStoreTest, AStoreTheDiskWillNotWriteOpensAsItIsAndIsNotTakenForDamage) {
    {
        auto store = Open();
        ASSERT_TRUE(store->SetInt(keys::TotalCoins, 4000));
    }
    struct Refusal {
        const char* Name;
        // The returned function owns whatever keeps the refusal going, so it must be held while
        // the store is tested and called once afterwards.
        std::function<std::function<void()>()> Start;  // starts the refusal, returns what ends it
    };
    const Refusal refusals[] = {
        {"full disk",
         [] {
             // std::function requires a callable that can be copied, hence the shared pointer.
             // Once Start returns, the ending function holds the only reference, and resetting it
             // destroys the faulty disk.
             auto disk = std::make_shared<testing::FaultyDisk>();
             disk->FillAfter(0);
             return std::function<void()>([disk]() mutable { disk.reset(); });
         }},
        {"locked by another program",
         [this] {
             sqlite3* locker = nullptr;
             EXPECT_EQ(sqlite3_open(File().c_str(), &locker), SQLITE_OK);
             // BEGIN IMMEDIATE takes the write lock at once rather than at the first write. Other
             // connections can still read, which is why the saved coins are expected below.
             EXPECT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
             return std::function<void()>([locker] {
                 sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
                 sqlite3_close(locker);
             });
         }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.Name);
        const std::function<void()> end = refusal.Start();
        {
            PrefsStore::OpenReport report;
            auto store = PrefsStore::Open(dir.Path(), &report);
            ASSERT_NE(store, nullptr) << report.Problem;
            EXPECT_EQ(report.MovedAside, std::filesystem::path());
            EXPECT_EQ(store->GetInt(keys::TotalCoins), 4000);
            EXPECT_FALSE(store->SetInt(keys::TotalCoins, 5000));
            // The refused 5000 must not show up in reads either: what the store returns stays
            // equal to what is on disk.
            EXPECT_EQ(store->GetInt(keys::TotalCoins), 4000);
        }
        // The store is already closed here, so its closing too happened under the refusal. The
        // refusal must end before the next Open(), which is expected to behave normally.
        end();
        EXPECT_THAT(DamagedFiles(dir.Path()), IsEmpty());
        EXPECT_EQ(Open()->GetInt(keys::TotalCoins), 4000);
    }
}

// Another connection holds the write lock: writes fail as on a full or read-only disk.
class FailingWriteTest : public PrefsStoreTest {
protected:
    void Lock() {
        ASSERT_EQ(sqlite3_open(File().c_str(), &locker), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Unlock() {
        sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(locker);
        // Null means that no lock is held; TearDown relies on it to avoid closing the connection
        // twice.
        locker = nullptr;
    }
    // Runs even when an assertion ended the test early, and before the fixture's folder is
    // destroyed, so a held lock is released while its file still exists.
    void TearDown() override {
        if (locker) Unlock();
    }

    sqlite3* locker = nullptr;
};

TEST_F(FailingWriteTest, ReportsFalseKeepsTheSavedValueAndLogsOnce) {
    auto store = Open();
    ASSERT_TRUE(store->SetInt(keys::TotalCoins, 200));
    ASSERT_TRUE(store->SetString(keys::ChanceTime, "01/01/2024 00:00:00"));
    Lock();

    EXPECT_FALSE(store->SetInt(keys::TotalCoins, 500));
    EXPECT_FALSE(store->SetString(keys::ChanceTime, "02/02/2024 00:00:00"));
    EXPECT_FALSE(store->SetInt("NewKey", 1));
    EXPECT_EQ(store->GetInt(keys::TotalCoins), 200);
    EXPECT_EQ(store->GetString(keys::ChanceTime), "01/01/2024 00:00:00");
    EXPECT_FALSE(store->HasKey("NewKey"));
    auto lines = eng::Log::Drain();
    // Three writes failed but only the first, to "TotalCoins", is logged; a failing disk does not
    // fill the log with a line per write.
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], HasSubstr("TotalCoins"));

    // Once writes work again, a later failure is reported again.
    Unlock();
    // A successful write is what arms the report again, so the next failure gives a new line.
    EXPECT_TRUE(store->SetInt(keys::TotalCoins, 300));
    Lock();
    EXPECT_FALSE(store->SetInt(keys::TotalCoins, 400));
    EXPECT_THAT(eng::Log::Drain(), SizeIs(1));
    Unlock();

    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt(keys::TotalCoins), 300);
    EXPECT_EQ(store->GetString(keys::ChanceTime), "01/01/2024 00:00:00");
    EXPECT_FALSE(store->HasKey("NewKey"));
}

// A binding lasts as long as the object Bind returns. Destroying the inner one brings back the
// outer store, so bindings have to end in the reverse order of their making, as nested scopes
// ensure.
TEST(PrefsBinding, PrefsIsTheInnermostBoundStore) {
    auto outer = PrefsStore::OpenInMemory();
    auto inner = PrefsStore::OpenInMemory();
    {
        auto outerBinding = PrefsStore::Bind(outer.get());
        EXPECT_EQ(&Prefs(), outer.get());
        {
            auto innerBinding = PrefsStore::Bind(inner.get());
            EXPECT_EQ(&Prefs(), inner.get());
        }
        EXPECT_EQ(&Prefs(), outer.get());
    }
    ASSERT_TRUE(outer->SetInt("K", 1));
    EXPECT_EQ(outer->GetInt("K"), 1);
    EXPECT_FALSE(inner->HasKey("K"));
}

TEST(PrefsBinding, UnboundPrefsIsAMemoryStoreWithOneLogLine) {
    eng::Log::Clear();
    PrefsStore& fallback = Prefs();
    EXPECT_TRUE(fallback.File().empty());
    // Every unbound call must give the same store; with a new one each time, the 3 written next
    // would be lost to the following read.
    EXPECT_EQ(&Prefs(), &fallback);
    EXPECT_TRUE(fallback.SetInt("K", 3));
    EXPECT_EQ(Prefs().GetInt("K"), 3);
    EXPECT_THAT(eng::Log::Drain(), SizeIs(1));
}

TEST(PrefsDataDir, FollowsXdgDataHomeElseHome) {
    testing::ScopedEnv home("HOME", "/home/player");
    {
        testing::ScopedEnv data("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DefaultDataDir(), std::filesystem::path("/data/xdg/swapline"));
    }
    {
        // A relative path is passed over as if the variable were not set, as the XDG base
        // directory specification asks; otherwise the saves would depend on the folder the game
        // was started from.
        testing::ScopedEnv data("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(DefaultDataDir(), std::filesystem::path("/home/player/.local/share/swapline"));
    }
    testing::ScopedEnv data("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DefaultDataDir(), std::filesystem::path("/home/player/.local/share/swapline"));
}

}  // namespace
}  // namespace swapline
