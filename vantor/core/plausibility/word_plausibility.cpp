#include "vantor/core/plausibility/word_plausibility.h"

#include <algorithm>

#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/plausibility/language_tables.h"
#include "vantor/core/plausibility/word_chars.h"
#include "vantor/core/plausibility/word_text.h"

namespace vantor {

using word_chars::hasDigit;
using word_text::LanguageSet;

namespace {

// Tries the word itself, then every text one edit away, in a fixed order: deletions, swaps of
// neighbours, then for each letter of the alphabet insertions and substitutions at each
// position. `found` gets every known candidate and returns true to stop the search. The text
// matches the language's letters, which are all single UTF-16 units, so positions are units.
template <typename Found>
bool searchNear(const LanguageTables& tables, std::u16string_view text, Found found) {
    if (tables.contains(text) && found(text)) return true;
    const std::size_t n = text.size();
    std::u16string candidate;
    candidate.reserve(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        candidate.assign(text.substr(0, i));
        candidate.append(text.substr(i + 1));
        if (tables.contains(candidate) && found(candidate)) return true;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        candidate.assign(text);
        std::swap(candidate[i], candidate[i + 1]);
        if (tables.contains(candidate) && found(candidate)) return true;
    }
    for (char16_t letter : tables.alphabet()) {
        for (std::size_t pos = 0; pos <= n; ++pos) {
            candidate.assign(text.substr(0, pos));
            candidate.push_back(letter);
            candidate.append(text.substr(pos));
            if (tables.contains(candidate) && found(candidate)) return true;
            if (pos < n && text[pos] != letter) {
                candidate.assign(text);
                candidate[pos] = letter;
                if (tables.contains(candidate) && found(candidate)) return true;
            }
        }
    }
    return false;
}

bool plausibleIn(const LanguageTables& tables, std::u16string_view text) {
    for (std::u16string_view part : word_text::splitAtJoiners(text)) {
        if (part.empty()) continue;
        if (!tables.matchesLetters(part) || !word_text::trigramsKnown(tables, part, true)) return false;
    }
    return true;
}

bool allLetters(std::u16string_view text) {
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (!isLetter(cp.value)) return false;
    return true;
}

}  // namespace

std::vector<std::string_view> WordPlausibility::languagesOf(Script script) {
    const auto codes = word_text::languageCodesOf(script);
    return {codes.begin(), codes.end()};
}

const std::vector<std::string_view>& WordPlausibility::allLanguages() {
    static const std::vector<std::string_view> codes = {"en", "ru", "uk", "be", "kk", "he", "el",
                                                        "th", "hy", "ka", "ar", "fa", "ko"};
    return codes;
}

std::u16string WordPlausibility::normalize(std::u16string_view word) {
    return word_text::normalize(word);
}

std::u16string_view WordPlausibility::alphabet(LanguageCode language) {
    const LanguageTables* tables = LanguageTables::of(language);
    return tables ? tables->alphabet() : std::u16string_view();
}

bool WordPlausibility::isKnownWord(std::u16string_view word, Script script, LanguageCode language) {
    if (word.empty() || hasDigit(word)) return false;
    const std::u16string text = word_text::normalize(word);
    if (text.empty()) return false;
    for (const LanguageTables* tables : LanguageSet(script, language)) {
        if (tables->knows(text)) return true;
        const auto parts = word_text::splitAtJoiners(text);
        if (parts.size() >= 2 && std::all_of(parts.begin(), parts.end(), [&](std::u16string_view part) {
                return part.empty() || tables->knows(part);
            }))
            return true;
    }
    return false;
}

bool WordPlausibility::isKnownAbbreviation(std::u16string_view word, Script script, LanguageCode language) {
    // Capitals are no word letters of the tables, so the edges are cut at any letter.
    std::size_t begin = word.size(), end = 0, letters = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(word)) {
        if (!isLetter(cp.value)) continue;
        begin = std::min(begin, cp.offset);
        end = cp.offset + cp.length;
    }
    if (begin >= end) return false;
    const std::u16string_view core = word.substr(begin, end - begin);
    for (runtime::CodePoint cp : runtime::CodePoints(core)) {
        if (!isLetter(cp.value) || !runtime::isUpperCase(cp.value)) return false;
        ++letters;
    }
    if (letters < 2 || letters > 5) return false;
    for (const LanguageTables* tables : LanguageSet(script, language))
        if (tables->knowsAbbreviation(core)) return true;
    return false;
}

bool WordPlausibility::listsAbbreviations(LanguageCode language) {
    const LanguageTables* tables = LanguageTables::of(language);
    return tables && tables->listsAbbreviations();
}

std::optional<std::size_t> WordPlausibility::frequencyRank(std::u16string_view word, Script script,
                                                           LanguageCode language) {
    if (word.empty() || hasDigit(word)) return std::nullopt;
    const std::u16string text = word_text::normalize(word);
    std::optional<std::size_t> best;
    for (const LanguageTables* tables : LanguageSet(script, language)) {
        const std::optional<std::size_t> rank = tables->rankOf(text);
        if (rank && (!best || *rank < *best)) best = rank;
    }
    return best;
}

std::size_t WordPlausibility::rankedCount(LanguageCode language) {
    const LanguageTables* tables = LanguageTables::of(language);
    return tables ? tables->rankedCount() : 0;
}

bool WordPlausibility::isPlausible(std::u16string_view word, Script script, LanguageCode language) {
    if (word.empty() || hasDigit(word)) return true;
    const std::u16string text = word_text::normalize(word);
    if (text.empty()) return true;
    const LanguageSet languages(script, language);
    if (languages.empty()) return true;
    for (const LanguageTables* tables : languages)
        if (plausibleIn(*tables, text)) return true;
    return false;
}

bool WordPlausibility::isNearKnownWord(std::u16string_view word, Script script, LanguageCode language) {
    if (word.empty() || hasDigit(word)) return false;
    const std::u16string text = word_text::normalize(word);
    if (runtime::codePointCount(text) < 5) return false;
    for (const LanguageTables* tables : LanguageSet(script, language)) {
        if (!tables->matchesLetters(text)) continue;
        if (searchNear(*tables, text, [](std::u16string_view) { return true; })) return true;
    }
    return false;
}

std::vector<std::u16string> WordPlausibility::nearKnownWords(std::u16string_view word,
                                                             LanguageCode language) {
    std::vector<std::u16string> found;
    const LanguageTables* tables = LanguageTables::of(language);
    if (!tables) return found;
    const std::u16string text = runtime::toLower(word);
    if (!tables->matchesLetters(text)) return found;
    searchNear(*tables, text, [&](std::u16string_view candidate) {
        if (candidate != text && std::find(found.begin(), found.end(), candidate) == found.end())
            found.emplace_back(candidate);
        return false;
    });
    return found;
}

bool WordPlausibility::isKnownCompound(std::u16string_view word, Script script, LanguageCode language) {
    if (word.empty() || hasDigit(word)) return false;
    const std::u16string text = word_text::normalize(word);
    const auto offsets = word_text::codePointOffsets(text);
    const std::size_t length = offsets.size() - 1;
    if (length <= 5 || !allLetters(text)) return false;
    const std::u16string_view view = text;
    for (const LanguageTables* tables : LanguageSet(script, language)) {
        for (std::size_t i = 3; i + 3 <= length; ++i) {
            if (tables->contains(view.substr(0, offsets[i])) && tables->contains(view.substr(offsets[i])))
                return true;
        }
    }
    return false;
}

std::optional<Script> WordPlausibility::singleScript(std::u16string_view text) {
    std::optional<Script> found;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        const auto script = scriptOfRune(cp.value);
        if (!script) continue;
        if (found && *found != *script) return std::nullopt;
        found = script;
    }
    return found;
}

std::optional<CompoundSplit> WordPlausibility::splitCompound(std::u16string_view word) {
    std::optional<std::size_t> last;
    for (runtime::CodePoint cp : runtime::CodePoints(word))
        if (word_chars::isJoiner(cp.value)) last = cp.offset;
    if (!last || *last == 0) return std::nullopt;
    return CompoundSplit{std::u16string(word.substr(0, *last + 1)), std::u16string(word.substr(*last + 1))};
}

bool WordPlausibility::hasForeignPunct(std::u16string_view target, std::u16string_view source) {
    const std::u16string lowTarget = runtime::toLower(target);
    const std::u16string lowSource = runtime::toLower(source);
    // A vowel mark on an Arabic letter (one, or a vowel after the shadda) belongs to the word: no
    // punctuation came in with it. Marks piled up beyond that are no writing.
    constexpr char32_t shadda = 0x0651;
    bool room = false;  // the last letter can take a mark
    for (runtime::CodePoint cp : runtime::CodePoints(lowTarget)) {
        bool attached = false;
        if (word_chars::isArabicMark(cp.value)) {
            attached = room;
            room = attached && cp.value == shadda;
        } else {
            room = scriptOfRune(cp.value) == Script::arabic;
        }
        // The gershayim of a Hebrew acronym is part of the word (עו״ד typed as gu"s).
        if (!word_chars::isNonWordChar(cp.value) || attached ||
            word_chars::isAcronymMark(lowTarget, cp.offset))
            continue;
        const std::u16string_view unit = std::u16string_view(lowTarget).substr(cp.offset, cp.length);
        if (lowSource.find(unit) == std::u16string::npos) return true;
    }
    return false;
}

bool WordPlausibility::isSettled(std::u16string_view word) {
    const std::u16string lower = runtime::toLower(word);
    bool any = false;
    for (std::u16string_view part : word_text::splitAtJoiners(lower)) {
        if (part.empty()) continue;
        const auto script = singleScript(part);
        if (!script) return false;
        if (!isKnownWord(part, *script) && !isPlausible(part, *script) && !isKnownCompound(part, *script))
            return false;
        any = true;
    }
    return any;
}

}  // namespace vantor
