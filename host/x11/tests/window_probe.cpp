#include "host/x11/tests/window_probe.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include "host/x11/x11_connection.h"

namespace vantor::x11::testing {

WindowFacts probeWindow(const std::string& display, unsigned long window) {
    WindowFacts facts;
    X11Connection probe(display);
    XWindowAttributes attributes{};
    if (!probe.ok() || !XGetWindowAttributes(probe.get(), window, &attributes)) return facts;
    facts.exists = true;
    facts.overrideRedirect = attributes.override_redirect;
    facts.viewable = attributes.map_state == IsViewable;
    facts.x = attributes.x;
    facts.y = attributes.y;
    facts.width = attributes.width;
    facts.height = attributes.height;
    int count = -1;
    int ordering = 0;
    if (XRectangle* input = XShapeGetRectangles(probe.get(), window, ShapeInput, &count, &ordering))
        XFree(input);
    facts.inputRectangles = count;
    return facts;
}

}  // namespace vantor::x11::testing
