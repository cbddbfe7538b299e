#include "host/x11/x11_connection.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace vantor::x11 {

namespace {

std::atomic<std::uint64_t> gErrors{0};

// A window can disappear between any two requests; the error is expected and only counted.
int recordError(Display*, XErrorEvent*) {
    gErrors.fetch_add(1);
    return 0;
}

// The server has gone (the session ended). Xlib would call exit() on whichever thread saw it
// first, and the static destructors would then run under the threads still at work, which
// crashes. Nothing is left to do on that display: the process ends at once.
int connectionLost(Display*) {
    static constexpr char kLine[] = "vantor: the X display went away\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
    std::_Exit(1);
}

}  // namespace

void X11Connection::prepareXlib() {
    static std::once_flag once;
    std::call_once(once, [] {
        XInitThreads();
        XSetErrorHandler(recordError);
        XSetIOErrorHandler(connectionLost);
    });
}

X11Connection::X11Connection(const std::string& displayName) {
    prepareXlib();
    display_ = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
}

X11Connection::~X11Connection() {
    if (display_) XCloseDisplay(display_);
}

int X11Connection::fd() const {
    return display_ ? ConnectionNumber(display_) : -1;
}

std::uint64_t X11Connection::errorCount() {
    return gErrors.load();
}

}  // namespace vantor::x11
