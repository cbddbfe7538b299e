#pragma once
// The simulated keyboard: which virtual-key and scan code sit at each of the 47 character key
// positions, and what a key gives in a layout (Shift and Caps Lock applied).

#include <cstddef>
#include <optional>
#include <string>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor {

struct SimKey {
    int vk = 0;
    int scan = 0;
    bool shift = false;

    bool operator==(const SimKey&) const = default;
};

class SimKeyboard {
public:
    // Virtual-key and scan code of a key position (0..46).
    static int vkAt(std::size_t position);
    static int scanAt(std::size_t position);
    // The key position of a virtual-key code, if it is one of the 47 character keys.
    static std::optional<std::size_t> positionOfVk(int vk);

    // What the key gives in `layout`: Caps Lock reverses Shift for keys whose two characters
    // are the two cases of a letter. Space, Tab, Enter, Backspace and Escape give their control
    // characters; other keys give nothing.
    static std::u16string charsOf(const KeyboardLayout& layout, int vk, bool shift, bool capsLock);

    // The key that types `unit` in `layout` (with Shift when it is on the Shift layer), with
    // Caps Lock taken into account for letters.
    static std::optional<SimKey> keyFor(const KeyboardLayout& layout, char16_t unit, bool capsLock);
};

}  // namespace vantor
