#pragma once
// An X11 desktop under Xvfb served by the shared host channels, with app's end of both
// channels and a real Qt line edit as the focused window. The host runs on a ThreadLoop of
// its own thread; the test plays the user through XTest and talks to the line edit peer.
// Unless asked for, there is no accessibility bus: the harness hides the session's from the
// host and the peer. AT-SPI keeps its connection for the process's life, so a test program
// that starts a bus runs one test (as CTest does).

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/common/host_channels.h"
#include "host/x11/tests/accessibility_bus.h"
#include "host/x11/tests/child_process.h"
#include "host/x11/tests/user_keyboard.h"
#include "host/x11/tests/xvfb_server.h"
#include "host/x11/x11_desktop.h"
#include "runtime/event_channel.h"
#include "runtime/messenger.h"
#include "runtime/method_channel.h"
#include "runtime/thread_loop.h"

namespace vantor::x11::testing {

struct CallResult {
    runtime::Value value;
    std::string error;  // empty when the call succeeded
};

struct HarnessOptions {
    bool accessibilityBus = false;
    bool passwordField = false;     // the line edit hides what is typed
    std::string layouts = "us,ru";  // the server's XKB layouts, one group each
};

class X11Harness {
public:
    explicit X11Harness(HostConfig config = userConfig(), HarnessOptions options = {});
    ~X11Harness();
    X11Harness(const X11Harness&) = delete;
    X11Harness& operator=(const X11Harness&) = delete;

    // Keys typed through XTest by the test count as the user's.
    static HostConfig userConfig() {
        HostConfig config;
        config.acceptInjected = true;
        return config;
    }

    // Empty when everything is up; else what is missing.
    const std::string& problem() const { return problem_; }

    // Runs `work` on the host's loop and waits for it.
    void onLoop(std::function<void()> work);
    // The host's keyboard watch; touch it only on the loop.
    KeyHook& hook() { return host_->hook(); }
    CallResult call(const std::string& method, runtime::Value::Map args = {});

    // One command to the line edit, its answer without the echoed command word.
    std::string peer(const std::string& command);
    std::string fieldText();

    std::vector<runtime::Value> events();
    void clearEvents();
    // The characters of the reported key-downs, joined (UTF-8).
    std::string reportedChars();
    // Polls until `done` holds; false when it did not within the limit.
    static bool waitUntil(const std::function<bool()>& done, int limitMs = 10000);

    XvfbServer server;
    std::unique_ptr<AccessibilityBus> accessibility;
    std::unique_ptr<ChildProcess> linePeer;
    std::unique_ptr<UserKeyboard> user;
    runtime::ThreadLoop loop;
    std::unique_ptr<X11Desktop> desktop;

private:
    std::thread loopThread_;
    std::unique_ptr<runtime::LocalMessengerLink> link_;
    std::unique_ptr<HostChannels> host_;
    std::unique_ptr<runtime::MethodChannel> automation_;
    std::unique_ptr<runtime::EventChannel> keyEvents_;
    std::unique_ptr<runtime::EventSubscription> subscription_;
    std::mutex eventsMutex_;
    std::vector<runtime::Value> events_;
    std::string problem_;
};

}  // namespace vantor::x11::testing
