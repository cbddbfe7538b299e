#include "host/x11/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "runtime/utf.h"

namespace vantor::x11 {

namespace {

// The file name of a process's executable; empty when /proc does not say (another user's).
std::u16string executableOf(int pid) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    if (error) return {};
    return runtime::utf8ToUtf16Lossy(target.filename().string());
}

}  // namespace

X11Windows::X11Windows(const std::string& displayName, AccessibilityReader* accessibility)
    : connection_(displayName), accessibility_(accessibility) {}

bool X11Windows::isTerminalClass(std::string_view resClass) {
    static constexpr std::string_view kTerminals[] = {"xterm",
                                                      "uxterm",
                                                      "gnome-terminal",
                                                      "gnome-terminal-server",
                                                      "konsole",
                                                      "xfce4-terminal",
                                                      "terminator",
                                                      "tilix",
                                                      "alacritty",
                                                      "kitty",
                                                      "urxvt",
                                                      "rxvt",
                                                      "st",
                                                      "st-256color",
                                                      "lxterminal",
                                                      "mate-terminal",
                                                      "qterminal",
                                                      "sakura",
                                                      "wezterm",
                                                      "org.wezfurlong.wezterm",
                                                      "foot",
                                                      "terminology",
                                                      "guake",
                                                      "yakuake",
                                                      "tilda",
                                                      "org.gnome.console",
                                                      "kgx",
                                                      "blackbox",
                                                      "cool-retro-term",
                                                      "eterm"};
    std::string lower(resClass);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const std::string_view name : kTerminals)
        if (lower == name) return true;
    return false;
}

std::uint64_t X11Windows::activeWindow() {
    Display* d = connection_.get();
    if (!d) return 0;
    std::uint64_t window = 0;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom active = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    if (XGetWindowProperty(d, DefaultRootWindow(d), active, 0, 1, False, XA_WINDOW, &type, &format, &items,
                           &after, &data) == Success &&
        data && items == 1 && format == 32)
        window = *reinterpret_cast<unsigned long*>(data);
    if (data) XFree(data);
    if (window != 0) return window;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    return focus == PointerRoot || focus == DefaultRootWindow(d) ? 0 : focus;
}

std::uint64_t X11Windows::clientOf(std::uint64_t window) {
    Display* d = connection_.get();
    for (int depth = 0; window != 0 && depth < 16; ++depth) {
        XClassHint hint{};
        if (XGetClassHint(d, window, &hint)) {
            XFree(hint.res_name);
            XFree(hint.res_class);
            return window;
        }
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, window, &root, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root) return window;
        window = parent;
    }
    return window;
}

std::optional<int> X11Windows::pidOf(std::uint64_t window) {
    Display* d = connection_.get();
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<int> pid;
    if (XGetWindowProperty(d, window, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type,
                           &format, &items, &after, &data) == Success &&
        data && items == 1 && format == 32)
        pid = static_cast<int>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

std::optional<ForegroundFacts> X11Windows::foregroundWindow() {
    const std::uint64_t active = activeWindow();
    if (active == 0) return std::nullopt;
    const std::uint64_t client = clientOf(active);
    ForegroundFacts facts;
    XClassHint hint{};
    if (client && XGetClassHint(connection_.get(), client, &hint)) {
        facts.className = runtime::utf8ToUtf16Lossy(hint.res_class ? hint.res_class : "");
        facts.terminal = isTerminalClass(hint.res_class ? hint.res_class : "") ||
                         isTerminalClass(hint.res_name ? hint.res_name : "");
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    if (const auto pid = client ? pidOf(client) : std::nullopt) facts.executable = executableOf(*pid);
    return facts;
}

std::optional<int> X11Windows::foregroundPid() {
    const std::uint64_t active = activeWindow();
    const std::uint64_t client = active ? clientOf(active) : 0;
    return client ? pidOf(client) : std::nullopt;
}

std::optional<bool> X11Windows::passwordFieldFocused() {
    if (!canCheckPasswordField()) return std::nullopt;
    // Without a foreground window nothing has the focus, and a program that does not say its
    // process is matched by whatever element has it.
    if (activeWindow() == 0) return false;
    return accessibility_->passwordFieldFocused(foregroundPid());
}

std::optional<HudRect> X11Windows::focusedCaret() {
    if (!canCheckPasswordField() || activeWindow() == 0) return std::nullopt;
    return accessibility_->caretRect(foregroundPid());
}

std::vector<std::u16string> X11Windows::windowExecutables() {
    std::vector<std::u16string> names;
    Display* d = connection_.get();
    if (!d) return names;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return names;
    const int own = getpid();
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(d, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const std::uint64_t client = clientOf(children[i]);
        const auto pid = client ? pidOf(client) : std::nullopt;
        if (!pid || *pid == own) continue;
        const std::u16string exe = executableOf(*pid);
        if (!exe.empty()) names.push_back(exe);
    }
    if (children) XFree(children);
    return names;
}

std::vector<std::u16string> X11Windows::processExecutables() {
    std::vector<std::u16string> names;
    std::error_code error;
    const int own = getpid();
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const int pid = std::stoi(name);
        if (pid == own) continue;
        const std::u16string exe = executableOf(pid);
        if (!exe.empty()) names.push_back(exe);
    }
    return names;
}

void X11Windows::rememberForegroundWindow() {
    if (const std::uint64_t active = activeWindow()) remembered_ = active;
}

bool X11Windows::restoreForegroundWindow(const DiagFn& diag) {
    Display* d = connection_.get();
    if (!d || remembered_ == 0) {
        diag("restoreForeground: no remembered window");
        return false;
    }
    XSetInputFocus(d, remembered_, RevertToParent, CurrentTime);
    XSync(d, False);
    const bool ok = activeWindow() == remembered_;
    diag(ok ? "restoreForeground ok" : "restoreForeground: the focus did not move");
    return ok;
}

// The tray menu of an X11 desktop takes and gives back the focus by itself: nothing to anchor.
bool X11Windows::prepareTrayMenu(const DiagFn&) {
    return true;
}

bool X11Windows::releaseTrayMenu(const DiagFn&) {
    return true;
}

std::int64_t X11Windows::relaunchApp() {
    // The host is started by the app on this desktop; it does not start itself again.
    return ENOSYS;
}

}  // namespace vantor::x11
