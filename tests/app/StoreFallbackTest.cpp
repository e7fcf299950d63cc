// A store that cannot be opened does not stop the game: the session plays on a store in memory and
// says once that progress will not be kept; only the QA runner's --data-dir insists on its folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/core/GameSession.h"
#include "platform/Log.h"
#include "save/Keys.h"
#include "tests/app/Swapline.h"
#include "tests/save/FaultyDisk.h"
#include "tests/save/ScopedEnv.h"
#include "tests/save/TempDir.h"

namespace swapline {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

struct UnusableCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* Name;
    // Spoils the data folder (or the disk under it) for the time of the test.
    std::function<void(const std::filesystem::path& dir, testing::FaultyDisk& disk)> Spoil;
};

// Puts a plain file at the folder's own path, so no folder can be created or opened there. The
// temporary stream closes at the end of its statement, which gets the text written before the test
// goes on.
void UnderAFile(const std::filesystem::path& dir, testing::FaultyDisk&) {
    std::filesystem::remove_all(dir);
    std::ofstream(dir) << "a file where the folder should be";
}

// The link points to a file that exists, so the store has to refuse it for being a link and not
// for a missing target. The target lies beside the folder, not in it.
void LinkThePrefsFile(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir.string() + "-elsewhere") << "someone else's file";
    std::filesystem::create_symlink(dir.string() + "-elsewhere", dir / "prefs.sqlite");
}

// Only adapts the helper to the signature of Spoil; the test of the executable calls the helper
// directly, without a disk.
void PrefsFileIsALink(const std::filesystem::path& dir, testing::FaultyDisk&) { LinkThePrefsFile(dir); }

void ReadOnlyDisk(const std::filesystem::path& dir, testing::FaultyDisk& disk) {
    std::filesystem::create_directories(dir);
    disk.MakeReadOnly();
}

void ReadOnlyDiskWithASavedStore(const std::filesystem::path& dir, testing::FaultyDisk& disk) {
    {
        // The inner block closes the store before the disk turns read-only. The saved 4000 differs
        // from the 200 that the game test expects, so a session that read this file would be
        // noticed.
        auto store = PrefsStore::Open(dir);
        ASSERT_TRUE(store->SetInt(keys::TotalCoins, 4000));
    }
    disk.MakeReadOnly();
}

void FullDisk(const std::filesystem::path& dir, testing::FaultyDisk& disk) {
    std::filesystem::create_directories(dir);
    // With a limit of 0 the very creation of the store fails, rather than some later write.
    disk.FillAfter(0);
}

class UnusableStoreTest : public ::testing::TestWithParam<UnusableCase> {
protected:
    void SetUp() override {
        // The log is cleared after the spoiling, because one case opens a store of its own there
        // and its lines must not mix with those of the session.
        GetParam().Spoil(Dir(), disk);
        eng::Log::Clear();
    }
    // A folder below the temporary one, so that a case can remove or replace it while the root
    // stays in place.
    std::filesystem::path Dir() const { return root.Path() / "saves"; }

    // Members are destroyed in reverse order, so the faulty disk goes first and the folder is
    // cleaned up on a working disk.
    testing::TempDir root;
    testing::FaultyDisk disk;
};

TEST_P(UnusableStoreTest, TheGameStartsOnAStoreInMemoryAndSaysSo) {
    SessionConfig config;
    config.DataDir = Dir();
    std::string error;
    auto session = GameSession::Create(config, error);
    ASSERT_NE(session, nullptr) << error;
    EXPECT_FALSE(session->KeepsProgress());
    EXPECT_THAT(session->StoreProblem(), HasSubstr("Progress will not be saved"));
    EXPECT_THAT(session->StoreProblem(), HasSubstr(Dir().string()));
    // A store in memory has no file, so an empty path is what tells it from one on disk.
    EXPECT_TRUE(session->Store().File().empty()) << "not a store in memory";
    // Code that reaches the store through Prefs() must get the session's own object; with two
    // stores, a value written to one would be missing from the other.
    EXPECT_EQ(&Prefs(), &session->Store());
    const auto lines = eng::Log::Drain();
    EXPECT_THAT(lines, Contains(HasSubstr("Progress will not be saved")));

    // The menu starts and plays on: it fills in the first values, in memory.
    EXPECT_EQ(session->App().SceneName(), "Menu");
    for (int i = 0; i < 30; ++i) session->App().Frame(1.0 / 60);
    // Half a second of frames (30 at 1/60) is enough for the menu to store its first 200 coins. In
    // the case with a saved 4000 this also shows that the old file is not used.
    EXPECT_EQ(session->Store().GetInt(keys::TotalCoins), 200);
    EXPECT_TRUE(session->Store().SetInt(keys::ShildNum, 2));
    EXPECT_EQ(session->Store().GetInt(keys::ShildNum), 2);
}

TEST_P(UnusableStoreTest, AFolderTheQaRunnerAskedForIsAnErrorInstead) {
    SessionConfig config;
    config.DataDir = Dir();
    // The same causes now make Create return null, with the reason and the folder in the error,
    // instead of falling back to memory.
    config.StoreRequired = true;
    std::string error;
    EXPECT_EQ(GameSession::Create(config, error), nullptr);
    EXPECT_THAT(error, HasSubstr("cannot open the saved progress in " + Dir().string()));
}

// Both tests above run once for each cause, which makes ten tests.
INSTANTIATE_TEST_SUITE_P(Causes, UnusableStoreTest,
                         ::testing::Values(UnusableCase{"FolderIsAFile", UnderAFile},
                                           UnusableCase{"PrefsFileIsALink", PrefsFileIsALink},
                                           UnusableCase{"ReadOnlyDisk", ReadOnlyDisk},
                                           UnusableCase{"ReadOnlyDiskWithASavedStore",
                                                        ReadOnlyDiskWithASavedStore},
                                           UnusableCase{"FullDisk", FullDisk}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(UnusableStore, AFullDiskLeavesNoEmptyFileToBeTakenForDamageNextTime) {
    testing::TempDir root;
    {
        // The faulty disk lives only in this block, so the second Open below runs on a working
        // one.
        testing::FaultyDisk disk;
        disk.FillAfter(0);
        EXPECT_EQ(PrefsStore::Open(root.Path()), nullptr);
    }
    // A failed Open must take back the file it began; a leftover empty file would meet the next
    // start as an existing store.
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "prefs.sqlite"));
    eng::Log::Clear();
    auto store = PrefsStore::Open(root.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_THAT(eng::Log::Drain(), IsEmpty()) << "a fresh start, not a damaged file";
}

TEST(UnusableStore, WithoutATemporaryFolderTheSessionStillPlays) {
    testing::TempDir root;
    // The session is given no data folder and TMPDIR names a folder that does not exist, so a
    // temporary store on disk is not possible either and memory is what remains.
    testing::ScopedEnv tmp("TMPDIR", (root.Path() / "missing").c_str());
    std::string error;
    auto session = GameSession::Create({}, error);
    ASSERT_NE(session, nullptr) << error;
    EXPECT_FALSE(session->KeepsProgress());
    EXPECT_FALSE(session->HasTemporaryStore());
    EXPECT_TRUE(session->Store().SetInt(keys::TotalCoins, 5));
}

TEST(UnusableStore, AStoreThatOpensKeepsProgressAndSaysNothing) {
    testing::TempDir root;
    SessionConfig config;
    config.DataDir = root.Path();
    std::string error;
    eng::Log::Clear();
    auto session = GameSession::Create(config, error);
    ASSERT_NE(session, nullptr) << error;
    EXPECT_TRUE(session->KeepsProgress());
    EXPECT_EQ(session->StoreProblem(), "");
    // Other log lines are allowed here, so the check looks for this one message instead of an
    // empty log.
    EXPECT_THAT(eng::Log::Drain(), Not(Contains(HasSubstr("Progress will not be saved"))));
}

// A store found damaged is moved aside and a fresh one starts, and the player is told so, on the
// window's line and (headless) on stderr: not left to find a balance of 200. The next start is quiet.
struct DamagedCase {
    const char* Name;
    void (*Damage)(const std::filesystem::path& file);
};

void SavedThen(const std::filesystem::path& file, const std::function<void(std::string&)>& spoil) {
    {
        auto store = PrefsStore::Open(file.parent_path());
        ASSERT_TRUE(store->SetInt(keys::TotalCoins, 4000));
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    spoil(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

const DamagedCase DamagedCases[] = {
    // SQLite refuses the header ("unsupported file format"), which used to keep the game on a store in
    // memory at every start.
    {"UnsupportedFormat", [](const std::filesystem::path& file) { SavedThen(file, [](std::string& b) { b[47] = '\xff'; }); }},
    // Another schema version: moved aside as before, but no longer with only a log line.
    {"AnotherSchemaVersion",
     [](const std::filesystem::path& file) {
         SavedThen(file, [](std::string& b) { b[63] = 9; });  // user_version, bytes 60..63
     }},
    // A header that refuses every write, which used to start with no word at all.
    {"WriteVersionTooNew", [](const std::filesystem::path& file) { SavedThen(file, [](std::string& b) { b[18] = 3; }); }},
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.Name; }

class DamagedStoreSessionTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStoreSessionTest, IsMovedAsideAndThePlayerIsTold) {
    testing::TempDir root;
    GetParam().Damage(root.Path() / "prefs.sqlite");
    if (HasFatalFailure()) return;
    SessionConfig config;
    config.DataDir = root.Path();
    config.StoreRequired = true;
    std::string error;
    eng::Log::Clear();
    {
        auto session = GameSession::Create(config, error);
        ASSERT_NE(session, nullptr) << error;
        EXPECT_TRUE(session->KeepsProgress());
        EXPECT_EQ(session->Store().File(), root.Path() / "prefs.sqlite");
        EXPECT_THAT(session->StoreNotice(),
                    AllOf(HasSubstr("saved progress was damaged"), HasSubstr("prefs.sqlite.damaged-"),
                          HasSubstr("starts afresh")));
        EXPECT_THAT(eng::Log::Drain(), Contains(HasSubstr("saved progress was damaged")));
        for (int i = 0; i < 30; ++i) session->App().Frame(1.0 / 60);
        EXPECT_EQ(session->Store().GetInt(keys::TotalCoins), 200);
        EXPECT_TRUE(session->Store().SetInt(keys::TotalCoins, 350));
    }
    auto again = GameSession::Create(config, error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->StoreNotice(), "");
    EXPECT_EQ(again->Store().GetInt(keys::TotalCoins), 350);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreSessionTest, ::testing::ValuesIn(DamagedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DamagedStore, TheHeadlessRunnerSaysSoOnStderrAndPlaysOn) {
    testing::TempDir root;
    DamagedCases[0].Damage(root.Path() / "prefs.sqlite");
    const testing::Finished run = testing::RunSwapline(
        {"--headless", "--data-dir", root.Path().string(), "--script", "-"},
        "pref int TotalCoins 7\nexpect prefs.TotalCoins == 7\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_THAT(run.Err, HasSubstr("saved progress was damaged"));
}

// The executable: headless without --data-dir plays on and says so on stderr; with a --data-dir it
// cannot use, it stops with status 2 before the script runs, and says why.
TEST(UnusableStore, TheHeadlessRunnerPlaysOnInMemoryUnlessGivenADataDir) {
    testing::TempDir root;
    const std::string script = "pref int TotalCoins 7\nexpect prefs.TotalCoins == 7\n";
    {
        testing::ScopedEnv tmp("TMPDIR", (root.Path() / "missing").c_str());
        const testing::Finished run =
            testing::RunSwapline({"--headless", "--now", "01/15/2027 10:00:00", "--script", "-"}, script);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_THAT(run.Err, HasSubstr("Progress will not be saved"));
    }
    // A folder the command line accepts, whose prefs file is a link the store does not follow.
    LinkThePrefsFile(root.Path() / "linked");
    const testing::Finished run = testing::RunSwapline(
        {"--headless", "--data-dir", (root.Path() / "linked").string(), "--script", "-"}, script);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_THAT(run.Err, HasSubstr("cannot open the saved progress"));
    EXPECT_THAT(run.Err, HasSubstr("--data-dir"));
    EXPECT_THAT(run.Err, HasSubstr("(cannot open " + (root.Path() / "linked" / "prefs.sqlite").string() + ": "))
        << "the reason";
}

}  // namespace
}  // namespace swapline
