// A race won by the player and killed with SIGKILL at any moment of its ending's write leaves the
// diamonds and the win count both kept or both not, and a store that opens cleanly. A child process
// plays the race on a store in a folder and is killed as it hands its n-th write of the ending to the
// file system, for every n until an ending goes through.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "tests/save/FaultyDisk.h"
#include "tests/save/TempDir.h"
#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

constexpr int CoinsBefore = 1000;
constexpr int MediumReward = 300;

class VersusWinKillTest : public Level2Fixture {
protected:
    // No session in the test's own process: each child starts its own on the folder.
    void SetUp() override {}

    // The child: a race on the store in dir whose computer runs out of hearts, killed as it hands
    // the ending's write number `killAt` (from 0) to the file system. Exits 0 when the ending went
    // through first, another status when the race could not be played.
    [[noreturn]] void WinUntilKilled(const std::filesystem::path& dir, int killAt) {
        FaultyDisk disk;
        SessionConfig config = DefaultConfig();
        config.DataDir = dir;
        config.StoreRequired = true;
        StartSession(config);
        if (HasFailure()) _exit(3);
        Store().SetInt(keys::TotalCoins, CoinsBefore);
        StartRace("Medium");
        if (HasFailure() || !Frames(1)) _exit(4);
        disk.KillAfter(killAt);
        EmptyHearts("SceneManager3");
        if (HasFailure() || !Frames(2)) _exit(5);
        _exit(Content("EndPanelTitle") == "You Win!" ? 0 : 6);
    }
};

TEST_F(VersusWinKillTest, AKilledWinKeepsTheDiamondsAndTheWinTogetherOrNeither) {
    constexpr int MostWrites = 100;
    int killAt = 0;
    for (;; ++killAt) {
        SCOPED_TRACE("killed at write " + std::to_string(killAt) + " of the ending");
        ASSERT_LT(killAt, MostWrites) << "the ending never went through";
        TempDir dir;
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) WinUntilKilled(dir.Path(), killAt);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "child status " << status;

        eng::Log::Clear();
        auto store = PrefsStore::Open(dir.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_THAT(eng::Log::Drain(), ::testing::IsEmpty()) << "the store was not reopened cleanly";
        const int coins = store->GetInt(keys::TotalCoins);
        const int wins = store->GetInt(keys::WinNum);
        ASSERT_TRUE(coins == CoinsBefore || coins == CoinsBefore + MediumReward) << coins;
        ASSERT_EQ(coins == CoinsBefore + MediumReward, wins == 1)
            << "diamonds " << coins << ", wins " << wins;
        if (!killed) {
            EXPECT_EQ(wins, 1) << "an ending that went through keeps the win";
            break;
        }
    }
    EXPECT_GT(killAt, 0) << "the ending wrote nothing";
}

}  // namespace
}  // namespace swapline::testing
