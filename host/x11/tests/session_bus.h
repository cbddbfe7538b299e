#pragma once
// A private D-Bus session bus for one test, in a temporary folder, as a desktop session has
// one. Without it every Qt program asks libdbus to launch a bus through the X server, which
// forks inside a threaded process; under AddressSanitizer the child can hang on the
// allocator's lock before it runs anything, and the program with it.

#include <memory>
#include <string>

#include "host/x11/tests/child_process.h"

namespace vantor::x11::testing {

class SessionBus {
public:
    explicit SessionBus(const std::string& display);
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    bool ok() const { return running_; }
    const std::string& address() const { return address_; }
    // "DBUS_SESSION_BUS_ADDRESS=...".
    std::string environmentEntry() const { return "DBUS_SESSION_BUS_ADDRESS=" + address_; }

private:
    std::string folder_;
    std::string address_;
    std::unique_ptr<ChildProcess> daemon_;
    bool running_ = false;
};

}  // namespace vantor::x11::testing
