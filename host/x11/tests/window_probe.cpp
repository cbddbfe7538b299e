/*
 * Lets a test look at a window from outside and set number lists on the root window. Each call
 * opens a connection of its own, so it sees what the server holds and not the state of the
 * connection that made the window.
 */
#include "host/x11/tests/window_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include "host/x11/x11_connection.h"

namespace vantor::x11::testing {

WindowFacts probeWindow(const std::string& display, unsigned long window) {
    WindowFacts facts;
    X11Connection probe(display);
    XWindowAttributes attributes{};
    // Without a connection or attributes the facts keep their defaults.
    if (!probe.ok() || !XGetWindowAttributes(probe.get(), window, &attributes)) return facts;
    facts.exists = true;
    facts.overrideRedirect = attributes.override_redirect;
    facts.viewable = attributes.map_state == IsViewable;
    facts.x = attributes.x;
    facts.y = attributes.y;
    facts.width = attributes.width;
    facts.height = attributes.height;
    // Stays -1 if the call leaves it alone, which keeps a failed query apart from an empty shape
    // with 0 rectangles.
    int count = -1;
    int ordering = 0;
    if (XRectangle* input = XShapeGetRectangles(probe.get(), window, ShapeInput, &count, &ordering))
        XFree(input);
    facts.inputRectangles = count;
    count = -1;
    if (XRectangle* bounding = XShapeGetRectangles(probe.get(), window, ShapeBounding, &count, &ordering))
        XFree(bounding);
    facts.boundingRectangles = count;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(probe.get(), window, XInternAtom(probe.get(), "_NET_WM_WINDOW_OPACITY", False), 0,
                           1, False, XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
        data && items == 1 && format == 32)
        facts.opacity = static_cast<int>(*reinterpret_cast<unsigned long*>(data) / 0x01010101ul);
    if (data) XFree(data);
    return facts;
}

// Format 32 takes an array of long, hence the vector's type. An empty list removes the property
// instead of storing one without items.
void setRootCardinals(const std::string& display, const char* name, const std::vector<long>& values) {
    X11Connection connection(display);
    Display* d = connection.get();
    if (!d) return;
    const Atom property = XInternAtom(d, name, False);
    if (values.empty())
        XDeleteProperty(d, DefaultRootWindow(d), property);
    else
        XChangeProperty(d, DefaultRootWindow(d), property, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values.data()),
                        static_cast<int>(values.size()));
    // The change has reached the server before the connection goes and the caller continues.
    XSync(d, False);
}

}  // namespace vantor::x11::testing
