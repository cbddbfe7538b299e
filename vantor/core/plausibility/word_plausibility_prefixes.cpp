// Questions asked while a word is still being typed.
#include <algorithm>

#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/plausibility/language_tables.h"
#include "vantor/core/plausibility/word_chars.h"
#include "vantor/core/plausibility/word_plausibility.h"
#include "vantor/core/plausibility/word_text.h"

namespace vantor {

using word_chars::hasDigit;
using word_text::LanguageSet;

bool WordPlausibility::isPossiblePrefix(std::u16string_view text, Script script, LanguageCode language) {
    if (text.empty() || hasDigit(text)) return true;
    const std::u16string normal = word_text::normalize(text);
    if (normal.empty()) return true;
    const LanguageSet languages(script, language);
    if (languages.empty()) return true;
    const auto parts = word_text::splitAtJoiners(normal);
    for (const LanguageTables* tables : languages) {
        bool fits = true;
        for (std::size_t i = 0; i < parts.size() && fits; ++i) {
            if (parts[i].empty()) continue;
            // Only the last part may still grow, so its closing trigram is not required yet.
            const bool closed = i + 1 < parts.size();
            fits = tables->matchesLetters(parts[i]) && word_text::trigramsKnown(*tables, parts[i], closed);
        }
        if (fits) return true;
    }
    return false;
}

int WordPlausibility::impossiblePrefixTrigrams(std::u16string_view text, Script script,
                                               LanguageCode language) {
    const std::u16string lower = runtime::toLower(text);
    std::optional<std::size_t> best;
    for (const LanguageTables* tables : LanguageSet(script, language)) {
        if (!tables->matchesLetters(lower)) continue;
        const std::size_t misses = word_text::missingTrigrams(*tables, lower, false).size();
        if (!best || misses < *best) best = misses;
    }
    return best ? static_cast<int>(*best) : 0;
}

bool WordPlausibility::isPlausiblePrefix(std::u16string_view text, Script script, LanguageCode language) {
    const std::u16string lower = runtime::toLower(text);
    for (const LanguageTables* tables : LanguageSet(script, language))
        if (tables->matchesLetters(lower) && word_text::trigramsKnown(*tables, lower, false)) return true;
    return false;
}

bool WordPlausibility::isKnownWordPrefix(std::u16string_view text, Script script, LanguageCode language) {
    if (text.empty() || hasDigit(text)) return false;
    const std::u16string normal = word_text::normalize(text);
    if (normal.empty()) return false;
    const auto parts = word_text::splitAtJoiners(normal);
    for (const LanguageTables* tables : LanguageSet(script, language)) {
        const bool headsKnown = std::all_of(parts.begin(), parts.end() - 1, [&](std::u16string_view part) {
            return part.empty() || tables->contains(part);
        });
        if (headsKnown && tables->prefixCount(parts.back(), 1) >= 1) return true;
    }
    return false;
}

bool WordPlausibility::isLoneWordPrefix(std::u16string_view text, Script script, LanguageCode language) {
    const std::u16string normal = word_text::normalize(text);
    if (normal.empty() || hasDigit(normal) || word_chars::hasJoiner(normal)) return false;
    bool examined = false;
    for (const LanguageTables* tables : LanguageSet(script, language)) {
        if (tables->prefixCount(normal, 2) >= 2) return false;
        examined = true;
    }
    return examined;
}

bool WordPlausibility::isRareInitial(char16_t letter, Script script, LanguageCode language) {
    const std::u16string normal = word_text::normalize(std::u16string_view(&letter, 1));
    if (normal.size() != 1 || !isLetter(normal[0])) return false;
    bool examined = false;
    for (const LanguageTables* tables : LanguageSet(script, language)) {
        if (!tables->matchesLetters(normal)) continue;
        constexpr std::size_t kShare = 10000;
        const std::size_t few = tables->wordCount() / kShare + 1;
        if (tables->prefixCount(normal, few) >= few) return false;
        examined = true;
    }
    return examined;
}

bool WordPlausibility::isKnownCompoundPrefix(std::u16string_view text, Script script, LanguageCode language) {
    if (text.empty() || hasDigit(text)) return false;
    const std::u16string normal = word_text::normalize(text);
    const auto offsets = word_text::codePointOffsets(normal);
    const std::size_t length = offsets.size() - 1;
    if (length <= 3) return false;
    for (runtime::CodePoint cp : runtime::CodePoints(normal))
        if (!isLetter(cp.value)) return false;
    const std::u16string_view view = normal;
    for (const LanguageTables* tables : LanguageSet(script, language)) {
        for (std::size_t i = 3; i + 1 <= length; ++i) {
            if (tables->contains(view.substr(0, offsets[i])) &&
                tables->prefixCount(view.substr(offsets[i]), 1) >= 1)
                return true;
        }
    }
    return false;
}

}  // namespace vantor
