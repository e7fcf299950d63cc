#pragma once
// The window's program. The window needs SDL, its mixer and fonts, GL and, through them, some
// seventy shared libraries, whose loading alone takes longer than a headless start: so the game's
// command, `swapline`, links none of them, and hands a window or screenshot start to the program
// that does (`swapline-window`, the same game with the window front end), which takes over the
// process with the same arguments, standard streams and environment.

#include <filesystem>
#include <optional>

namespace swapline {

// Where the window's program is for the command at `self`: beside it (the build folder), else where
// the install puts it relative to the command's folder.
std::optional<std::filesystem::path> FindWindowProgram(const std::filesystem::path& self);

// Replaces this process with the window's program; returns (1, with the reason on standard error)
// only when it cannot.
int RunWindowProgram(char** argv);

}  // namespace swapline
