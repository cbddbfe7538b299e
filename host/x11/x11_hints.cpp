#include "host/x11/x11_hints.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>

#include "host/common/hud_placement.h"
#include "runtime/utf.h"

namespace vantor::x11 {

namespace {

constexpr int kMarginX = 14;
constexpr int kMarginY = 9;
constexpr unsigned long kBackground = 0x1C1C1E;  // red 28, green 28, blue 30
constexpr unsigned long kForeground = 0xFFFFFF;

}  // namespace

X11Hints::X11Hints(const std::string& displayName, runtime::EventLoop& loop, LayoutBackend& layouts,
                   linux_host::PulseKeySounds::Diag diag)
    : connection_(displayName),
      hideTimer_(loop),
      sounds_(
          loop, [&layouts] { return layouts.activeLayout(); }, std::move(diag)) {}

X11Hints::~X11Hints() {
    hideTimer_.stop();
    if (!connection_.ok()) return;
    if (fontSet_) XFreeFontSet(connection_.get(), static_cast<XFontSet>(fontSet_));
    if (window_) XDestroyWindow(connection_.get(), window_);
    XSync(connection_.get(), False);
}

bool X11Hints::create() {
    if (window_) return true;
    Display* d = connection_.get();
    if (!d) return false;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = kBackground;
    window_ = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, CopyFromParent, InputOutput,
                            CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    // An empty input region: the pointer and its clicks go to whatever is below.
    XShapeCombineRectangles(d, window_, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    char** missing = nullptr;
    int missingCount = 0;
    char* fallback = nullptr;
    fontSet_ =
        XCreateFontSet(d, "-*-*-medium-r-normal--14-*-*-*-*-*-*-*,fixed", &missing, &missingCount, &fallback);
    if (missing) XFreeStringList(missing);
    return true;
}

void X11Hints::showHud(const std::u16string& text) {
    if (text.empty() || !create()) return;
    Display* d = connection_.get();
    text_ = runtime::utf16ToUtf8(text);
    const int length = static_cast<int>(text_.size());

    int textWidth = static_cast<int>(text.size()) * 7;
    int textHeight = 16;
    int ascent = 12;
    if (fontSet_) {
        XRectangle ink{};
        XRectangle logical{};
        Xutf8TextExtents(static_cast<XFontSet>(fontSet_), text_.c_str(), length, &ink, &logical);
        textWidth = logical.width;
        textHeight = logical.height;
        ascent = -logical.y;
    }
    HudPlacementInput in;
    in.width = std::min(textWidth, 420) + 2 * kMarginX;
    in.height = textHeight + 2 * kMarginY;
    const int screen = DefaultScreen(d);
    in.workArea = HudRect{0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen)};
    Window focus = None;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    XWindowAttributes attributes{};
    if (focus != None && focus != PointerRoot && XGetWindowAttributes(d, focus, &attributes)) {
        int x = 0;
        int y = 0;
        Window child = None;
        XTranslateCoordinates(d, focus, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        in.window = HudRect{x, y, attributes.width, attributes.height};
    }
    const HudPlacement place = placeHud(in);

    XMoveResizeWindow(d, window_, place.x, place.y, static_cast<unsigned>(in.width),
                      static_cast<unsigned>(in.height));
    XMapRaised(d, window_);
    XClearWindow(d, window_);
    if (fontSet_) {
        GC gc = XCreateGC(d, window_, 0, nullptr);
        XSetForeground(d, gc, kForeground);
        Xutf8DrawString(d, window_, static_cast<XFontSet>(fontSet_), gc, kMarginX, kMarginY + ascent,
                        text_.c_str(), length);
        XFreeGC(d, gc);
    }
    XFlush(d);
    visible_ = true;
    hideTimer_.start(kShowMs, [this] { hide(); });
}

void X11Hints::hide() {
    if (!window_) return;
    XUnmapWindow(connection_.get(), window_);
    XFlush(connection_.get());
    visible_ = false;
}

}  // namespace vantor::x11
