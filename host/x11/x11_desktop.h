#pragma once
// The X11 desktop as the host's backend: the six concerns over connections of their own
// (watching, injection, clipboard, layouts, windows, HUD), with the watcher's events handed
// to the host's keyboard watch on the loop.

#include <memory>
#include <string>
#include <vector>

#include "host/common/host_backend.h"
#include "host/common/key_hook.h"
#include "host/common/platform_desktop.h"
#include "host/x11/accessibility_reader.h"
#include "host/x11/own_input_queue.h"
#include "host/x11/x11_clipboard.h"
#include "host/x11/x11_hints.h"
#include "host/x11/x11_injector.h"
#include "host/x11/x11_keyboard.h"
#include "host/x11/x11_layouts.h"
#include "host/x11/x11_watcher.h"
#include "host/x11/x11_windows.h"
#include "runtime/event_loop.h"

namespace vantor::x11 {

class X11Desktop final : public WatchListener, public PlatformDesktop {
public:
    // The line the journal gets once when the desktop has no accessibility bus, since the host
    // cannot say then whether a field is a password.
    static constexpr const char* kNoPasswordCheck =
        "x11: no accessibility bus, password fields cannot be recognised on this desktop";

    // Connects to `displayName` ($DISPLAY when empty); check ok().
    X11Desktop(runtime::EventLoop& loop, const std::string& displayName = {});
    ~X11Desktop() override;
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    bool ok() const;
    HostBackend backend() override {
        return HostBackend{*keyboard_, *injector_, *clipboard_, *layouts_, *windows_, *hints_};
    }
    // Call on the loop, before the host listens.
    void attachHook(KeyHook* hook) override { hook_ = hook; }
    // The sockets of the connections, for a loop that wants to watch them; the backend's own
    // threads read the watcher's and the clipboard owner's.
    std::vector<int> connectionFds() const;

    X11Layouts& layouts() { return *layouts_; }
    X11Hints& hints() { return *hints_; }
    X11Windows& windows() { return *windows_; }
    AccessibilityReader& accessibility() { return *accessibility_; }

    // WatchListener, on the watcher's thread.
    void keyEvent(const RawKeyEvent& event, int keycode, std::optional<unsigned long> grabTime) override;
    void grabbedAfterReport(int keycode, unsigned long grabTime) override;
    void buttonDown(bool injected) override;
    void activeWindowChanged(std::uint64_t window) override;

private:
    void onLoop(std::function<void()> work);
    // Lets a grabbed press the hook passed reach the window.
    void passGrabbed(int keycode, unsigned long grabTime);

    runtime::EventLoop& loop_;
    KeyHook* hook_ = nullptr;
    bool saidNoPasswordCheck_ = false;
    // Closures posted by the watcher check it, so none runs after the desktop has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    OwnInputQueue own_;
    std::unique_ptr<X11Layouts> layouts_;
    std::unique_ptr<X11Injector> injector_;
    std::unique_ptr<X11Clipboard> clipboard_;
    // Before the windows and the HUD, which read through it.
    std::unique_ptr<AccessibilityReader> accessibility_;
    std::unique_ptr<X11Windows> windows_;
    std::unique_ptr<X11Hints> hints_;
    // Last, so its thread stops first.
    std::unique_ptr<X11Watcher> watcher_;
    std::unique_ptr<X11Keyboard> keyboard_;
};

}  // namespace vantor::x11
