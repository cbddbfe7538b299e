#pragma once
// What a test reads about a window from the server, without Xlib's macros in the test.

#include <string>

namespace vantor::x11::testing {

struct WindowFacts {
    bool exists = false;
    bool overrideRedirect = false;
    bool viewable = false;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int inputRectangles = -1;  // of the input shape: 0 lets every click through
};

WindowFacts probeWindow(const std::string& display, unsigned long window);

}  // namespace vantor::x11::testing
