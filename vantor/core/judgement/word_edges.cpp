#include "vantor/core/judgement/word_edges.h"

#include <string_view>

namespace vantor::word_edges {

bool unusual(const WordEnd& end) {
    static constexpr std::u16string_view opening = u"([{\"'«„“";
    static constexpr std::u16string_view closing = u".,;:!?)]}\"'»“”…";
    for (char16_t c : end.lead())
        if (opening.find(c) != std::u16string_view::npos) return false;
    for (char16_t c : end.tail())
        if (closing.find(c) != std::u16string_view::npos) return false;
    return true;
}

bool hasSentencePunct(const WordEnd& end) {
    static constexpr std::u16string_view sentence = u".,;:!?)(…";
    return (end.lead() + end.tail()).find_first_of(sentence) != std::u16string::npos;
}

std::u16string mapped(const ConversionCandidate& candidate, const KeyboardLayoutConversion& conversion) {
    return WordEnd::mapEdge(candidate.head, *conversion.from, *conversion.to) + conversion.text +
           WordEnd::mapEdge(candidate.tail, *conversion.from, *conversion.to);
}

}  // namespace vantor::word_edges
