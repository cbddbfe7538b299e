#pragma once
// Low-level keyboard input as the host sees it from its hook and sends it back to the system.
// Platform-neutral: the Win32 and X11 backends translate their own records into these.

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

// Values of the extra-information field that tell the host's own input apart from the
// user's: keys the host injects carry the own-input marker and are never reported; keys
// replayed after a typing capture carry the replay marker and are reported like typed ones.
inline constexpr std::uint32_t kOwnInputMarker = 0x56544E31;  // "VTN1"
inline constexpr std::uint32_t kReplayMarker = 0x56545250;    // "VTRP"

enum class KeyMessage : std::uint8_t { keyDown, keyUp, sysKeyDown, sysKeyUp, other };

// One event of the low-level keyboard hook.
struct RawKeyEvent {
    KeyMessage message = KeyMessage::keyDown;
    int vk = 0;    // virtual-key code, 0..255
    int scan = 0;  // scan code without the 0xE000 prefix
    bool extended = false;
    bool injected = false;
    std::uint32_t extraInfo = 0;
    std::uint32_t time = 0;  // event time stamp in ms
    // Whether swallowing the event keeps it from the window. A hook always can; a backend that
    // withholds keys by grabbing them can only for the keys it grabbed.
    bool withholdable = true;
};

// One synthetic key event that the host sends to the system.
struct InputKey {
    int vk = 0;
    int scan = 0;
    bool up = false;
    bool extended = false;
    bool unicode = false;  // `scan` holds one UTF-16 unit, `vk` is 0
    std::uint32_t marker = kOwnInputMarker;

    bool operator==(const InputKey&) const = default;
};

using InputBatch = std::vector<InputKey>;

// Virtual-key codes the host logic needs by name.
namespace vk {
inline constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18, capsLock = 20,
                     space = 32, keyC = 67, keyV = 86, metaLeft = 91, metaRight = 92, shiftLeft = 160,
                     shiftRight = 161, controlLeft = 162, controlRight = 163, altLeft = 164, altRight = 165;
}

// 1 Shift, 2 Control, 3 Alt, 4 Windows key, 0 any other key.
constexpr int modifierKind(int code) {
    switch (code) {
        case 16:
        case 160:
        case 161:
            return 1;
        case 17:
        case 162:
        case 163:
            return 2;
        case 18:
        case 164:
        case 165:
            return 3;
        case 91:
        case 92:
            return 4;
        default:
            return 0;
    }
}

}  // namespace vantor
