/*
 * Starts a program with posix_spawnp, joins its standard input and output to two pipes, and talks
 * to it in lines. The constructor keeps the parent's ends in in_ and out_, and readLine gathers
 * bytes in buffer_ across calls to hand out one line at a time. wait, terminate and stop each reap
 * the child and set pid_ to -1, so later calls and the destructor find nothing left to signal.
 */
#include "host/x11/tests/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

extern char** environ;

namespace vantor::x11::testing {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                           int extraFd, bool ownGroup)
    : ownGroup_(ownGroup) {
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the parent's ends out of the child; holding a copy of its own input's
    // write end, it would never see that input end. The dup2 actions below make 0 and 1 without
    // the flag.
    if (pipe2(toChild, O_CLOEXEC) != 0) return;
    if (pipe2(fromChild, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    if (extraFd >= 0) posix_spawn_file_actions_adddup2(&actions, extraFd, 3);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    // These pointers refer into environment, so it must not grow or change before the spawn.
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownGroup) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        // Group 0 makes the child's own pid the group's id, which is what lets stop() signal
        // -pid_.
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    if (posix_spawnp(&pid_, args[0], &actions, &attributes, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held the write end of the output pipe, readLine would never see the output
    // end.
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
}

ChildProcess::~ChildProcess() {
    stop();
}

void ChildProcess::writeLine(const std::string& line) {
    const std::string data = line + "\n";
    std::size_t done = 0;
    // A pipe may take only part of the data, so the loop goes on from done; on an error the rest
    // of the line is dropped.
    while (in_ >= 0 && done < data.size()) {
        const ssize_t n = write(in_, data.data() + done, data.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
}

std::optional<std::string> ChildProcess::readLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // Buffered lines come before the clock: after a chunk "a\nb\n" this call returns "a" and
        // the next returns "b" without reading, even with a timeout of 0.
        if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0 || out_ < 0) return std::nullopt;
        pollfd fd{out_, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check, which decides whether
        // to give up.
        if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[4096];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) {
            // A last line without its line feed still counts.
            if (buffer_.empty()) return std::nullopt;
            std::string line = std::move(buffer_);
            buffer_.clear();
            return line;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

int ChildProcess::wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::terminate() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    return wait();
}

void ChildProcess::stop() {
    // The child sees the end of its input first, then SIGTERM; its output stays open until it is
    // reaped, so a last write still finds a reader.
    if (in_ >= 0) close(in_);
    in_ = -1;
    if (pid_ > 0) {
        kill(ownGroup_ ? -pid_ : pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (out_ >= 0) close(out_);
    out_ = -1;
}

int runProgram(const std::vector<std::string>& argv) {
    ChildProcess child(argv);
    return child.started() ? child.wait() : -1;
}

}  // namespace vantor::x11::testing
