// How long the game takes to start, measured from outside as a player would see it: the game is
// started as a process of its own each time, so nothing made once per process is left over from
// the time before. Run with `make bench`, or `build/bench_startup` alone.
//
// - Headless: from the start of `swapline --headless` to its exit after a script that opens
//   "Level 1" and plays its first frame. "cpu" is the process's own CPU time. The headless command
//   loads no window library; much of what is left of a fresh process's time is still the system
//   loading the shared libraries, so the game's own part is measured apart as well: a session that
//   starts on "Level 1" and plays its first frame, in this process, with "clips" the sounds
//   synthesised on the way (none).
// - Window: from the start of `swapline --screenshot FILE` (which goes on in the window's program)
//   to the moment it writes the picture of the first menu frame it drew (the PNG file appears once
//   the frame has been drawn at the canvas's full 1080x1920 and read back; its compression after
//   that is not counted). It needs a display: the one in DISPLAY, else an Xvfb of its own (software
//   GL) when Xvfb is installed; without either it is skipped. GL drivers keep compiled shaders in a
//   cache on disk (Mesa's under ~/.cache), so a player's first start compiles them and later ones
//   read them: "cold" starts each time with an empty cache, "warm" with one that an untimed start
//   filled. Both caches are the benchmark's own, so the player's is neither read nor grown. "load"
//   is the machine's load average over the last minute as the measurement ends.
//
// Both start the game with a data folder of their own, so no saved progress of a player counts.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/core/GameSession.h"
#include "app/qa/GameDriver.h"
#include "content/Synth.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The game beside this benchmark in the build folder.
fs::path Game() { return fs::read_symlink("/proc/self/exe").parent_path() / "swapline"; }

struct TempFolder {
    fs::path Path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "swapline-startup-XXXXXX").string();
        if (mkdtemp(pattern.data())) Path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!Path.empty()) fs::remove_all(Path, ignored);
    }
};

pid_t Spawn(const std::vector<std::string>& args, bool quiet) {
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

struct Ended {
    bool Ok = false;
    double CpuSeconds = 0;
};

Ended Wait(pid_t pid) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

void BM_HeadlessStartToFirstLevelFrame(benchmark::State& state) {
    TempFolder folder;
    const fs::path script = folder.Path / "first-frame.qa";
    std::ofstream(script) << "scene \"Level 1\"\nrun 0.01\n";
    const std::vector<std::string> args = {Game().string(), "--headless", "--script",
                                           script.string(), "--data-dir", (folder.Path / "data").string()};
    double cpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const pid_t pid = Spawn(args, true);
        const Ended ended = pid > 0 ? Wait(pid) : Ended{};
        const auto end = Clock::now();
        if (!ended.Ok) {
            state.SkipWithError("the headless game did not run its script (is it built?)");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        cpu += ended.CpuSeconds;
    }
    state.counters["cpu"] = benchmark::Counter(cpu * 1e3 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HeadlessStartToFirstLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_SessionStartToFirstLevelFrame(benchmark::State& state) {
    using namespace swapline;
    const int64_t clipsBefore = synth::ClipsMade();
    for (auto _ : state) {
        SessionConfig config;
        config.FirstScene = "Level 1";
        std::string error;
        std::unique_ptr<GameSession> session = GameSession::Create(config, error);
        if (!session) {
            state.SkipWithError(error.c_str());
            return;
        }
        auto driver = std::make_unique<qa::GameDriver>(*session, 60, "Level 1");
        if (!driver->Frames(1)) {
            state.SkipWithError("the first frame failed");
            return;
        }
        // Its end (removing the temporary store) is not part of the start.
        state.PauseTiming();
        driver.reset();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["clips"] = static_cast<double>(synth::ClipsMade() - clipsBefore);
}
BENCHMARK(BM_SessionStartToFirstLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// An Xvfb of the benchmark's own, for a machine without a display.
struct VirtualDisplay {
    pid_t Pid = -1;
    std::string Display;

    VirtualDisplay() {
        const char* xvfb = "/usr/bin/Xvfb";
        if (access(xvfb, X_OK) != 0) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        // Xvfb resets itself whenever its last client leaves and takes the next one only when it
        // is done (tens of milliseconds, a keyboard map compiled anew); a desktop's display stays
        // up between programs, and so does this one.
        std::vector<std::string> args = {xvfb,        "-displayfd", std::to_string(fds[1]),
                                         "-screen",   "0",          "1280x2048x24",
                                         "-nolisten", "tcp",        "-noreset"};
        Pid = Spawn(args, true);
        close(fds[1]);
        // Xvfb writes its display number once it accepts connections.
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        while (Pid > 0 && poll(&ready, 1, 10000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (!number.empty()) Display = ":" + number;
    }
    ~VirtualDisplay() {
        if (Pid <= 0) return;
        kill(Pid, SIGTERM);
        waitpid(Pid, nullptr, 0);
    }
};

void BM_WindowStartToFirstMenuFrame(benchmark::State& state) {
    std::optional<VirtualDisplay> own;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        own.emplace();
        if (own->Display.empty()) {
            state.SkipWithError("no display, and no Xvfb to make one");
            return;
        }
        setenv("DISPLAY", own->Display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
    }
    const bool warm = state.range(0) != 0;
    TempFolder folder;
    const fs::path picture = folder.Path / "first-frame.png";
    const fs::path cache = folder.Path / "shader-cache";
    const std::vector<std::string> args = {Game().string(), "--screenshot", picture.string(), "--data-dir",
                                           (folder.Path / "data").string()};
    // Mesa's names for the folder of its cache, the older one too.
    setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);
    setenv("MESA_GLSL_CACHE_DIR", cache.c_str(), 1);
    if (warm) {
        const pid_t pid = Spawn(args, true);
        if (pid <= 0 || !Wait(pid).Ok) state.SkipWithError("the game drew no first frame to fill the cache");
    }
    std::vector<double> times, exits;
    for (auto _ : state) {
        std::error_code ignored;
        fs::remove(picture, ignored);
        if (!warm) fs::remove_all(cache, ignored);
        const auto start = Clock::now();
        const pid_t pid = Spawn(args, true);
        if (pid <= 0) {
            state.SkipWithError("cannot start the game (is it built?)");
            break;
        }
        // The picture appears once the first frame has been drawn and read back.
        std::optional<Clock::time_point> drawn;
        bool exited = false, ok = false;
        while (!drawn && !exited) {
            int status = 0;
            exited = waitpid(pid, &status, WNOHANG) == pid;
            ok = exited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (fs::exists(picture)) drawn = Clock::now();
            if (!drawn) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!exited) ok = Wait(pid).Ok;
        const auto end = Clock::now();
        if (!ok) drawn.reset();
        if (!drawn) {
            state.SkipWithError("the game drew no first frame");
            break;
        }
        const double seconds = std::chrono::duration<double>(*drawn - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1e3);
        exits.push_back(std::chrono::duration<double>(end - start).count() * 1e3);
    }
    // The mean above takes in the odd start that the machine's other work slowed down; the median
    // and the spread say more of a start.
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["min_ms"] = times.front();
        state.counters["max_ms"] = times.back();
        // Until the picture is compressed and written whole and the game has ended.
        std::sort(exits.begin(), exits.end());
        state.counters["exit_ms"] = exits[exits.size() / 2];
    }
    double load = 0;
    if (getloadavg(&load, 1) == 1) state.counters["load"] = load;
    unsetenv("MESA_SHADER_CACHE_DIR");
    unsetenv("MESA_GLSL_CACHE_DIR");
    if (own) unsetenv("DISPLAY");
}
BENCHMARK(BM_WindowStartToFirstMenuFrame)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
