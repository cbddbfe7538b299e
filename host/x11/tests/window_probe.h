#pragma once
// What a test reads about a window from the server, without Xlib's macros in the test.

#include <string>
#include <vector>

namespace vantor::x11::testing {

struct WindowFacts {
    bool exists = false;
    bool overrideRedirect = false;
    bool viewable = false;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int inputRectangles = -1;     // of the input shape: 0 lets every click through
    int boundingRectangles = -1;  // of the bounding shape: more than one for rounded corners
    int opacity = -1;             // _NET_WM_WINDOW_OPACITY on the 0-255 scale, -1 when unset
};

WindowFacts probeWindow(const std::string& display, unsigned long window);

// Sets a root window property of CARDINALs (as a window manager does); removes it when
// `values` is empty.
void setRootCardinals(const std::string& display, const char* name, const std::vector<long>& values);

}  // namespace vantor::x11::testing
