#include "host/x11/tests/accessibility_bus.h"

#include <chrono>
#include <thread>

namespace vantor::x11::testing {

AccessibilityBus::AccessibilityBus(const std::string& display) {
    // The launcher is started by the session bus and puts the accessibility bus's socket in
    // the session's runtime folder.
    session_ = std::make_unique<SessionBus>(display);
    if (!session_->ok()) return;
    // The first request starts the launcher; ask until it answers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (address_.empty() && std::chrono::steady_clock::now() < deadline) {
        ChildProcess ask({"dbus-send", "--bus=" + session_->address(), "--print-reply=literal",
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

AccessibilityBus::~AccessibilityBus() = default;

std::vector<std::string> AccessibilityBus::clientEnvironment() const {
    // Qt finds the accessibility bus through the session bus and publishes itself only when
    // told to.
    return {session_->environmentEntry(), "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
}

}  // namespace vantor::x11::testing
