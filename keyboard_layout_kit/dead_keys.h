#pragma once
// Dead keys of a layout: which key composes with which letter, and which two keys type a
// composed letter.

#include <optional>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor::dead_keys {

// The dead key at a position and layer, if the layout has one there.
const DeadKey* at(const KeyboardLayout& layout, std::size_t position, bool shift);

// The dead key of `target` on the key that gives `c` on `source` (looked up in the plain row
// first, as the key's character is).
const DeadKey* onKeyOf(char16_t c, const KeyboardLayout& source, const KeyboardLayout& target);

// The letter `base` typed after `key` gives; nothing when they do not compose.
std::optional<char16_t> compose(const DeadKey& key, char16_t base);

// The two strokes that type `composed` on `layout`: its dead key, then the base letter.
struct Strokes {
    const DeadKey* key;
    char16_t base;
};
std::optional<Strokes> strokesOf(const KeyboardLayout& layout, char32_t composed);

}  // namespace vantor::dead_keys
