#pragma once
// A program the tests start (Xvfb, setxkbmap, the line edit peer): its standard input and
// output as pipes, stopped and reaped when it goes.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace vantor::x11::testing {

class ChildProcess {
public:
    // Starts `argv` (found on PATH) with `env` added to the environment; `extraFd` is passed
    // on as descriptor 3 when it is not -1. With `ownGroup` the program leads a process group
    // of its own, and everything it started that is still in that group is stopped with it.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                 int extraFd = -1, bool ownGroup = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    void writeLine(const std::string& line);
    // The next line of output (the last may lack its line feed); nothing at the end of the
    // output or after `timeoutMs`.
    std::optional<std::string> readLine(int timeoutMs = 10000);
    // Waits for the program to end by itself; its exit status.
    int wait();
    // Sends SIGTERM and waits; the exit status, -1 when a signal ended the program.
    int terminate();
    void stop();

private:
    pid_t pid_ = -1;
    bool ownGroup_ = false;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
};

// Runs a program to its end; its exit status.
int runProgram(const std::vector<std::string>& argv);

}  // namespace vantor::x11::testing
