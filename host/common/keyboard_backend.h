#pragma once
// Keyboard watching: the system's key state, what a key types, and how much of the user's
// typing the platform lets the host withhold from the focused window.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/common/host_input.h"
#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor {

// What the host must be able to hold back. On X11 that means grabs set up before the key
// arrives; on Win32 the hook's return value.
enum class Interception : std::uint8_t {
    nothing,    // every key reaches the window as typed
    wordEnds,   // Tab and Enter may be held until app releases them
    allTyping,  // every typing key may be captured and replayed later
};

// A hotkey chord: a physical key (USB HID usage with its page) pressed with exactly these
// modifiers.
struct KeyChord {
    std::uint32_t usage = 0;
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;

    bool operator==(const KeyChord&) const = default;
};

class KeyboardBackend {
public:
    KeyboardBackend() = default;
    virtual ~KeyboardBackend() = default;
    KeyboardBackend(const KeyboardBackend&) = delete;
    KeyboardBackend& operator=(const KeyboardBackend&) = delete;

    virtual bool asyncKeyDown(int vk) const = 0;
    virtual bool capsLockOn() const = 0;
    // The characters a key gives in the foreground window's layout; empty for a dead key.
    virtual std::u16string charsOfKey(int vk, int scan, bool shift, bool capsLock) = 0;
    // The dead key a key is in the foreground window's layout, with the letters it composes;
    // nothing for any other key. The hook asks only for keys that give no characters, and composes
    // the key after it from this, as the window does.
    virtual std::optional<DeadKey> deadKeyOf(int vk, int scan, bool shift) {
        (void)vk, (void)scan, (void)shift;
        return std::nullopt;
    }

    virtual bool canIntercept(Interception mode) const = 0;
    // Called before the host relies on withholding keys of `mode`, and with `nothing` when it
    // no longer does.
    virtual void setInterception(Interception mode) = 0;
    // The chords whose key the host withholds when they fire. A platform that can only hold
    // back what it grabbed beforehand (X11) grabs each key with exactly these modifiers; where
    // the hook's answer withholds a key (Win32) nothing needs doing.
    virtual void setHotkeyChords(const std::vector<KeyChord>& chords) { (void)chords; }

    // The hook's life: installed when app listens, removed when it stops, and taken out and
    // put back around input that the hook must not see.
    virtual void installHooks() = 0;
    virtual void removeHooks() = 0;
    virtual void suspendHooks() = 0;
    virtual void resumeHooks() = 0;
};

}  // namespace vantor
