#include "host/x11/x11_connection.h"

#include <X11/Xlib.h>

#include <atomic>
#include <mutex>

namespace vantor::x11 {

namespace {

std::atomic<std::uint64_t> gErrors{0};

// A window can disappear between any two requests; the error is expected and only counted.
int recordError(Display*, XErrorEvent*) {
    gErrors.fetch_add(1);
    return 0;
}

}  // namespace

void X11Connection::prepareXlib() {
    static std::once_flag once;
    std::call_once(once, [] {
        XInitThreads();
        XSetErrorHandler(recordError);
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
