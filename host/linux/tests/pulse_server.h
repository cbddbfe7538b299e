#pragma once
// A private PulseAudio daemon for tests: one null sink ("vantor_null", whose monitor records
// what was played) and a native socket in a temporary folder, no other module, no autospawn.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace vantor::linux_host::testing {

class PulseServer {
public:
    static constexpr const char* kSink = "vantor_null";

    // The daemon's binary, empty when it is not installed.
    static std::string binary();

    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Starts the daemon and waits (up to 10 s) until its socket answers; false when it did not.
    bool start();
    // Ends the daemon and waits for it.
    void stop();
    bool running() const { return pid_ > 0; }
    // "unix:" + the socket, as clients name the server.
    std::string address() const { return "unix:" + socket_.string(); }

private:
    std::filesystem::path folder_;
    std::filesystem::path socket_;
    pid_t pid_ = -1;
};

}  // namespace vantor::linux_host::testing
