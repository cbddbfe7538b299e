#pragma once
// A private accessibility bus for one test program: a session bus of its own in a temporary
// folder, on which the AT-SPI bus launcher is started by asking for the bus's address. The
// launcher publishes that address on the X server's root window, where the host's reader
// finds it. Everything runs in one process group that goes with this object.

#include <memory>
#include <string>
#include <vector>

#include "host/x11/tests/session_bus.h"

namespace vantor::x11::testing {

class AccessibilityBus {
public:
    explicit AccessibilityBus(const std::string& display);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    bool ok() const { return !address_.empty(); }
    // The accessibility bus's address.
    const std::string& address() const { return address_; }
    // What a program needs in its environment to find the bus and to speak on it.
    std::vector<std::string> clientEnvironment() const;

private:
    std::unique_ptr<SessionBus> session_;
    std::string address_;
};

}  // namespace vantor::x11::testing
