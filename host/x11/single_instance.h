#pragma once
// One running program per user and display: a lock file held for the program's whole life,
// and a local socket beside it through which a later start hands over its request (show the
// window, open a dictionary file) instead of running a second copy. Only processes of the
// same user are heard.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "runtime/value.h"

namespace vantor::x11 {

class SingleInstance {
public:
    // Requests a later start sends (map entries: "command", "path", "ms").
    static constexpr const char* kActivate = "activate";  // + "path": a dictionary file or ""
    static constexpr const char* kQuiet = "quiet";        // + "ms": ignore foreign injected keys that long

    // The per-user folder: $XDG_RUNTIME_DIR/vantor, else /tmp/vantor-<uid>, created private to
    // the user. Nothing, with the reason in `problem`, when it exists but another user owns it,
    // others may enter it, or it is not a folder.
    static std::optional<std::filesystem::path> defaultFolder(std::string* problem = nullptr);
    // The lock is per display, so a test's Xvfb and the user's desktop each have their own program.
    static std::string lockName(const std::string& display);

    SingleInstance(std::filesystem::path folder, std::string name);
    // Stops serving, removes the socket when this process held the lock, and releases it.
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock when nobody holds it; true when this process holds it now.
    bool tryLock();
    bool held() const { return lockFd_ >= 0; }

    // Serves requests on a thread of its own until destroyed; `onRequest` runs on that thread
    // and answers whether it accepted the request. Needs the lock.
    bool serve(std::function<bool(const runtime::Value& request)> onRequest);

    // Whether a program holding the lock of `name` in `folder` answers on its socket.
    static bool running(const std::filesystem::path& folder, const std::string& name);
    // Sends one request to the running program; true when it accepted it in time.
    static bool send(const std::filesystem::path& folder, const std::string& name,
                     const runtime::Value& request, int timeoutMs = 2000);

private:
    void serveLoop();
    void answer(int client);

    std::filesystem::path lockPath_;
    std::filesystem::path socketPath_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    int stopFds_[2] = {-1, -1};
    std::function<bool(const runtime::Value&)> onRequest_;
    std::thread server_;
};

}  // namespace vantor::x11
