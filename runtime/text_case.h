#pragma once
// Case mapping with full Unicode rules, root locale (ICU on Linux, the system's mappings plus the
// one-to-many table on Windows). Never towlower.

#include <string>
#include <string_view>

namespace runtime {

std::u16string toLower(std::u16string_view text);
std::u16string toUpper(std::u16string_view text);

// Simple (one-to-one) case tests and mappings of a single code point.
bool isLowerCase(char32_t cp);
bool isUpperCase(char32_t cp);
// A code point "has case" when its upper and lower forms differ.
bool hasCase(char32_t cp);
char32_t lowerOf(char32_t cp);
char32_t upperOf(char32_t cp);

}  // namespace runtime
