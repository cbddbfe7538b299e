#include "host/x11/tests/session_bus.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace vantor::x11::testing {

namespace {

std::string temporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vantor-bus-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

SessionBus::SessionBus(const std::string& display) {
    folder_ = temporaryFolder();
    if (folder_.empty()) return;
    address_ = "unix:path=" + folder_ + "/session";
    // What the bus starts on demand (the AT-SPI launcher) inherits its display and runtime folder.
    daemon_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                 "--address=" + address_, "--print-address=1"},
        std::vector<std::string>{"DISPLAY=" + display, "XDG_RUNTIME_DIR=" + folder_}, -1, true);
    // The address is printed once the bus listens.
    running_ = daemon_->readLine().has_value();
}

SessionBus::~SessionBus() {
    daemon_.reset();
    std::error_code error;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, error);
}

}  // namespace vantor::x11::testing
