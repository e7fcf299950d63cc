/*
 * Finds the window's program and replaces the current process with it, carrying one extra
 * allocator setting across in GLIBC_TUNABLES. WindowTunables and TunablesBeforeWindow are the two
 * pure halves, adding and removing the setting; SetWindowTunables and RestoreTunables apply them
 * to the real environment, one on each side of the execv.
 */
#include "app/swapline/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#ifndef SWAPLINE_WINDOW_PROGRAM
// Both paths are joined to the command's folder and can be overridden by the build; an absolute
// path would replace the folder in the join.
#define SWAPLINE_WINDOW_PROGRAM "swapline-window"
#endif
#ifndef SWAPLINE_WINDOW_PROGRAM_FROM_BIN
#define SWAPLINE_WINDOW_PROGRAM_FROM_BIN "../libexec/swapline/swapline-window"
#endif

namespace swapline {

namespace fs = std::filesystem;

std::optional<fs::path> FindWindowProgram(const fs::path& self) {
    const fs::path folder = self.parent_path();
    for (const fs::path& candidate :
         {folder / SWAPLINE_WINDOW_PROGRAM, folder / SWAPLINE_WINDOW_PROGRAM_FROM_BIN}) {
        // Normalising resolves the ".." by text alone: from /usr/bin the second default becomes
        // /usr/libexec/swapline/swapline-window.
        if (access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal();
    }
    return std::nullopt;
}

namespace {

constexpr std::string_view HugePages = "glibc.malloc.hugetlb=1";

}  // namespace

std::string WindowTunables(const char* tunables) {
    const std::string_view current = tunables ? tunables : "";
    if (current.empty()) return std::string(HugePages);
    // The player's own choice stands.
    if (current.find("glibc.malloc.hugetlb=") != std::string_view::npos) return std::string(current);
    // Tunables are separated by colons, and the setting goes last, where TunablesBeforeWindow
    // looks for it.
    return std::string(current) + ":" + std::string(HugePages);
}

std::optional<std::string> TunablesBeforeWindow(const char* tunables) {
    if (!tunables) return std::nullopt;
    const std::string_view current = tunables;
    if (current == HugePages) return std::nullopt;
    const std::string added = ":" + std::string(HugePages);
    // Only a suffix is cut, colon included: "a=1:glibc.malloc.hugetlb=1" gives back "a=1", while
    // the setting in any other position is left alone.
    if (current.size() > added.size() && current.substr(current.size() - added.size()) == added)
        return std::string(current.substr(0, current.size() - added.size()));
    return std::string(current);
}

void SetWindowTunables() {
    setenv("GLIBC_TUNABLES", WindowTunables(std::getenv("GLIBC_TUNABLES")).c_str(), 1);
}

void RestoreTunables() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (!tunables) return;
    // `before` owns its text, so setenv can replace the variable that `tunables` points into.
    if (const std::optional<std::string> before = TunablesBeforeWindow(tunables))
        setenv("GLIBC_TUNABLES", before->c_str(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
}

int RunWindowProgram(char** argv) {
    std::error_code error;
    // The link names the running executable itself, which argv[0] need not do when the command was
    // found through PATH or a symlink.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const std::optional<fs::path> program = error ? std::nullopt : FindWindowProgram(self);
    if (!program) {
        std::fprintf(stderr, "swapline: the window's program (%s) is not installed beside %s\n",
                     SWAPLINE_WINDOW_PROGRAM, error ? "this program" : self.c_str());
        return 1;
    }
    // Must come before execv, which passes on the environment as it stands at the call.
    SetWindowTunables();
    execv(program->c_str(), argv);
    // Reached only when execv failed, since a successful call never returns.
    std::fprintf(stderr, "swapline: cannot start %s: %s\n", program->c_str(), std::strerror(errno));
    return 1;
}

}  // namespace swapline
