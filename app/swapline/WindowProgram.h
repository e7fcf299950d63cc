#pragma once
// The window's program. The window needs SDL, its mixer and fonts, GL and, through them, some
// seventy shared libraries, whose loading alone takes longer than a headless start: so the game's
// command, `swapline`, links none of them, and hands a window or screenshot start to the program
// that does (`swapline-window`, the same game with the window front end), which takes over the
// process with the same arguments, standard streams and environment.

#include <filesystem>
#include <optional>
#include <string>

namespace swapline {

// Where the window's program is for the command at `self`: beside it (the build folder), else where
// the install puts it relative to the command's folder.
std::optional<std::filesystem::path> FindWindowProgram(const std::filesystem::path& self);

// Replaces this process with the window's program; returns (1, with the reason on standard error)
// only when it cannot.
int RunWindowProgram(char** argv);

// The window's program asks the C library for huge pages under its large allocations: a frame of
// the canvas's 1080x1920 and its depth are 8 MB each, as is a screenshot's read-back, and a
// software GL driver writes all of them on the first frame; touched in 4 KB pages, that is some
// 6,000 page faults (about 9 ms of the first frame on the reference machine). The setting is read
// only as a program starts, so the command sets it for the program it hands over to
// (WindowTunables: the environment's GLIBC_TUNABLES with it added, unless the player set it), and
// the window's program takes it out again at its start (TunablesBeforeWindow), so that the
// programs it starts in turn (a browser for a link) get the environment the player had; nullopt
// there means that GLIBC_TUNABLES was not set.
std::string WindowTunables(const char* tunables);
std::optional<std::string> TunablesBeforeWindow(const char* tunables);
// Both on this process's environment: before handing over, and first thing in the window's program.
void SetWindowTunables();
void RestoreTunables();

}  // namespace swapline
