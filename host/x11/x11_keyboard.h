#pragma once
// The keyboard as the host's hook sees it on X11: the key state as of the event being
// handled, a key's characters in the locked group, and interception through the watcher's
// grabs. The events reach the hook a moment after the server has moved on, so the server's
// own key state would already show later keys; the state is therefore kept from the events
// themselves, starting from the server's.

#include <array>
#include <functional>

#include "host/common/keyboard_backend.h"
#include "host/x11/x11_injector.h"
#include "host/x11/x11_layouts.h"
#include "host/x11/x11_watcher.h"

namespace vantor::x11 {

class X11Keyboard final : public KeyboardBackend {
public:
    // `onInstall` runs each time the hook is installed (the desktop says there what it lacks).
    X11Keyboard(X11Watcher& watcher, X11Layouts& layouts, X11Injector& injector,
                std::function<void()> onInstall);

    bool asyncKeyDown(int vk) const override;
    bool capsLockOn() const override;
    std::u16string charsOfKey(int vk, int scan, bool shift, bool capsLock) override;

    bool canIntercept(Interception) const override { return true; }
    void setInterception(Interception mode) override;

    void installHooks() override;
    void removeHooks() override;
    void suspendHooks() override;
    void resumeHooks() override;

    bool listening() const { return listening_; }
    // Before the hook sees the event: the key state it reads is the one of this event.
    void noteKey(int keycode, bool down);

private:
    X11Watcher& watcher_;
    X11Layouts& layouts_;
    X11Injector& injector_;
    std::function<void()> onInstall_;
    bool listening_ = false;
    std::array<bool, 256> down_{};
};

}  // namespace vantor::x11
