#pragma once
// A converted text with the layout it was taken to be typed on and the layout it now reads in.

#include <string>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor {

struct KeyboardLayoutConversion {
    std::u16string text;
    LayoutRef from;
    LayoutRef to;

    // Layouts compare by identity: one object per layout for the converter's life.
    bool operator==(const KeyboardLayoutConversion&) const = default;
};

}  // namespace vantor
