#pragma once
// Character properties the engine asks of single code points (ICU on Linux, the system's
// character types on Windows), so that no engine file needs a platform's Unicode headers.

namespace runtime {

// A letter of any script (general category L: Lu, Ll, Lt, Lm, Lo); combining marks are not.
bool isUnicodeLetter(char32_t cp);
// The Unicode White_Space property: spaces, tabs, line ends, no-break spaces.
bool isUnicodeWhiteSpace(char32_t cp);

}  // namespace runtime
