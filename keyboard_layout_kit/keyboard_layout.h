#pragma once
// One keyboard layout: which character each of the 47 keys gives, with and without Shift.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "keyboard_layout_kit/script.h"

namespace vantor {

// Key positions in US-keyboard order: 0 the key left of 1; 1..10 the digit row; 11, 12 right
// of 0; 13..22 top letter row; 23, 24 brackets; 25 backslash; 26..34 home row; 35, 36 right of
// it; 37..43 bottom row; 44..46 the three keys right of it.
inline constexpr std::size_t kKeyPositions = 47;

// U+0000 at a position: the key gives no character on that layer.
inline constexpr char16_t kNoChar = u'\0';

// A key that gives nothing by itself and changes the letter typed after it: the tonos key of
// Greek turns α into ά. `bases[i]` becomes `composed[i]`; any other key after it gives its own
// character.
struct DeadKey {
    std::size_t position = 0;
    bool shift = false;
    std::u16string bases;
    std::u16string composed;

    bool operator==(const DeadKey&) const = default;
};

struct KeyboardLayout {
    std::string id;    // "en", "ru-mac", "win-0419"
    std::string lang;  // two-letter language code
    std::string name;  // "English (US)"
    Script script = Script::latin;
    std::u16string chars;             // one UTF-16 unit per key, no Shift
    std::u16string shiftChars;        // same positions, with Shift
    std::vector<DeadKey> deadKeys{};  // their positions hold kNoChar on their layer

    bool operator==(const KeyboardLayout&) const = default;
};

// Layouts are shared read-only for the converter's life and compared by identity.
using LayoutRef = std::shared_ptr<const KeyboardLayout>;

}  // namespace vantor
