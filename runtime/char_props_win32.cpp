/*
 * Classifies code points without ICU: letters through the system's character types, white space
 * through a fixed list.
 */
#include <windows.h>

#include "runtime/char_props.h"
#include "runtime/utf.h"

namespace runtime {

namespace {

// The call fills one WORD per UTF-16 unit, and a code point takes at most two units, hence the
// array of two. A failed call counts as no type at all.
WORD typeOf(DWORD kind, char32_t cp) {
    std::u16string units;
    appendCodePoint(units, cp);
    WORD types[2] = {0, 0};
    if (!GetStringTypeW(kind, reinterpret_cast<LPCWSTR>(units.data()), static_cast<int>(units.size()), types))
        return 0;
    return types[0];
}

}  // namespace

bool isUnicodeLetter(char32_t cp) {
    if (cp < 0x80) return (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z');
    // Combining marks (Thai vowel signs, Arabic harakat) are not alphabetic here, as in ICU.
    return (typeOf(CT_CTYPE1, cp) & C1_ALPHA) != 0;
}

bool isUnicodeWhiteSpace(char32_t cp) {
    switch (cp) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            // U+2000 and U+200A count, U+200B does not.
            return cp >= 0x2000 && cp <= 0x200A;
    }
}

}  // namespace runtime
