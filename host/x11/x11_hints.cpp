#include "host/x11/x11_hints.h"

#include <X11/Xatom.h>
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/common/hud_text_wrap.h"
#include "runtime/utf.h"

namespace vantor::x11 {

namespace {

constexpr unsigned long kBackground = 0x1C1C1E;  // red 28, green 28, blue 30
constexpr double kFontPoints = 10.0;

XftFont* xft(void* font) {
    return static_cast<XftFont*>(font);
}

XFontSet fontSet(void* set) {
    return static_cast<XFontSet>(set);
}

// Xft.dpi from the resource database the desktop loaded, when it set one.
std::optional<double> xftDpi(Display* d) {
    const char* resources = XResourceManagerString(d);
    if (!resources) return std::nullopt;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database) return std::nullopt;
    std::optional<double> dpi;
    char* type = nullptr;
    XrmValue value{};
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        char* end = nullptr;
        const double parsed = std::strtod(value.addr, &end);
        if (end != value.addr && parsed > 0) dpi = parsed;
    }
    XrmDestroyDatabase(database);
    return dpi;
}

// CARDINALs of a root window property; empty when it is not set.
std::vector<long> rootCardinals(Display* d, const char* name) {
    std::vector<long> values;
    const Atom property = XInternAtom(d, name, True);
    if (property == None) return values;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, DefaultRootWindow(d), property, 0, 1024, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data && format == 32) {
        const auto* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + items);
    }
    if (data) XFree(data);
    return values;
}

}  // namespace

X11Hints::X11Hints(const std::string& displayName, runtime::EventLoop& loop, LayoutBackend& layouts,
                   linux_host::PulseKeySounds::Diag diag, CaretSource caret)
    : connection_(displayName),
      showTimer_(loop),
      fadeTimer_(loop),
      caret_(std::move(caret)),
      sounds_(
          loop, [&layouts] { return layouts.activeLayout(); }, std::move(diag)) {}

X11Hints::~X11Hints() {
    showTimer_.stop();
    fadeTimer_.stop();
    Display* d = connection_.get();
    if (!d) return;
    if (xftFont_) XftFontClose(d, xft(xftFont_));
    if (fontSet_) XFreeFontSet(d, fontSet(fontSet_));
    if (window_) XDestroyWindow(d, window_);
    XSync(d, False);
}

double X11Hints::scaleFor(std::optional<double> xftDpi, int screenWidthPx, int screenWidthMm) {
    if (xftDpi && *xftDpi > 0) return *xftDpi / 96.0;
    if (screenWidthPx > 0 && screenWidthMm > 0) {
        // A screen that reports nonsense (a few millimetres, a wall) keeps the plain size.
        const double dpi = screenWidthPx * 25.4 / screenWidthMm;
        if (dpi >= 48 && dpi <= 480) return dpi / 96.0;
    }
    return 1.0;
}

int X11Hints::scaled(int length) const {
    return static_cast<int>(std::lround(length * scale_));
}

bool X11Hints::create() {
    if (window_) return true;
    Display* d = connection_.get();
    if (!d) return false;
    const int screen = DefaultScreen(d);
    scale_ = scaleFor(xftDpi(d), DisplayWidth(d, screen), DisplayWidthMM(d, screen));
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = kBackground;
    attributes.save_under = True;
    window_ = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, CopyFromParent, InputOutput,
                            CopyFromParent, CWOverrideRedirect | CWBackPixel | CWSaveUnder, &attributes);
    // An empty input region: the pointer and its clicks go to whatever is below.
    XShapeCombineRectangles(d, window_, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    XClassHint hint{};
    char name[] = "VantorHud";
    hint.res_name = name;
    hint.res_class = name;
    XSetClassHint(d, window_, &hint);
    // Compositors give a tooltip no decoration, no shadow of a normal window and no focus.
    const Atom type = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    const Atom tooltip = XInternAtom(d, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
    XChangeProperty(d, window_, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&tooltip), 1);
    openFont();
    return true;
}

void X11Hints::openFont() {
    Display* d = connection_.get();
    xftFont_ = XftFontOpen(d, DefaultScreen(d), XFT_FAMILY, XftTypeString, "sans-serif", XFT_SIZE,
                           XftTypeDouble, kFontPoints, XFT_DPI, XftTypeDouble, 96.0 * scale_, XFT_WEIGHT,
                           XftTypeInteger, XFT_WEIGHT_MEDIUM, XFT_ANTIALIAS, XftTypeBool, True, nullptr);
    if (xftFont_) return;
    char** missing = nullptr;
    int missingCount = 0;
    char* fallback = nullptr;
    const std::string pattern = "-*-*-medium-r-normal--" + std::to_string(scaled(14)) +
                                "-*-*-*-*-*-*-*,-*-*-*-r-*--*-*-*-*-*-*-*-*,fixed";
    fontSet_ = XCreateFontSet(d, pattern.c_str(), &missing, &missingCount, &fallback);
    if (missing) XFreeStringList(missing);
}

int X11Hints::textWidth(std::string_view text) const {
    if (xftFont_) {
        XGlyphInfo extents{};
        XftTextExtentsUtf8(connection_.get(), xft(xftFont_), reinterpret_cast<const FcChar8*>(text.data()),
                           static_cast<int>(text.size()), &extents);
        return extents.xOff;
    }
    if (fontSet_) {
        XRectangle ink{};
        XRectangle logical{};
        Xutf8TextExtents(fontSet(fontSet_), text.data(), static_cast<int>(text.size()), &ink, &logical);
        return logical.width;
    }
    return static_cast<int>(runtime::utf8ToUtf16Lossy(text).size()) * scaled(7);
}

int X11Hints::lineHeight() const {
    if (xftFont_) return xft(xftFont_)->ascent + xft(xftFont_)->descent;
    if (fontSet_) return XExtentsOfFontSet(fontSet(fontSet_))->max_logical_extent.height;
    return scaled(16);
}

int X11Hints::ascent() const {
    if (xftFont_) return xft(xftFont_)->ascent;
    if (fontSet_) return -XExtentsOfFontSet(fontSet(fontSet_))->max_logical_extent.y;
    return scaled(12);
}

HudRect X11Hints::workArea() {
    Display* d = connection_.get();
    const int screen = DefaultScreen(d);
    const HudRect whole{0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen)};
    // _NET_WORKAREA holds one rectangle per virtual desktop; the current one counts.
    const std::vector<long> areas = rootCardinals(d, "_NET_WORKAREA");
    const std::vector<long> current = rootCardinals(d, "_NET_CURRENT_DESKTOP");
    std::size_t index = current.empty() ? 0 : static_cast<std::size_t>(current.front());
    if (4 * index + 3 >= areas.size()) index = 0;
    if (areas.size() < 4) return whole;
    const HudRect area{static_cast<int>(areas[4 * index]), static_cast<int>(areas[4 * index + 1]),
                       static_cast<int>(areas[4 * index + 2]), static_cast<int>(areas[4 * index + 3])};
    return area.width > 0 && area.height > 0 ? area : whole;
}

std::optional<HudRect> X11Hints::activeWindowRect() {
    Display* d = connection_.get();
    Window window = None;
    // The window manager's active window; the input focus where none runs.
    const Atom activeAtom = XInternAtom(d, "_NET_ACTIVE_WINDOW", True);
    if (activeAtom != None) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, DefaultRootWindow(d), activeAtom, 0, 1, False, XA_WINDOW, &type, &format,
                               &items, &after, &data) == Success &&
            data && items == 1 && format == 32)
            window = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
        if (data) XFree(data);
    }
    if (window == None) {
        int revert = 0;
        XGetInputFocus(d, &window, &revert);
    }
    XWindowAttributes attributes{};
    if (window == None || window == PointerRoot || window == DefaultRootWindow(d) ||
        !XGetWindowAttributes(d, window, &attributes))
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return HudRect{x, y, attributes.width, attributes.height};
}

void X11Hints::showHud(const std::u16string& text) {
    if (text.empty() || !create()) return;
    Display* d = connection_.get();
    lines_ = wrapHudText(runtime::utf16ToUtf8(text), scaled(kBoxWidth),
                         [this](std::string_view piece) { return textWidth(piece); });
    int widest = 0;
    for (const std::string& line : lines_) widest = std::max(widest, textWidth(line));

    HudPlacementInput in;
    in.width = widest + 2 * scaled(kMarginX);
    in.height = static_cast<int>(lines_.size()) * lineHeight() + 2 * scaled(kMarginY);
    in.scale = scale_;
    in.caret = caret_ ? caret_() : std::nullopt;
    in.window = activeWindowRect();
    in.workArea = workArea();
    placement_ = placeHud(in);

    showTimer_.stop();
    fadeTimer_.stop();
    XMoveResizeWindow(d, window_, placement_.x, placement_.y, static_cast<unsigned>(in.width),
                      static_cast<unsigned>(in.height));
    paint(in.width, in.height, widest);
    shape(in.width, in.height);
    opacity_ = kOpacity;
    applyOpacity();
    XMapRaised(d, window_);
    XClearWindow(d, window_);
    XFlush(d);
    visible_ = true;
    showTimer_.start(kShowMs, [this] { fadeTimer_.start(kFadeStepMs, [this] { fadeStep(); }); });
}

// The text goes into a pixmap that becomes the window's background: exposures are repainted
// by the server, with nobody reading this connection's events.
void X11Hints::paint(int width, int height, int widest) {
    Display* d = connection_.get();
    const int screen = DefaultScreen(d);
    const Pixmap pixmap =
        XCreatePixmap(d, window_, static_cast<unsigned>(width), static_cast<unsigned>(height),
                      static_cast<unsigned>(DefaultDepth(d, screen)));
    GC gc = XCreateGC(d, pixmap, 0, nullptr);
    XSetForeground(d, gc, kBackground);
    XFillRectangle(d, pixmap, gc, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XftDraw* draw =
        xftFont_ ? XftDrawCreate(d, pixmap, DefaultVisual(d, screen), DefaultColormap(d, screen)) : nullptr;
    XftColor white{};
    const XRenderColor whiteValue{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    if (draw)
        XftColorAllocValue(d, DefaultVisual(d, screen), DefaultColormap(d, screen), &whiteValue, &white);
    XSetForeground(d, gc, WhitePixel(d, screen));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        // Each line centred in the text's box.
        const int x = scaled(kMarginX) + (widest - textWidth(line)) / 2;
        const int y = scaled(kMarginY) + static_cast<int>(i) * lineHeight() + ascent();
        const int length = static_cast<int>(line.size());
        if (draw)
            XftDrawStringUtf8(draw, &white, xft(xftFont_), x, y,
                              reinterpret_cast<const FcChar8*>(line.data()), length);
        else if (fontSet_)
            Xutf8DrawString(d, pixmap, fontSet(fontSet_), gc, x, y, line.data(), length);
    }
    if (draw) {
        XftColorFree(d, DefaultVisual(d, screen), DefaultColormap(d, screen), &white);
        XftDrawDestroy(draw);
    }
    XFreeGC(d, gc);
    XSetWindowBackgroundPixmap(d, window_, pixmap);
    XFreePixmap(d, pixmap);
}

// A rounded rectangle as the window's bounding shape: the corners are quarter ellipses.
void X11Hints::shape(int width, int height) {
    Display* d = connection_.get();
    const Pixmap mask =
        XCreatePixmap(d, window_, static_cast<unsigned>(width), static_cast<unsigned>(height), 1);
    GC gc = XCreateGC(d, mask, 0, nullptr);
    XSetForeground(d, gc, 0);
    XFillRectangle(d, mask, gc, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSetForeground(d, gc, 1);
    const int e = std::min({scaled(kCornerDiameter), width, height});
    const int r = e / 2;
    XFillRectangle(d, mask, gc, r, 0, static_cast<unsigned>(width - 2 * r), static_cast<unsigned>(height));
    XFillRectangle(d, mask, gc, 0, r, static_cast<unsigned>(width), static_cast<unsigned>(height - 2 * r));
    const unsigned diameter = static_cast<unsigned>(e);
    XFillArc(d, mask, gc, 0, 0, diameter, diameter, 0, 360 * 64);
    XFillArc(d, mask, gc, width - e, 0, diameter, diameter, 0, 360 * 64);
    XFillArc(d, mask, gc, 0, height - e, diameter, diameter, 0, 360 * 64);
    XFillArc(d, mask, gc, width - e, height - e, diameter, diameter, 0, 360 * 64);
    XShapeCombineMask(d, window_, ShapeBounding, 0, 0, mask, ShapeSet);
    XFreeGC(d, gc);
    XFreePixmap(d, mask);
}

void X11Hints::applyOpacity() {
    Display* d = connection_.get();
    // 0xFFFFFFFF is opaque; a compositor blends the window by it, without one it has no effect.
    const unsigned long value = static_cast<unsigned long>(opacity_) * 0xFFFFFFFFul / 255ul;
    XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_WINDOW_OPACITY", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
}

void X11Hints::fadeStep() {
    if (opacity_ > kOpacityStep) {
        opacity_ -= kOpacityStep;
        applyOpacity();
        XFlush(connection_.get());
        fadeTimer_.start(kFadeStepMs, [this] { fadeStep(); });
        return;
    }
    opacity_ = 0;
    applyOpacity();
    hide();
}

void X11Hints::hide() {
    if (!window_) return;
    XUnmapWindow(connection_.get(), window_);
    XFlush(connection_.get());
    visible_ = false;
}

}  // namespace vantor::x11
