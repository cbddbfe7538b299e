#include "host/x11/x11_keyboard.h"

#include "host/x11/x11_key_table.h"

namespace vantor::x11 {

X11Keyboard::X11Keyboard(X11Watcher& watcher, X11Layouts& layouts, X11Injector& injector,
                         std::function<void()> onInstall)
    : watcher_(watcher), layouts_(layouts), injector_(injector), onInstall_(std::move(onInstall)) {
    down_ = injector_.keysDown();
}

void X11Keyboard::noteKey(int keycode, bool down) {
    if (keycode >= 0 && keycode < 256) down_[static_cast<std::size_t>(keycode)] = down;
}

bool X11Keyboard::asyncKeyDown(int vk) const {
    // The generic codes stand for either key of the pair.
    int pair[2] = {vk, 0};
    if (vk == vk::shift) pair[0] = vk::shiftLeft, pair[1] = vk::shiftRight;
    if (vk == vk::control) pair[0] = vk::controlLeft, pair[1] = vk::controlRight;
    if (vk == vk::alt) pair[0] = vk::altLeft, pair[1] = vk::altRight;
    for (const int code : pair) {
        if (code == 0) continue;
        const auto keycode = X11KeyTable::keycodeOf(code);
        if (keycode && down_[static_cast<std::size_t>(*keycode)]) return true;
    }
    return false;
}

bool X11Keyboard::capsLockOn() const {
    return layouts_.capsLockOn();
}

std::u16string X11Keyboard::charsOfKey(int vk, int scan, bool shift, bool capsLock) {
    if (!layouts_.ok()) return {};
    // The scan code tells the keypad Enter from the main one; the table knows both.
    const auto keycode = X11KeyTable::keycodeOf(vk, (scan & 0xE000) != 0);
    if (!keycode) return {};
    return layouts_.keymap().charsOf(*keycode, layouts_.currentGroup(), shift, capsLock);
}

void X11Keyboard::setInterception(Interception mode) {
    watcher_.setInterception(mode);
}

void X11Keyboard::installHooks() {
    listening_ = true;
    if (onInstall_) onInstall_();
}

void X11Keyboard::removeHooks() {
    listening_ = false;
}

void X11Keyboard::suspendHooks() {
    watcher_.suspendGrabs();
}

void X11Keyboard::resumeHooks() {
    watcher_.resumeGrabs();
}

}  // namespace vantor::x11
