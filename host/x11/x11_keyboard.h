#pragma once
// The keyboard as the host's hook sees it on X11: key state, a key's characters in the
// locked group, and interception through the watcher's grabs. Events reach the hook a moment
// after the server has moved on, so while the hook handles one, the key state is the one of
// that event (kept from the events themselves); at any other time (releasing a held key,
// replaying captured ones) it is the server's, which decides what injected keys will mean.

#include <array>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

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
    std::optional<DeadKey> deadKeyOf(int vk, int scan, bool shift) override;
    // What an X key code types in the current group.
    std::u16string charsOfKeycode(int keycode, bool shift, bool capsLock);

    bool canIntercept(Interception) const override { return true; }
    void setInterception(Interception mode) override;

    void setHotkeyChords(const std::vector<KeyChord>& chords) override;

    void installHooks() override;
    void removeHooks() override;
    void suspendHooks() override;
    void resumeHooks() override;

    bool listening() const { return listening_; }
    // Around the hook's handling of one event: until endEvent() the key state it reads is the
    // one of this event.
    void beginEvent(int keycode, bool down);
    void endEvent() { inEvent_ = false; }

private:
    X11Watcher& watcher_;
    X11Layouts& layouts_;
    X11Injector& injector_;
    std::function<void()> onInstall_;
    bool listening_ = false;
    std::set<std::pair<int, unsigned>> chords_;
    std::array<bool, 256> down_{};
    bool inEvent_ = false;
    // Each group's dead keys, as the user's compose table composes them: read once, the keymap
    // is the server's for the program's life.
    std::map<std::size_t, std::vector<DeadKey>> deadKeys_;
};

}  // namespace vantor::x11
