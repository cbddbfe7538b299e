#pragma once
// X key codes of a PC keyboard (evdev numbering, as every current X server uses) and the
// Windows virtual-key and scan codes the host reports for them. Pure lookups.

#include <cstdint>
#include <optional>

namespace vantor::x11 {

struct KeyIdentity {
    int vk = 0;
    int scan = 0;  // set-1 scan code without the 0xE000 prefix
    bool extended = false;

    bool operator==(const KeyIdentity&) const = default;
};

class X11KeyTable {
public:
    // The key of an X key code; nothing for codes no PC key sends.
    static std::optional<KeyIdentity> identityOf(int keycode);
    // The X key code of a virtual key. The generic Shift, Control and Alt codes name the left
    // keys; `extended` picks the extended twin (keypad Enter) where there is one.
    static std::optional<int> keycodeOf(int vk, bool extended = false);
    // The X key code of a physical key (a USB HID usage).
    static std::optional<int> keycodeOfUsage(std::uint32_t usage);
};

}  // namespace vantor::x11
