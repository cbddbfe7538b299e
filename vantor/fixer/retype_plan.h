#pragma once
// The smallest edit that turns the text before the caret from what was typed into what was
// meant: keep the common beginning, erase the rest, type the new rest.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

struct RetypePlan {
    std::size_t kept = 0;  // UTF-16 units of the common beginning left in place
    int backspaces = 0;    // presses of Backspace: one per character erased
    std::u16string typed;  // what is typed after them

    bool operator==(const RetypePlan&) const = default;
};

class RetypePlanner {
public:
    // Equal UTF-16 units from the start, never ending between the halves of a surrogate pair.
    static std::size_t commonPrefixLength(std::u16string_view a, std::u16string_view b);

    // The plan, with `extraBackspaces` more for text after `old` (the space of a word end). One
    // Backspace erases one code point in the editors we type into, so an emoji costs one press,
    // not two. Nothing when the stretch to erase holds an emoji made of several code points
    // (with a skin tone, a flag, a joined family): editors differ on how many presses erase
    // it, and a wrong count would eat the user's text.
    static std::optional<RetypePlan> plan(std::u16string_view old, std::u16string_view replacement,
                                          int extraBackspaces = 0);
};

}  // namespace vantor
