#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include <cstdint>
#include <memory>
#include <string>

#include "vantor/core/plausibility/word_segmenter.h"

namespace vantor {

namespace {

// Building a word iterator loads its dictionary (milliseconds): each thread builds one per language
// and reuses it, as an iterator is not safe to share.
icu::BreakIterator* iteratorFor(std::string_view language) {
    struct Cached {
        std::string language;
        std::unique_ptr<icu::BreakIterator> iterator;
    };
    thread_local std::vector<Cached> cache;
    for (Cached& c : cache)
        if (c.language == language) return c.iterator.get();
    UErrorCode status = U_ZERO_ERROR;
    const std::string code(language);
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createWordInstance(icu::Locale(code.c_str()), status));
    if (U_FAILURE(status)) iterator.reset();
    cache.push_back(Cached{code, std::move(iterator)});
    return cache.back().iterator.get();
}

}  // namespace

bool WordSegmenter::cuts(std::string_view language) {
    return language == "th";
}

std::vector<std::u16string_view> WordSegmenter::split(std::u16string_view text, std::string_view language) {
    std::vector<std::u16string_view> pieces;
    if (text.empty() || !cuts(language)) return pieces;
    icu::BreakIterator* iterator = iteratorFor(language);
    if (!iterator) return pieces;
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUChars(nullptr, reinterpret_cast<const UChar*>(text.data()),
                                    static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status)) return pieces;
    iterator->setText(utext, status);
    if (U_SUCCESS(status)) {
        std::int32_t start = iterator->first();
        for (std::int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next()) {
            pieces.push_back(
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
            start = end;
        }
    }
    // The iterator keeps no pointer into the text once it is given an empty one.
    UText* empty = utext_openUChars(nullptr, u"", 0, &status);
    iterator->setText(empty, status);
    utext_close(utext);
    utext_close(empty);
    return pieces;
}

}  // namespace vantor
