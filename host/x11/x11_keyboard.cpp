#include "host/x11/x11_keyboard.h"

#include <X11/X.h>

#include <algorithm>

#include "host/x11/x11_key_table.h"

namespace vantor::x11 {

X11Keyboard::X11Keyboard(X11Watcher& watcher, X11Layouts& layouts, X11Injector& injector,
                         std::function<void()> onInstall)
    : watcher_(watcher), layouts_(layouts), injector_(injector), onInstall_(std::move(onInstall)) {
    down_ = injector_.keysDown();
}

void X11Keyboard::beginEvent(int keycode, bool down) {
    if (keycode >= 0 && keycode < 256) down_[static_cast<std::size_t>(keycode)] = down;
    inEvent_ = true;
}

bool X11Keyboard::asyncKeyDown(int vk) const {
    const std::array<bool, 256> state = inEvent_ ? down_ : injector_.keysDown();
    auto down = [&state](int code) {
        const auto keycode = X11KeyTable::keycodeOf(code);
        return keycode && state[static_cast<std::size_t>(*keycode)];
    };
    // The generic codes stand for either key of the pair.
    switch (vk) {
        case vk::shift:
            return down(vk::shiftLeft) || down(vk::shiftRight);
        case vk::control:
            return down(vk::controlLeft) || down(vk::controlRight);
        case vk::alt:
            return down(vk::altLeft) || down(vk::altRight);
        default:
            return down(vk);
    }
}

bool X11Keyboard::capsLockOn() const {
    return layouts_.capsLockOn();
}

std::u16string X11Keyboard::charsOfKey(int vk, int, bool shift, bool capsLock) {
    if (!layouts_.ok()) return {};
    const auto keycode = X11KeyTable::keycodeOf(vk);
    if (!keycode) return {};
    return layouts_.keymap().charsOf(*keycode, layouts_.currentGroup(), shift, capsLock);
}

std::optional<DeadKey> X11Keyboard::deadKeyOf(int vk, int, bool shift) {
    if (!layouts_.ok()) return std::nullopt;
    const auto keycode = X11KeyTable::keycodeOf(vk);
    if (!keycode) return std::nullopt;
    // Modifiers and other keys off the 47 character keys are never dead: no round trip for them.
    const auto& codes = XkbKeymap::positionKeycodes();
    const auto place = std::find(codes.begin(), codes.end(), *keycode);
    if (place == codes.end()) return std::nullopt;
    const std::size_t group = layouts_.currentGroup();
    auto known = deadKeys_.find(group);
    if (known == deadKeys_.end())
        known =
            deadKeys_.emplace(group, layouts_.keymap().deadKeys(group, XkbKeymap::userComposeLocale())).first;
    const auto position = static_cast<std::size_t>(place - codes.begin());
    for (const DeadKey& key : known->second)
        if (key.position == position && key.shift == shift) return key;
    return std::nullopt;
}

std::u16string X11Keyboard::charsOfKeycode(int keycode, bool shift, bool capsLock) {
    if (!layouts_.ok()) return {};
    return layouts_.keymap().charsOf(keycode, layouts_.currentGroup(), shift, capsLock);
}

void X11Keyboard::setInterception(Interception mode) {
    watcher_.setInterception(mode);
    injector_.setTypingKeysGrabbed(mode == Interception::allTyping);
}

void X11Keyboard::setHotkeyChords(const std::vector<KeyChord>& chords) {
    chords_.clear();
    for (const KeyChord& chord : chords) {
        const auto keycode = X11KeyTable::keycodeOfUsage(chord.usage);
        if (!keycode) continue;
        const unsigned mask = (chord.shift ? ShiftMask : 0u) | (chord.control ? ControlMask : 0u) |
                              (chord.alt ? Mod1Mask : 0u) | (chord.meta ? Mod4Mask : 0u);
        // Typing is never taken from the window: a bare key, or Shift with a key that types.
        if (mask == 0) continue;
        if (mask == ShiftMask && !charsOfKeycode(*keycode, true, false).empty()) continue;
        chords_.insert({*keycode, mask});
    }
    if (listening_) watcher_.setChordGrabs(chords_);
}

void X11Keyboard::installHooks() {
    listening_ = true;
    watcher_.setChordGrabs(chords_);
    if (onInstall_) onInstall_();
}

void X11Keyboard::removeHooks() {
    listening_ = false;
    watcher_.setChordGrabs({});
}

void X11Keyboard::suspendHooks() {
    watcher_.suspendGrabs();
}

void X11Keyboard::resumeHooks() {
    watcher_.resumeGrabs();
}

}  // namespace vantor::x11
