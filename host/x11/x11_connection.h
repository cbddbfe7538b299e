#pragma once
// One connection to the X server. Every part of the backend has its own, so a thread that
// waits on one never blocks another. X errors (a window that went away between two requests
// is the usual one) are counted instead of ending the process.

#include <cstdint>
#include <string>

using Display = struct _XDisplay;

namespace vantor::x11 {

class X11Connection {
public:
    // Opens the display (empty: $DISPLAY); check ok().
    explicit X11Connection(const std::string& displayName = {});
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    bool ok() const { return display_ != nullptr; }
    Display* get() const { return display_; }
    // The socket a loop can watch for incoming events.
    int fd() const;

    // X errors seen on any connection since the process started.
    static std::uint64_t errorCount();
    // The first call makes Xlib thread-safe and installs the recording error handler.
    static void prepareXlib();

private:
    Display* display_ = nullptr;
};

}  // namespace vantor::x11
