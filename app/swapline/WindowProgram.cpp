#include "app/swapline/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#ifndef SWAPLINE_WINDOW_PROGRAM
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
        if (access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal();
    }
    return std::nullopt;
}

int RunWindowProgram(char** argv) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const std::optional<fs::path> program = error ? std::nullopt : FindWindowProgram(self);
    if (!program) {
        std::fprintf(stderr, "swapline: the window's program (%s) is not installed beside %s\n",
                     SWAPLINE_WINDOW_PROGRAM, error ? "this program" : self.c_str());
        return 1;
    }
    execv(program->c_str(), argv);
    std::fprintf(stderr, "swapline: cannot start %s: %s\n", program->c_str(), std::strerror(errno));
    return 1;
}

}  // namespace swapline
