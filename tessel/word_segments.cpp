/*
 * Walks the ICU word boundaries of a text and keeps the stretches that are classed as words and
 * hold a letter. ICU counts in UTF-16 units, so its boundaries serve directly as offsets into the
 * view.
 */
#include "tessel/word_segments.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

#include "keyboard_layout_kit/script.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

// Goes by code points, so a letter outside the basic plane is tested whole and not as two
// surrogates.
bool hasLetter(std::u16string_view word) {
    for (runtime::CodePoint cp : runtime::CodePoints(word))
        if (isLetter(cp.value)) return true;
    return false;
}

}  // namespace

std::vector<WordSegment> wordSegments(std::u16string_view text) {
    std::vector<WordSegment> words;
    if (text.empty()) return words;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it) return words;
    // Read-only alias: the iterator never outlives `text` here.
    icu::UnicodeString alias(false, text.data(), static_cast<int32_t>(text.size()));
    it->setText(alias);
    int32_t start = it->first();
    // Each boundary ends the stretch that began at the previous one; `start = end` also runs after
    // a `continue`, so skipped stretches don't leak into the next word.
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next()) {
        // The status describes the stretch just passed; values below this limit mean spaces,
        // punctuation or numbers.
        if (it->getRuleStatus() < UBRK_WORD_LETTER) continue;
        auto word = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        if (hasLetter(word)) words.push_back({static_cast<std::size_t>(start), word.size()});
    }
    return words;
}

}  // namespace vantor
