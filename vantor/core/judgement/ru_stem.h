#pragma once
// Strips common Russian inflection endings so that two forms of one word (работа, работы)
// can be recognised as the same word.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantor {

class RuStem {
public:
    // The word is made only of lower-case Russian letters (а to я, ё).
    static bool isCyrillicWord(std::u16string_view word);

    // The word without its longest ending that leaves more than three characters; the whole
    // word when no ending applies; nothing for a word that is not lower-case Russian.
    static std::optional<std::u16string> stem(std::u16string_view word);

    // The two words are equal or one derives from the other's stem by one of the endings.
    static bool sameLemma(std::u16string_view a, std::u16string_view b);

    // `a` derives from a word whose stem is `stemOfB`: it begins with a stem of more than
    // three characters and goes on with nothing or one of the endings. For callers that compare
    // one word with many and keep the stems.
    static bool derives(std::u16string_view a, const std::optional<std::u16string>& stemOfB);

    // The endings in their stored order.
    static std::span<const std::u16string_view> suffixes();
};

}  // namespace vantor
