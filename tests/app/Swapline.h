#pragma once
// Runs the built swapline executable as a child process for the app tests: with arguments and a
// standard input, collecting its output and exit status, or line by line while it runs.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace swapline::testing {

struct Finished {
    int ExitCode = -1;  // -1 when it did not exit by itself (a signal)
    int Signal = 0;
    bool TimedOut = false;  // it ran past the deadline and was killed
    std::string Out;
    std::string Err;
};

class SwaplineProcess {
public:
    // Starts SWAPLINE_EXE with the arguments; what stdinText holds is its whole standard input.
    SwaplineProcess(const std::vector<std::string>& args, const std::string& stdinText = "");
    ~SwaplineProcess();
    SwaplineProcess(const SwaplineProcess&) = delete;
    SwaplineProcess& operator=(const SwaplineProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The next line of its standard output (without the newline); nullopt at its end.
    std::optional<std::string> ReadLine();
    void Kill(int signal);
    // Reads the rest of both outputs and waits for the end; a run still going after the deadline
    // (counted from the start) is killed, so that a hang fails the test instead of stalling it.
    Finished Wait();

    static constexpr int DeadlineSeconds = 120;

private:
    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string outBuffer_;
    std::string errBuffer_;
    bool outEnded_ = false;
    bool errEnded_ = false;
    std::string lineBuffer_;  // read but not yet handed out by ReadLine
    bool waited_ = false;
    std::thread stdinWriter_;

    // Waits for either pipe until the deadline; appends what came to its buffer. False once the
    // deadline has passed.
    bool Pump();

    std::chrono::steady_clock::time_point deadline_;
};

// Runs it to its end.
Finished RunSwapline(const std::vector<std::string>& args, const std::string& stdinText = "");

}  // namespace swapline::testing
