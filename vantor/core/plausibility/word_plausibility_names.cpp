// Technical names (camel-case, dotted, letters around digits), the one-defect test and the
// keep-or-convert ladder.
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

namespace {

// The target holds an ASCII digit that the source does not.
bool bringsDigits(std::u16string_view target, std::u16string_view source) {
    for (char16_t c : target)
        if (c >= u'0' && c <= u'9' && source.find(c) == std::u16string_view::npos) return true;
    return false;
}

// Digits in the source that the conversion turned into letters or punctuation (Kazakh and Thai
// have letters on the digit keys): they were keys of the other layout, not numbers, so they do
// not make the source plausible.
bool digitsWereLetterKeys(std::u16string_view target, std::u16string_view source) {
    return hasDigit(source) && !hasDigit(target);
}

// Persian writes a prefix or a suffix onto its word with a zero-width non-joiner: می‌شود.
constexpr char16_t kZeroWidthNonJoiner = u'\u200C';

// Two or more parts joined by zero-width non-joiners, each a known word.
bool isKnownJoinedWord(std::u16string_view word, Script script, LanguageCode language) {
    if (word.find(kZeroWidthNonJoiner) == std::u16string_view::npos) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t stop = std::min(word.find(kZeroWidthNonJoiner, start), word.size());
        const std::u16string_view part = word.substr(start, stop - start);
        if (part.empty() || !WordPlausibility::isKnownWord(part, script, language)) return false;
        if (stop == word.size()) return true;
        start = stop + 1;
    }
}

// The target without its zero-width non-joiners.
std::u16string withoutNonJoiners(std::u16string_view target) {
    std::u16string out;
    for (char16_t c : target)
        if (c != kZeroWidthNonJoiner) out.push_back(c);
    return out;
}

// Changes when lower-cased and is its own upper-case form.
bool isUpper(char32_t cp) {
    return runtime::lowerOf(cp) != cp && runtime::upperOf(cp) == cp;
}
// Changes when upper-cased and is its own lower-case form.
bool isLower(char32_t cp) {
    return runtime::upperOf(cp) != cp && runtime::lowerOf(cp) == cp;
}

bool isOpeningLead(std::u16string_view lead) {
    for (char16_t c : lead)
        if (c != u'"' && c != u'\'' && c != u'[' && c != u'{' && c != u'(') return false;
    return true;
}

}  // namespace

std::optional<std::vector<std::u16string>> WordPlausibility::camelParts(std::u16string_view word) {
    const std::u16string lower = runtime::toLower(word);
    if (lower.size() != word.size()) return std::nullopt;
    const std::u16string_view core = word_text::stripEdges(lower);
    const std::size_t start = static_cast<std::size_t>(core.data() - lower.data());
    const std::u16string_view original = word.substr(start, core.size());

    std::vector<runtime::CodePoint> cps;
    for (runtime::CodePoint cp : runtime::CodePoints(original)) cps.push_back(cp);
    if (cps.size() < 4) return std::nullopt;
    for (runtime::CodePoint cp : runtime::CodePoints(core))
        if (!word_chars::isWordLetter(cp.value)) return std::nullopt;

    std::vector<std::u16string> parts;
    std::size_t partStart = 0;
    for (std::size_t i = 1; i < cps.size(); ++i) {
        if (!isUpper(cps[i].value)) continue;
        const bool afterNonUpper = !isUpper(cps[i - 1].value);
        const bool beforeLower = i + 1 < cps.size() && isLower(cps[i + 1].value);
        if (!afterNonUpper && !beforeLower) continue;
        parts.push_back(runtime::toLower(original.substr(partStart, cps[i].offset - partStart)));
        partStart = cps[i].offset;
    }
    parts.push_back(runtime::toLower(original.substr(partStart)));
    if (parts.size() < 2) return std::nullopt;
    return parts;
}

bool WordPlausibility::isKnownCamelName(std::u16string_view word, Script script, LanguageCode language) {
    const auto parts = camelParts(word);
    if (!parts) return false;
    return std::all_of(parts->begin(), parts->end(), [&](const std::u16string& part) {
        return runtime::codePointCount(part) >= 2 && isKnownWord(part, script, language);
    });
}

bool WordPlausibility::isKnownDottedName(std::u16string_view word, Script script, LanguageCode language,
                                         const PersonalAllows& personal) {
    const std::u16string text = word_text::normalize(word);
    std::vector<std::u16string_view> parts;
    std::size_t start = 0;
    for (std::size_t dot = text.find(u'.'); dot != std::u16string::npos; dot = text.find(u'.', start)) {
        parts.push_back(std::u16string_view(text).substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(std::u16string_view(text).substr(start));
    if (parts.size() < 2) return false;
    bool anyKnown = false;
    for (std::u16string_view part : parts) {
        if (runtime::codePointCount(part) < 2) return false;
        if (isKnownWord(part, script, language) || (personal && personal(part)))
            anyKnown = true;
        else if (!isKnownCompound(part, script, language))
            return false;
    }
    return anyKnown;
}

bool WordPlausibility::isDottedName(std::u16string_view target, LanguageCode targetLanguage,
                                    const PersonalAllows& personal, Script targetScript,
                                    std::u16string_view source) {
    const std::u16string lowTarget = runtime::toLower(target);
    const std::u16string lowSource = runtime::toLower(source);
    for (runtime::CodePoint cp : runtime::CodePoints(lowTarget)) {
        if (!word_chars::isNonWordChar(cp.value) || cp.value == u'.') continue;
        if (lowSource.find(std::u16string_view(lowTarget).substr(cp.offset, cp.length)) ==
            std::u16string::npos)
            return false;
    }
    return isKnownDottedName(target, targetScript, targetLanguage, personal);
}

std::optional<DigitNameParts> WordPlausibility::digitNameParts(std::u16string_view word) {
    const std::u16string text = word_text::normalize(word);
    if (!hasDigit(text)) return std::nullopt;
    DigitNameParts parts;
    std::u16string run;
    bool runIsDigits = false;
    const auto flush = [&] {
        if (run.empty()) return;
        (runIsDigits ? parts.digitRuns : parts.letterRuns).push_back(run);
        run.clear();
    };
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        const bool digit = word_chars::isDigit(cp.value);
        if (!digit && !word_chars::isWordLetter(cp.value)) return std::nullopt;
        if (digit != runIsDigits) flush();
        runIsDigits = digit;
        runtime::appendCodePoint(run, cp.value);
    }
    if (runIsDigits) return std::nullopt;
    flush();
    if (parts.digitRuns.empty() || parts.letterRuns.size() != parts.digitRuns.size() + 1) return std::nullopt;
    return parts;
}

bool WordPlausibility::isKnownDigitName(std::u16string_view word, Script script, LanguageCode language) {
    const auto parts = digitNameParts(word);
    if (!parts) return false;
    return std::all_of(parts->letterRuns.begin(), parts->letterRuns.end(), [&](const std::u16string& run) {
        return runtime::codePointCount(run) >= 2 && isKnownWord(run, script, language);
    });
}

bool WordPlausibility::isDigitName(std::u16string_view target, LanguageCode sourceLanguage,
                                   Script sourceScript, std::u16string_view source,
                                   LanguageCode targetLanguage, Script targetScript) {
    const auto sourceParts = digitNameParts(source);
    const auto targetParts = digitNameParts(target);
    if (!sourceParts || !targetParts || sourceParts->digitRuns != targetParts->digitRuns) return false;
    if (!isKnownDigitName(target, targetScript, targetLanguage)) return false;
    return std::none_of(sourceParts->letterRuns.begin(), sourceParts->letterRuns.end(),
                        [&](const std::u16string& run) {
                            return isKnownWord(run, sourceScript, sourceLanguage) ||
                                   isPlausible(run, sourceScript, sourceLanguage);
                        });
}

std::optional<std::vector<int>> WordPlausibility::impossibleTrigramPositions(std::u16string_view word,
                                                                             Script script,
                                                                             LanguageCode language) {
    const std::u16string text = word_text::normalize(word);
    if (text.empty()) return std::nullopt;
    std::optional<std::vector<int>> best;
    for (const LanguageTables* tables : LanguageSet(script, language)) {
        if (!tables->matchesLetters(text)) continue;
        std::vector<int> misses = word_text::missingTrigrams(*tables, text, true);
        if (!best || misses.size() < best->size()) best = std::move(misses);
    }
    return best;
}

bool WordPlausibility::isOneDefect(std::u16string_view target, LanguageCode sourceLanguage,
                                   Script sourceScript, std::u16string_view source,
                                   LanguageCode targetLanguage, Script targetScript) {
    if (hasDigit(target) || hasDigit(source)) return false;
    const auto s = impossibleTrigramPositions(source, sourceScript, sourceLanguage);
    if (!s) return false;
    const auto t = impossibleTrigramPositions(target, targetScript, targetLanguage);
    if (!t) return false;
    const std::size_t sourceLength = runtime::codePointCount(word_text::normalize(source));
    const std::size_t targetLength = runtime::codePointCount(word_text::normalize(target));
    if (sourceLength < 7 || targetLength < 7) return false;
    if (s->size() < (t->size() == 1 ? 5u : 6u)) return false;
    if (2 * s->size() <= sourceLength) return false;
    if (t->empty()) return true;
    return t->back() - t->front() <= 2;
}

namespace {

// The word begins with a key that is no letter as typed and a letter once converted (< is Б on
// the Russian layout): the letters as typed lack the word's start. Keys after the letters are
// left out, as they are far more often punctuation (a comma's key is б).
bool leadKeyGaveLetter(std::u16string_view source, std::u16string_view target) {
    if (source.empty() || target.empty()) return false;
    const std::u16string s = runtime::toLower(source.substr(0, runtime::codePointAt(source, 0).length));
    const std::u16string t = runtime::toLower(target.substr(0, runtime::codePointAt(target, 0).length));
    return !word_chars::isWordLetter(runtime::codePointAt(s, 0).value) &&
           word_chars::isWordLetter(runtime::codePointAt(t, 0).value);
}

// Single letters each followed by a full stop (L.P., U.S.): initials, typed as meant, though the
// full stop's key gives ю on the Russian layout.
bool isDottedInitials(std::u16string_view source) {
    std::size_t run = 0;
    bool any = false;
    for (char16_t c : source) {
        if (c == u'.') {
            if (run > 1) return false;
            any = any || run == 1;
            run = 0;
        } else {
            ++run;
        }
    }
    return any && run == 0;
}

}  // namespace

bool WordPlausibility::isNearPlausibleOverSalad(std::u16string_view target, LanguageCode sourceLanguage,
                                                Script sourceScript, std::u16string_view source,
                                                LanguageCode targetLanguage, Script targetScript) {
    // A joiner typed inside the word was meant as one (Мёрсберг-Сити), whatever its key gives.
    if (hasDigit(target) || hasDigit(source) || word_chars::hasJoiner(source) || isDottedInitials(source))
        return false;
    // The further forms hold the trigrams of many names and rare forms, so they count here.
    const std::u16string text = word_text::normalize(target);
    if (runtime::codePointCount(text) < 4) return false;
    std::optional<std::size_t> targetMisses;
    for (const LanguageTables* tables : LanguageSet(targetScript, targetLanguage)) {
        if (!tables->matchesLetters(text)) continue;
        const std::size_t n = word_text::missingTrigrams(*tables, text, true, true).size();
        if (!targetMisses || n < *targetMisses) targetMisses = n;
    }
    if (!targetMisses || *targetMisses > 1) return false;
    // Keys that are no letters of the source's language inside the word (the keys of х, ж, ё are
    // brackets, a semicolon and the backtick on the English layout) or four missing trigrams; with
    // three missing, only a conversion of five letters or more whose every trigram its language has.
    const auto s = impossibleTrigramPositions(source, sourceScript, sourceLanguage);
    if (!s || s->size() >= 4 || leadKeyGaveLetter(source, target)) return true;
    return s->size() == 3 && *targetMisses == 0 && runtime::codePointCount(text) >= 5;
}

bool WordPlausibility::isKnownWordWithTailPunct(std::u16string_view target, LanguageCode targetLanguage,
                                                Script targetScript, std::u16string_view source) {
    const std::u16string lower = runtime::toLower(target);
    std::size_t end = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(lower))
        if (!word_chars::isNonWordChar(cp.value)) end = cp.offset + cp.length;
    const std::u16string_view head = std::u16string_view(lower).substr(0, end);
    if (end == lower.size() || hasForeignPunct(head, source) || runtime::codePointCount(head) < 3)
        return false;
    for (runtime::CodePoint cp : runtime::CodePoints(head))
        if (!word_chars::isWordLetter(cp.value)) return false;
    return isKnownWord(head, targetScript, targetLanguage) ||
           isKnownWordRun(head, targetScript, targetLanguage);
}

bool WordPlausibility::isKnownWordWithEdgePunct(std::u16string_view target, LanguageCode targetLanguage,
                                                Script targetScript, std::u16string_view source) {
    const std::u16string lower = runtime::toLower(target);
    std::optional<std::size_t> begin;
    std::size_t end = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(lower)) {
        if (word_chars::isNonWordChar(cp.value)) continue;
        if (!begin) begin = cp.offset;
        end = cp.offset + cp.length;
    }
    if (!begin || *begin == 0) return false;
    const std::u16string_view rest = std::u16string_view(lower).substr(*begin);
    // Four letters at least: a lead that is a letter where it was typed makes short names look
    // like words (Юзеф typed right would be >pta). An opening quote or bracket before a word is
    // what such a lead most often is ("the typed on a Cyrillic layout is Эеру), so three do there.
    const std::size_t shortest = isOpeningLead(std::u16string_view(lower).substr(0, *begin)) ? 3 : 4;
    if (end < lower.size())
        return runtime::codePointCount(rest) > shortest &&
               isKnownWordWithTailPunct(rest, targetLanguage, targetScript, source);
    if (runtime::codePointCount(rest) < shortest) return false;
    for (runtime::CodePoint cp : runtime::CodePoints(rest))
        if (!word_chars::isWordLetter(cp.value)) return false;
    return isKnownWord(rest, targetScript, targetLanguage) ||
           isKnownWordRun(rest, targetScript, targetLanguage);
}

Rule WordPlausibility::gate(std::u16string_view target, LanguageCode sourceLanguage, Script sourceScript,
                            std::u16string_view source, LanguageCode targetLanguage, Script targetScript,
                            const PersonalAllows& personal) {
    const auto sourceKnown = [&] { return isKnownWord(source, sourceScript, sourceLanguage); };
    const auto sourcePlausible = [&] { return isPlausible(source, sourceScript, sourceLanguage); };
    const auto sourceNearKnown = [&] { return isNearKnownWord(source, sourceScript, sourceLanguage); };

    // The non-joiner's key gives a letter on the other layout, so it always arrives as foreign
    // punctuation: a conversion of known parts joined by it is a word all the same.
    if (isKnownJoinedWord(target, targetScript, targetLanguage) &&
        !hasForeignPunct(withoutNonJoiners(target), source) && !sourceKnown())
        return Rule::targetKnownParts;
    if (hasForeignPunct(target, source)) {
        if (!isDottedName(target, targetLanguage, personal, targetScript, source)) {
            // Git, typed on a Cyrillic layout arrives as Пшеб: the comma's key gives a letter there.
            // A source merely plausible does not outweigh that, unless it is nearly a known word
            // or the conversion ends in a semicolon: its key holds a letter on most other layouts
            // (ж, ף), so a word ending there is more likely that layout's.
            if (isKnownWordWithTailPunct(target, targetLanguage, targetScript, source) && !sourceKnown() &&
                (!sourcePlausible() ||
                 (!sourceNearKnown() && target.find(u';') == std::u16string_view::npos)))
                return Rule::targetKnownTailPunct;
            if (isKnownWordWithEdgePunct(target, targetLanguage, targetScript, source) && !sourceKnown() &&
                !sourcePlausible())
                return Rule::targetKnownEdgePunct;
            if (digitsWereLetterKeys(target, source) && !sourceKnown() &&
                (isKnownWordWithTailPunct(target, targetLanguage, targetScript, source) ||
                 isKnownWordWithEdgePunct(target, targetLanguage, targetScript, source)))
                return Rule::digitKeysTarget;
            return Rule::foreignPunct;
        }
        if (sourceKnown()) return Rule::foreignPunct;
        if (!sourcePlausible() && !sourceNearKnown()) return Rule::targetDottedName;
        return Rule::foreignPunct;
    }
    if (sourceKnown()) return Rule::sourceKnown;
    if (isKnownJoinedWord(source, sourceScript, sourceLanguage)) return Rule::sourceKnownParts;
    // Thai is written without spaces: a run is known when its dictionary pieces are.
    if (isKnownWordRun(source, sourceScript, sourceLanguage)) return Rule::sourceKnownRun;
    // Korean writes particles and endings onto the word: a known stem with one is known.
    if (isKnownStemWithEnding(source, sourceScript, sourceLanguage)) return Rule::sourceKnownStem;
    // Hebrew and Arabic write conjunctions, prepositions and the article onto the word.
    if (isKnownWithProclitics(source, sourceScript, sourceLanguage)) return Rule::sourceKnownProclitics;
    // Digits that the keys gave only on the target layout (Thai has letters on the digit keys):
    // a digit makes any text plausible, so such a conversion says nothing for itself.
    if (bringsDigits(target, source)) return Rule::foreignDigits;
    if (isKnownWord(target, targetScript, targetLanguage)) return Rule::targetKnown;
    if (isKnownWordRun(target, targetScript, targetLanguage)) return Rule::targetKnownRun;
    if (isKnownStemWithEnding(target, targetScript, targetLanguage)) return Rule::targetKnownStem;
    if (isKnownWithProclitics(target, targetScript, targetLanguage)) return Rule::targetKnownProclitics;
    if (isDigitName(target, sourceLanguage, sourceScript, source, targetLanguage, targetScript))
        return Rule::targetDigitName;
    // Capitals that are no word and no abbreviation where they were typed (KLGH) but an
    // abbreviation of the target's language (ЛДПР): letter salad on both sides otherwise. Four
    // letters at least: one three-letter string of capitals in thirty is an abbreviation
    // somewhere, so shorter ones meet one by chance.
    if (runtime::codePointCount(target) >= 4 && isKnownAbbreviation(target, targetScript, targetLanguage) &&
        !isKnownAbbreviation(source, sourceScript, sourceLanguage))
        return Rule::targetKnownAbbreviation;
    if (digitsWereLetterKeys(target, source) && (isPlausible(target, targetScript, targetLanguage) ||
                                                 isNearKnownWord(target, targetScript, targetLanguage)))
        return Rule::digitKeysTarget;
    if (sourcePlausible()) return Rule::sourcePlausible;
    if (sourceNearKnown()) return Rule::sourceNearKnown;
    // Hangul typed as whole syllables was meant: only a known word on the other side outweighs it.
    if (isWholeSyllables(source, sourceScript)) return Rule::sourceWholeSyllables;
    if (isKnownCompound(target, targetScript, targetLanguage)) return Rule::targetCompound;
    if (isKnownCamelName(target, targetScript, targetLanguage)) return Rule::targetCamelCase;
    if (isPlausible(target, targetScript, targetLanguage)) return Rule::targetPlausible;
    if (isNearKnownWord(target, targetScript, targetLanguage)) return Rule::targetNearKnown;
    if (isOneDefect(target, sourceLanguage, sourceScript, source, targetLanguage, targetScript))
        return Rule::targetOneDefect;
    if (isNearPlausibleOverSalad(target, sourceLanguage, sourceScript, source, targetLanguage, targetScript))
        return Rule::targetNearPlausible;
    // Keys that make nothing in the source's language but whole Hangul syllables, every key
    // taken into one, were typed for Korean: a lone vowel or a doubled final shows a slip.
    if (isWholeSyllables(target, targetScript)) return Rule::targetWholeSyllables;
    return Rule::targetImplausible;
}

}  // namespace vantor
