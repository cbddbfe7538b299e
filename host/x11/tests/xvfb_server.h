#pragma once
// A private X server for one test program: Xvfb on a display number it picks itself, with the
// us and ru layouts as two XKB groups.

#include <memory>
#include <string>

#include "host/x11/tests/child_process.h"

namespace vantor::x11::testing {

class XvfbServer {
public:
    explicit XvfbServer(const std::string& layouts = "us,ru");
    ~XvfbServer();

    bool ok() const { return !display_.empty(); }
    const std::string& display() const { return display_; }
    // Ends the server, as the end of a session does.
    void stop() { process_.reset(); }

private:
    std::unique_ptr<ChildProcess> process_;
    std::string display_;
};

}  // namespace vantor::x11::testing
