#pragma once
// Reads a layout's dead keys the way a backend's own key translation composes them: for every
// dead key among the 47, the letter each letter key of the layout makes after it. Both
// backends ask their system (the XKB compose table, Windows' key translation) one pair of keys
// at a time; what counts as a base and what is kept is decided here, once.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor {

struct KeyPlace {
    std::size_t position = 0;
    bool shift = false;

    bool operator==(const KeyPlace&) const = default;
};

// The one character the system makes of `dead` followed by `base`; nothing when the two do
// not compose into one character.
using ComposeKeys = std::function<std::optional<char16_t>(KeyPlace dead, KeyPlace base)>;

// `chars` and `shiftChars`: the layout's 47-key rows; `deadPlaces`: the keys that are dead on
// their layer, in the order to report them. Bases are the layout's letters, without Shift
// first; a dead key that composes none of them is left out.
std::vector<DeadKey> readDeadKeys(const std::u16string& chars, const std::u16string& shiftChars,
                                  const std::vector<KeyPlace>& deadPlaces, const ComposeKeys& compose);

}  // namespace vantor
