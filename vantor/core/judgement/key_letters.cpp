/*
 * Checks what the same keys would have produced on the other layout, as evidence about a
 * conversion. Two tests look only at the characters left at the candidate's head and tail, and the
 * third walks a whole word for capitals inside it. All of them look keys up with
 * `WordEnd::glyphAt`, and a key without a glyph counts as no evidence.
 */
#include "vantor/core/judgement/key_letters.h"

#include <optional>
#include <string>

#include "keyboard_layout_kit/script.h"
#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/typing/word_end.h"

namespace vantor::key_letters {

bool edgeDigitsAreLetters(const ConversionCandidate& candidate, const KeyboardLayoutConversion& conversion) {
    for (const std::u16string* edge : {&candidate.head, &candidate.tail}) {
        for (char16_t c : *edge) {
            if (c < u'0' || c > u'9') continue;
            // Both layouts of the conversion are dereferenced here, so neither may be null.
            std::optional<char16_t> glyph = WordEnd::glyphAt(c, *conversion.from, *conversion.to);
            if (glyph && isLetter(*glyph)) return true;
        }
    }
    return false;
}

bool edgePunctMakesDigits(const ConversionCandidate& candidate, const KeyboardLayoutConversion& conversion) {
    for (const std::u16string* edge : {&candidate.head, &candidate.tail}) {
        for (char16_t c : *edge) {
            // Digits and letters are skipped, so a digit that stays a digit on the target layout
            // does not count.
            if ((c >= u'0' && c <= u'9') || isLetter(c)) continue;
            std::optional<char16_t> glyph = WordEnd::glyphAt(c, *conversion.from, *conversion.to);
            if (glyph && *glyph >= u'0' && *glyph <= u'9') return true;
        }
    }
    return false;
}

bool shiftGaveOtherLetter(std::u16string_view word, const KeyboardLayout& from, const KeyboardLayout& to) {
    bool afterSmall = false;
    for (runtime::CodePoint cp : runtime::CodePoints(word)) {
        if (afterSmall && runtime::isUpperCase(cp.value)) {
            std::u16string capital;
            runtime::appendCodePoint(capital, cp.value);
            const std::u16string small = runtime::toLower(capital);
            const std::optional<char16_t> shifted = WordEnd::glyphAt(cp.value, from, to);
            // `glyphAt` takes a single unit, so a capital whose lower-case form is longer gives no
            // plain glyph and is passed over.
            const std::optional<char16_t> plain =
                small.size() == 1 ? WordEnd::glyphAt(small[0], from, to) : std::nullopt;
            // The last comparison rules out layouts where Shift merely capitalises: ф and Ф
            // differ, but the capital of ф is Ф, so nothing is reported.
            if (shifted && plain && isLetter(*shifted) && *shifted != *plain &&
                runtime::toUpper(std::u16string(1, *plain)) != std::u16string(1, *shifted))
                return true;
        }
        afterSmall = isLetter(cp.value) && runtime::isLowerCase(cp.value);
    }
    return false;
}

}  // namespace vantor::key_letters
