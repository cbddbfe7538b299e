/*
 * Maps case with the Windows one-to-one mapping, corrected per code point where full Unicode rules
 * differ. mapText first maps the whole text with the system, then walks the source and takes each
 * code point from the one-to-many table, the final sigma rule, the singleton list or the system's
 * result, in that order. This works because the system's result has the same length as the source,
 * so source offsets index both. The single code point functions use only the system mapping and
 * the singletons.
 */
#include <windows.h>

#include "runtime/full_case_table_win32.h"
#include "runtime/text_case.h"
#include "runtime/utf.h"

namespace runtime {

namespace {

// The system's one-to-one mapping, unit for unit (LCMapStringEx keeps the length for these
// flags), with the root locale's rules.
std::u16string mapUnits(std::u16string_view text, DWORD flags) {
    std::u16string out(text.size(), u'\0');
    // LCMapStringEx rejects a source length of 0, so empty text must not reach it.
    if (text.empty()) return out;
    const int written = LCMapStringEx(LOCALE_NAME_INVARIANT, flags, reinterpret_cast<LPCWSTR>(text.data()),
                                      static_cast<int>(text.size()), reinterpret_cast<LPWSTR>(out.data()),
                                      static_cast<int>(out.size()), nullptr, nullptr, 0);
    // A failed call returns 0, which lands here and yields the text unmapped. Either way the
    // result is as long as the input, which mapText relies on.
    if (written != static_cast<int>(text.size())) return std::u16string(text);
    return out;
}

// Compatibility letters whose lower case some systems' tables leave out (Wine's, for one).
char32_t lowerSingleton(char32_t cp) {
    switch (cp) {
        case 0x2126:  // Ohm sign
            return 0x03C9;
        case 0x212A:  // Kelvin sign
            return U'k';
        case 0x212B:  // Angstrom sign
            return 0x00E5;
        default:
            // 0 stands for "not in this list"; callers test the result as a condition, which works
            // because no mapping here yields 0.
            return 0;
    }
}

const full_case::Mapping* fullMapping(char32_t cp, bool upper) {
    // Spares code points below ß (U+00DF) the linear scan, so a table entry below that would never
    // be found.
    if (cp < 0xDF) return nullptr;
    for (const auto& mapping : full_case::kMappings)
        if (mapping.from == cp && mapping.upper == upper) return &mapping;
    return nullptr;
}

// Characters the sigma test looks through. Any other character without case, such as a space or a
// digit, ends the word.
bool isCaseIgnorable(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || cp == u'\'' || cp == 0x2019 || cp == u'.' || cp == 0x00AD;
}

// Σ becomes ς at the end of a word: after a cased letter, and not before one (marks skipped).
bool isFinalSigma(std::u16string_view text, std::size_t offset, std::size_t length) {
    bool casedBefore = false;
    // The nearest character that is not ignorable decides. In ΟΔΟΣ the Σ has Ο before it and
    // nothing after it, so it is final; a lone Σ has no cased letter before it and becomes σ.
    for (std::size_t end = offset; end > 0;) {
        const CodePoint cp = codePointBefore(text, end);
        end = cp.offset;
        if (isCaseIgnorable(cp.value)) continue;
        casedBefore = hasCase(cp.value);
        break;
    }
    if (!casedBefore) return false;
    for (std::size_t at = offset + length; at < text.size();) {
        const CodePoint cp = codePointAt(text, at);
        at += cp.length;
        if (isCaseIgnorable(cp.value)) continue;
        return !hasCase(cp.value);
    }
    // Only ignorable characters, or none, follow up to the end of the text.
    return true;
}

std::u16string mapText(std::u16string_view text, bool upper) {
    const std::u16string simple = mapUnits(text, upper ? LCMAP_UPPERCASE : LCMAP_LOWERCASE);
    std::u16string out;
    out.reserve(text.size());
    for (const CodePoint cp : CodePoints(text)) {
        if (const auto* mapping = fullMapping(cp.value, upper)) {
            // `to` is padded with zero units, which must not reach the output.
            for (char16_t unit : mapping->to)
                if (unit != 0) out.push_back(unit);
        } else if (!upper && cp.value == 0x03A3 && isFinalSigma(text, cp.offset, cp.length)) {
            out.push_back(u'\u03C2');
        } else if (const char32_t lower = upper ? 0 : lowerSingleton(cp.value)) {
            appendCodePoint(out, lower);
        } else {
            // The offset comes from the source but indexes `simple`; a surrogate pair copies both
            // its units.
            out.append(simple, cp.offset, cp.length);
        }
    }
    return out;
}

char32_t mapCodePoint(char32_t cp, DWORD flags) {
    std::u16string units;
    appendCodePoint(units, cp);
    const std::u16string mapped = mapUnits(units, flags);
    const CodePoint result = codePointAt(mapped, 0);
    // Accepts the mapping only if it is exactly one code point; otherwise the input comes back
    // unchanged.
    return result.length == mapped.size() ? result.value : cp;
}

WORD charType(char32_t cp) {
    // GetStringTypeW classifies single UTF-16 units, so a code point needing two gets no flags at
    // all.
    if (cp > 0xFFFF) return 0;
    const wchar_t unit = static_cast<wchar_t>(cp);
    WORD type = 0;
    if (!GetStringTypeW(CT_CTYPE1, &unit, 1, &type)) return 0;
    return type;
}

bool isAscii(std::u16string_view text) {
    for (char16_t c : text)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::u16string toLower(std::u16string_view text) {
    if (isAscii(text)) {  // hot path of word judgement
        std::u16string out(text);
        for (char16_t& c : out)
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
        return out;
    }
    return mapText(text, false);
}

std::u16string toUpper(std::u16string_view text) {
    return mapText(text, true);
}

bool isLowerCase(char32_t cp) {
    // No type flags exist above U+FFFF, so case is inferred from the mapping: U+10428 is lower
    // case if its upper form, U+10400, differs from it.
    if (cp > 0xFFFF) return upperOf(cp) != cp;
    return (charType(cp) & C1_LOWER) != 0;
}
bool isUpperCase(char32_t cp) {
    // The singletons also go by mapping, so the Kelvin sign is upper case whatever flags the
    // system gives it.
    if (cp > 0xFFFF || lowerSingleton(cp)) return lowerOf(cp) != cp;
    return (charType(cp) & C1_UPPER) != 0;
}
bool hasCase(char32_t cp) {
    return lowerOf(cp) != upperOf(cp);
}
char32_t lowerOf(char32_t cp) {
    if (const char32_t lower = lowerSingleton(cp)) return lower;
    return mapCodePoint(cp, LCMAP_LOWERCASE);
}
char32_t upperOf(char32_t cp) {
    return mapCodePoint(cp, LCMAP_UPPERCASE);
}

}  // namespace runtime
