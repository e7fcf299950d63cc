/*
 * Runs one Xvfb for the whole test process and points the environment at it. The first Require()
 * call builds a static Server, whose constructor spawns Xvfb, reads the chosen display number from
 * a pipe and then sets DISPLAY. Later calls return the stored Display and Why, so a failed start
 * is not retried.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

extern char** environ;

namespace swapline::testing {

namespace {

std::string FindXvfb() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        std::filesystem::path candidate = std::filesystem::path(dir) / "Xvfb";
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

struct Server {
    pid_t Pid = -1;
    std::string Display;
    std::string Why;

    Server() {
        std::string xvfb = FindXvfb();
        if (xvfb.empty()) {
            // SWAPLINE_REQUIRE_DISPLAY skips on the leading "absent"; the other reasons fail the
            // test.
            Why = "absent: Xvfb is not installed (tools/ensure-deps.sh installs it)";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            Why = "cannot make a pipe for Xvfb";
            return;
        }
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {xvfb,           "-displayfd", fd,    "-screen", "0",
                                         "1280x2048x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        int spawned = posix_spawn(&Pid, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With this write end still open here, an Xvfb that exits early would give no end of file,
        // and the loop below would wait out its timeout.
        close(fds[1]);
        if (spawned != 0) {
            Pid = -1;
            close(fds[0]);
            Why = "cannot start Xvfb";
            return;
        }
        // Xvfb writes its display number once it accepts connections.
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        // The 10 s limit restarts for each byte; a newline, end of file or failed read also ends
        // the loop.
        while (poll(&wait, 1, 10000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            Why = "Xvfb did not report a display within 10 s";
            Stop();
            return;
        }
        // A reported "99" becomes ":99".
        Display = ":" + number;
        setenv("DISPLAY", Display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~Server() { Stop(); }
    void Stop() {
        // kill() with -1 or 0 would signal many processes rather than one, so Pid is positive only
        // while a child is owned.
        if (Pid <= 0) return;
        kill(Pid, SIGTERM);
        int status = 0;
        // Reaps the child, blocking until it has exited.
        waitpid(Pid, &status, 0);
        Pid = -1;
    }
};

}  // namespace

const std::string& VirtualDisplay::Require(std::string& why) {
    static Server server;
    why = server.Why;
    return server.Display;
}

}  // namespace swapline::testing
