/*
 * Recognises words whose letter case came out inverted and flips case letter by letter. Both jobs
 * use the same list of cased code point ranges. `inverted` stops at the first letter that breaks
 * the pattern, while `swapCase` accepts any text.
 */
#include "vantor/core/judgement/caps_lock_fix.h"

#include "runtime/char_props.h"
#include "runtime/text_case.h"
#include "runtime/utf.h"

namespace vantor {

namespace {

bool isUnicodeLetter(char32_t cp) {
    return runtime::isUnicodeLetter(cp);
}

bool inCasedRange(char32_t cp) {
    return (cp >= 0x41 && cp <= 0x5A) || (cp >= 0x61 && cp <= 0x7A) || (cp >= 0xC0 && cp <= 0x24F) ||
           (cp >= 0x370 && cp <= 0x3FF) || (cp >= 0x400 && cp <= 0x52F) || (cp >= 0x530 && cp <= 0x58F);
}

}  // namespace

bool CapsLockFix::isCasedLetter(char32_t cp) {
    return inCasedRange(cp) && isUnicodeLetter(cp);
}

bool CapsLockFix::inverted(std::u16string_view word) {
    int cased = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(word)) {
        // Digits and punctuation are skipped, but a letter outside the cased ranges rejects the
        // whole word.
        if (!isUnicodeLetter(cp.value)) continue;
        if (!inCasedRange(cp.value)) return false;
        // For hELLO, h passes because its capital differs from it, E to O pass as capitals, and
        // the count reaches 5. Hello fails at H.
        if (cased == 0) {
            if (runtime::upperOf(cp.value) == cp.value) return false;
        } else if (runtime::lowerOf(cp.value) == cp.value || runtime::upperOf(cp.value) != cp.value) {
            return false;
        }
        ++cased;
    }
    return cased >= 3;
}

std::u16string CapsLockFix::swapCase(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        std::u16string_view one = text.substr(cp.offset, cp.length);
        if (!isCasedLetter(cp.value)) {
            out.append(one);
            continue;
        }
        // Full mappings, so ß (whose upper-case form is SS) becomes SS.
        std::u16string upper = runtime::toUpper(one);
        // A letter equal to its own upper-case form is taken for a capital and lowered.
        out += upper == one ? runtime::toLower(one) : upper;
    }
    return out;
}

}  // namespace vantor
