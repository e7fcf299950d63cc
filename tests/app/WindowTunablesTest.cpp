// The huge pages that the command asks for on behalf of the window's program, and that program's
// giving the player's environment back to the programs it starts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

// The hand-over is built into the executables only; it is one file, compiled in here.
#include "app/swapline/WindowProgram.cpp"

namespace swapline {
namespace {

TEST(WindowTunablesTest, TheSettingIsAddedToWhatThePlayerHadAndTakenOutAgain) {
    const struct {
        const char* Name;
        const char* Player;
        std::string ForWindow;
        std::optional<std::string> Back;
    } cases[] = {
        {"none set", nullptr, "glibc.malloc.hugetlb=1", std::nullopt},
        // An empty value means the same as none.
        {"empty", "", "glibc.malloc.hugetlb=1", std::nullopt},
        {"others set", "glibc.malloc.check=3", "glibc.malloc.check=3:glibc.malloc.hugetlb=1",
         "glibc.malloc.check=3"},
        {"the player's own huge pages", "glibc.malloc.hugetlb=0:glibc.malloc.check=3",
         "glibc.malloc.hugetlb=0:glibc.malloc.check=3", "glibc.malloc.hugetlb=0:glibc.malloc.check=3"},
        {"the player's own, last", "glibc.malloc.check=3:glibc.malloc.hugetlb=2",
         "glibc.malloc.check=3:glibc.malloc.hugetlb=2", "glibc.malloc.check=3:glibc.malloc.hugetlb=2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string forWindow = WindowTunables(c.Player);
        EXPECT_EQ(forWindow, c.ForWindow);
        EXPECT_EQ(TunablesBeforeWindow(forWindow.c_str()), c.Back);
    }
    EXPECT_EQ(TunablesBeforeWindow(nullptr), std::nullopt);
}

TEST(WindowTunablesTest, TheEnvironmentComesBackAsThePlayerHadIt) {
    const char* saved = std::getenv("GLIBC_TUNABLES");
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    for (const std::optional<std::string>& player :
         {std::optional<std::string>(), std::optional<std::string>("glibc.malloc.check=3")}) {
        if (player)
            setenv("GLIBC_TUNABLES", player->c_str(), 1);
        else
            unsetenv("GLIBC_TUNABLES");
        SetWindowTunables();
        const char* set = std::getenv("GLIBC_TUNABLES");
        ASSERT_NE(set, nullptr);
        EXPECT_NE(std::string(set).find("glibc.malloc.hugetlb=1"), std::string::npos);
        RestoreTunables();
        const char* back = std::getenv("GLIBC_TUNABLES");
        EXPECT_EQ(back ? std::optional<std::string>(back) : std::nullopt, player);
    }
    if (before)
        setenv("GLIBC_TUNABLES", before->c_str(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
}

}  // namespace
}  // namespace swapline
