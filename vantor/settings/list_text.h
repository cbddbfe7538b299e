#pragma once
// Text rules shared by the user's lists: lower-casing with full Unicode rules, trimming of
// Unicode white space, and the "first TAB second" element form of the pair lists.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vantor {

std::u16string lowerListText(std::u16string_view text);
// Without leading and trailing white space (Unicode White_Space, plus the byte-order mark).
std::u16string trimmedListText(std::u16string_view text);

// "first<TAB>second". Reading keeps an element only when its first TAB is neither its first
// nor its last unit; the second member is everything after that TAB, further TABs included.
std::u16string encodeTabPair(std::u16string_view first, std::u16string_view second);
std::optional<std::pair<std::u16string, std::u16string>> decodeTabPair(std::u16string_view element);

}  // namespace vantor
