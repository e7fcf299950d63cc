/*
 * Starts the executable with its three standard streams on pipes and gathers what it prints until
 * it ends or the deadline passes. The constructor spawns the child and leaves its input to a
 * thread. ReadLine and Wait both get their data through Pump, which fills one buffer per output,
 * so lines can be read first and the rest collected by Wait. Wait or the destructor then reaps the
 * child and joins the thread.
 */
#include "tests/app/Swapline.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace swapline::testing {

namespace {

// Setting the descriptor to -1 makes a second call harmless, where closing the same number again
// could hit a file opened since.
void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

SwaplineProcess::SwaplineProcess(const std::vector<std::string>& args, const std::string& stdinText)
    : deadline_(std::chrono::steady_clock::now() + std::chrono::seconds(DeadlineSeconds)) {
    int in[2], out[2], err[2];
    // Close-on-exec keeps the child from inheriting the parent's pipe ends; holding the write end
    // of its own input, it would never see that input end. The copies made by dup2 below lack the
    // flag and survive.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);

    std::vector<std::string> argv = {SWAPLINE_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    // The pointers refer into the strings of argv, so argv must be complete before this loop and
    // unchanged until the spawn.
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    if (posix_spawn(&pid_, SWAPLINE_EXE, &actions, nullptr, pointers.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);

    // The parent must give up the child's ends, or its reads would never reach the end of the
    // output.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
    // A thread writes the input, so that a child that reads late (or never) cannot block the test;
    // a child that ends before reading it all must not kill the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    stdinWriter_ = std::thread([fd = in[1], text = stdinText] {
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        // Closing the pipe is what tells the child that its input is complete.
        close(fd);
    });
}

SwaplineProcess::~SwaplineProcess() {
    if (pid_ > 0 && !waited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    CloseFd(outFd_);
    CloseFd(errFd_);
    // The join comes after the kill: with the reader gone, a write blocked on a full pipe fails
    // and the thread ends.
    if (stdinWriter_.joinable()) stdinWriter_.join();
}

bool SwaplineProcess::Pump() {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // poll skips negative descriptors, so an output that has ended no longer wakes it.
    pollfd fds[2] = {{outEnded_ ? -1 : outFd_, POLLIN, 0}, {errEnded_ ? -1 : errFd_, POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(left.count())) < 0) return true;
    char chunk[4096];
    for (int i = 0; i < 2; ++i) {
        // A hang-up also leads to a read, since only a read that returns 0 marks the output as
        // ended.
        if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            (i == 0 ? outEnded_ : errEnded_) = true;
            continue;
        }
        (i == 0 ? lineBuffer_ : errBuffer_).append(chunk, static_cast<size_t>(n));
    }
    return true;
}

std::optional<std::string> SwaplineProcess::ReadLine() {
    while (true) {
        const size_t newline = lineBuffer_.find('\n');
        if (newline != std::string::npos) {
            std::string line = lineBuffer_.substr(0, newline);
            lineBuffer_.erase(0, newline + 1);
            // Lines handed out are kept as well, so that Wait can still return the whole output.
            outBuffer_ += line + '\n';
            return line;
        }
        if (outEnded_ || outFd_ < 0 || !Pump()) return std::nullopt;
    }
}

void SwaplineProcess::Kill(int signal) {
    if (pid_ > 0) kill(pid_, signal);
}

Finished SwaplineProcess::Wait() {
    Finished finished;
    if (pid_ <= 0) {
        finished.Err = "could not start " SWAPLINE_EXE;
        return finished;
    }
    // Both outputs are drained before waiting, because a child blocked on a full pipe would never
    // exit.
    while (!(outEnded_ && errEnded_)) {
        if (!Pump()) {
            finished.TimedOut = true;
            kill(pid_, SIGKILL);
            break;
        }
    }
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Keeps the destructor from signalling a process number that the system may have given to
    // another process.
    waited_ = true;
    if (stdinWriter_.joinable()) stdinWriter_.join();
    if (WIFEXITED(status)) finished.ExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) finished.Signal = WTERMSIG(status);
    finished.Out = outBuffer_ + lineBuffer_;
    finished.Err = errBuffer_;
    if (finished.TimedOut)
        finished.Err += "\n(still running after " + std::to_string(DeadlineSeconds) + " s: killed)";
    return finished;
}

Finished RunSwapline(const std::vector<std::string>& args, const std::string& stdinText) {
    SwaplineProcess process(args, stdinText);
    return process.Wait();
}

}  // namespace swapline::testing
