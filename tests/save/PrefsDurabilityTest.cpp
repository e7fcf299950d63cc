// A write that returned true must survive the process being killed right after, and a kill in the
// middle of a write must never leave a store that fails to open. A child process writes and
// acknowledges each write over a pipe; the parent kills it with SIGKILL at a random point and then
// checks every acknowledged write.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "save/PrefsStore.h"
#include "tests/save/TempDir.h"

namespace swapline {
namespace {

constexpr int Rounds = 6;
constexpr int WritesPerRound = 150;

std::string IntKey(int32_t n) { return "Int" + std::to_string(n); }
std::string TextKey(int32_t n) { return "Text" + std::to_string(n); }
std::string TextValue(int32_t n) { return "written " + std::to_string(n) + std::string(n % 50, '.'); }

// The child: each step writes one new key (int or text by turn) and moves "Last" on, then says so.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir, int firstKey, int ackFd) {
    auto store = PrefsStore::Open(dir);
    if (!store) _exit(3);
    for (int32_t n = firstKey; n < firstKey + WritesPerRound; ++n) {
        const bool written =
            n % 2 == 0 ? store->SetInt(IntKey(n), n) : store->SetString(TextKey(n), TextValue(n));
        if (!written || !store->SetInt("Last", n)) _exit(4);
        if (write(ackFd, &n, sizeof n) != sizeof n) _exit(5);
    }
    _exit(0);
}

// Reads acknowledgements until `count` have come (or the pipe ends); appends them to acked.
void ReadAcks(int fd, size_t count, std::vector<int32_t>& acked) {
    while (acked.size() < count) {
        int32_t n = 0;
        const ssize_t got = read(fd, &n, sizeof n);
        if (got == -1 && errno == EINTR) continue;
        if (got != sizeof n) return;
        acked.push_back(n);
    }
}

// Starts writer(dir, firstKey, ackFd) in a child process, kills it right after a random
// acknowledgement, when it is already inside its next write, and collects in acked what it
// acknowledged before the kill.
void KillDuringWrites(const std::filesystem::path& dir, int firstKey,
                      void (*writer)(const std::filesystem::path&, int, int), std::mt19937& random,
                      std::vector<int32_t>& acked) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(pipeFds[0]);
        writer(dir, firstKey, pipeFds[1]);
        _exit(0);
    }
    close(pipeFds[1]);
    const size_t killAfter = std::uniform_int_distribution<size_t>(1, WritesPerRound - 1)(random);
    ReadAcks(pipeFds[0], killAfter, acked);
    kill(child, SIGKILL);
    ReadAcks(pipeFds[0], WritesPerRound, acked);  // whatever was acknowledged before the kill
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "child failed with status " << status;
    ASSERT_GE(acked.size(), killAfter) << "the child stopped before it was killed";
}

TEST(PrefsDurability, AcknowledgedWritesSurviveSigkill) {
    testing::TempDir dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::vector<int32_t> everAcked;

    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int firstKey = round * WritesPerRound;
        std::vector<int32_t> acked;
        ASSERT_NO_FATAL_FAILURE(KillDuringWrites(dir.Path(), firstKey, WriteUntilKilled, random, acked));
        everAcked.insert(everAcked.end(), acked.begin(), acked.end());

        eng::Log::Clear();
        auto store = PrefsStore::Open(dir.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_THAT(eng::Log::Drain(), ::testing::IsEmpty()) << "the store was not reopened cleanly";
        for (const int32_t n : everAcked) {
            if (n % 2 == 0) {
                ASSERT_EQ(store->GetInt(IntKey(n)), n) << "lost acknowledged write " << n;
            } else {
                ASSERT_EQ(store->GetString(TextKey(n)), TextValue(n)) << "lost acknowledged write " << n;
            }
        }
        // The write after the last acknowledged one may or may not have landed, nothing further.
        EXPECT_GE(store->GetInt("Last"), acked.back());
        EXPECT_LE(store->GetInt("Last"), acked.back() + 1);
    }
}

// The child commits transactions of three keys (an int, a text, and "Last") and acknowledges each;
// after a kill at any point, each transaction is there whole or not at all, and every acknowledged
// one is there.
[[noreturn]] void CommitUntilKilled(const std::filesystem::path& dir, int firstKey, int ackFd) {
    auto store = PrefsStore::Open(dir);
    if (!store) _exit(3);
    for (int32_t n = firstKey; n < firstKey + WritesPerRound; ++n) {
        if (!store->Begin()
                 .SetInt(IntKey(n), n)
                 .SetString(TextKey(n), TextValue(n))
                 .SetInt("Last", n)
                 .Commit())
            _exit(4);
        if (write(ackFd, &n, sizeof n) != sizeof n) _exit(5);
    }
    _exit(0);
}

TEST(PrefsDurability, TransactionsSurviveSigkillWholeOrNotAtAll) {
    testing::TempDir dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int firstKey = round * WritesPerRound;
        std::vector<int32_t> acked;
        ASSERT_NO_FATAL_FAILURE(KillDuringWrites(dir.Path(), firstKey, CommitUntilKilled, random, acked));

        auto store = PrefsStore::Open(dir.Path());
        ASSERT_NE(store, nullptr);
        const int32_t last = store->GetInt("Last");
        EXPECT_GE(last, acked.back());
        EXPECT_LE(last, acked.back() + 1);
        for (int32_t n = firstKey; n < firstKey + WritesPerRound; ++n) {
            const bool landed = n <= last;
            ASSERT_EQ(store->HasKey(IntKey(n)), landed) << "transaction " << n << " is half there";
            ASSERT_EQ(store->HasKey(TextKey(n)), landed) << "transaction " << n << " is half there";
            if (landed) {
                ASSERT_EQ(store->GetInt(IntKey(n)), n);
                ASSERT_EQ(store->GetString(TextKey(n)), TextValue(n));
            }
        }
    }
}

}  // namespace
}  // namespace swapline
