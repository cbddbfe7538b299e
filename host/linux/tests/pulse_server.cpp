/*
 * Runs a PulseAudio daemon as a child process in a throwaway folder and tracks it by pid_, which
 * is positive from the fork until the child has been reaped. start() forks and then polls the
 * socket, so clients can connect as soon as it returns true. stop() ends and reaps the child and
 * removes the socket file, after which start() can be used again with the same address.
 */
#include "host/linux/tests/pulse_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace vantor::linux_host::testing {

namespace {

// Makes a real connection and drops it, because a socket file on disk does not show that anything
// listens on it.
bool answers(const std::filesystem::path& socketPath) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::string PulseServer::binary() {
    // The path comes from the build. No path and a file that cannot be executed give the same
    // empty result, so callers have one case to test.
    const std::string path = PULSEAUDIO_PATH;
    return !path.empty() && ::access(path.c_str(), X_OK) == 0 ? path : std::string();
}

PulseServer::PulseServer() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantor-pulse-XXXXXX").string();
    // mkdtemp fills in the X characters in place. If it fails, folder_ stays empty and start()
    // refuses to run.
    if (::mkdtemp(pattern.data())) folder_ = pattern;
    socket_ = folder_ / "native";
}

PulseServer::~PulseServer() {
    stop();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

bool PulseServer::start() {
    if (running()) return true;
    const std::string program = binary();
    if (program.empty() || folder_.empty()) return false;
    const std::string sink = std::string("module-null-sink sink_name=") + kSink;
    const std::string native = "module-native-protocol-unix auth-anonymous=1 socket=" + socket_.string();
    // Its own home and runtime folder: no user configuration, no cookie, no other client's socket.
    const std::string home = "HOME=" + folder_.string();
    const std::string runtime = "XDG_RUNTIME_DIR=" + folder_.string();
    std::vector<std::string> arguments{program,
                                       "-n",
                                       "--daemonize=no",
                                       "--exit-idle-time=-1",
                                       "--use-pid-file=no",
                                       "--disable-shm=yes",
                                       "--log-target=stderr",
                                       "--log-level=error",
                                       "-L",
                                       sink,
                                       "-L",
                                       native};
    // Points into the strings of `arguments`, which must not change from here on. Everything is
    // built before the fork, so the child only has to redirect its output and exec.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment{home, runtime, "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    pid_ = ::fork();
    if (pid_ == 0) {
        // Only stdout is silenced; the daemon logs errors to stderr, which stays visible in the
        // test output.
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) ::dup2(null, STDOUT_FILENO);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    if (pid_ < 0) return false;
    // 200 rounds of 50 ms make the 10 seconds.
    for (int i = 0; i < 200; ++i) {
        if (answers(socket_)) return true;
        int status = 0;
        // The child ended early, for instance with 127 because exec failed. This call has reaped
        // it, so pid_ is cleared; otherwise stop() would signal a number that no longer belongs to
        // it.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    stop();
    return false;
}

void PulseServer::stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    std::error_code ignored;
    std::filesystem::remove(socket_, ignored);
}

}  // namespace vantor::linux_host::testing
