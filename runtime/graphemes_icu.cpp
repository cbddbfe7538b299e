#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

#include "runtime/graphemes.h"
#include "runtime/utf.h"

namespace runtime {

std::vector<std::size_t> graphemeEnds(std::u16string_view text) {
    std::vector<std::size_t> ends;
    if (text.empty()) return ends;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> graphemes(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !graphemes) {  // no break data: fall back to code points
        for (const CodePoint cp : CodePoints(text)) ends.push_back(cp.offset + cp.length);
        return ends;
    }
    // Read-only alias: the iterator never outlives `text` here.
    const icu::UnicodeString alias(false, reinterpret_cast<const UChar*>(text.data()),
                                   static_cast<int32_t>(text.size()));
    graphemes->setText(alias);
    graphemes->first();
    for (int32_t end = graphemes->next(); end != icu::BreakIterator::DONE; end = graphemes->next())
        ends.push_back(static_cast<std::size_t>(end));
    return ends;
}

}  // namespace runtime
