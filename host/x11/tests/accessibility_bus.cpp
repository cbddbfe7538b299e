#include "host/x11/tests/accessibility_bus.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace vantor::x11::testing {

namespace {

std::string temporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vantor-a11y-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

AccessibilityBus::AccessibilityBus(const std::string& display) {
    folder_ = temporaryFolder();
    if (folder_.empty()) return;
    sessionAddress_ = "unix:path=" + folder_ + "/session";
    // The launcher is started by the session bus and inherits its display and its runtime
    // folder, where it puts the accessibility bus's socket.
    session_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                 "--address=" + sessionAddress_, "--print-address=1"},
        std::vector<std::string>{"DISPLAY=" + display, "XDG_RUNTIME_DIR=" + folder_}, -1, true);
    if (!session_->readLine()) return;
    // The first request starts the launcher; ask until it answers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (address_.empty() && std::chrono::steady_clock::now() < deadline) {
        ChildProcess ask({"dbus-send", "--bus=" + sessionAddress_, "--print-reply=literal",
                          "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"});
        if (const auto line = ask.readLine(2000)) {
            const std::size_t start = line->find_first_not_of(' ');
            if (start != std::string::npos && line->compare(start, 5, "unix:") == 0)
                address_ = line->substr(start);
        }
        ask.wait();
        if (address_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

AccessibilityBus::~AccessibilityBus() {
    session_.reset();
    std::error_code error;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, error);
}

std::vector<std::string> AccessibilityBus::clientEnvironment() const {
    // Qt finds the accessibility bus through the session bus and publishes itself only when
    // told to.
    return {"DBUS_SESSION_BUS_ADDRESS=" + sessionAddress_, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
}

}  // namespace vantor::x11::testing
