#pragma once
// Offline answers about single words: known word, known word with one slip, plausible letter
// sequence, compound, technical name, beginning of a word, or letter salad. All members are
// static and side-effect free; the built-in tables load on first use.
//
// Every query takes a script and an optional language. With a language only that language is
// consulted; without one every language of the script is, in the order of `languagesOf`.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_layout_kit/script.h"
#include "vantor/core/plausibility/rule.h"

namespace vantor {

// Tells whether the user's personal lexicon allows a word.
using PersonalAllows = std::function<bool(std::u16string_view)>;

// "en", "ru", ...: a language code; empty means "not given".
using LanguageCode = std::string_view;

// A name such as mp3player split into its runs: letters, digits, letters, ..., letters.
struct DigitNameParts {
    std::vector<std::u16string> digitRuns;
    std::vector<std::u16string> letterRuns;

    bool operator==(const DigitNameParts&) const = default;
};

// A word split at its last joiner: the head keeps the joiner ("well-"), the tail follows.
struct CompoundSplit {
    std::u16string head;
    std::u16string tail;

    bool operator==(const CompoundSplit&) const = default;
};

class WordPlausibility {
public:
    WordPlausibility() = delete;

    // The candidate languages of a script, in fixed order ("cyrillic": ru, uk, be, kk).
    static std::vector<std::string_view> languagesOf(Script script);
    // The thirteen languages with built-in data, in table order.
    static const std::vector<std::string_view>& allLanguages();

    static bool isKnownWord(std::u16string_view word, Script script, LanguageCode language = {});
    // Two to five capitals between the word's edges that the language writes so, and only so:
    // an abbreviation (ЛДПР, IPC).
    static bool isKnownAbbreviation(std::u16string_view word, Script script, LanguageCode language = {});
    // The language's data lists its abbreviations, so that an abbreviation's absence says something.
    static bool listsAbbreviations(LanguageCode language);
    // The word's rank in its language's frequency list (0: the most frequent form), normalised
    // first; nothing for a language without ranks or a word outside its ranked forms. Over
    // several languages, the best rank.
    static std::optional<std::size_t> frequencyRank(std::u16string_view word, Script script,
                                                    LanguageCode language = {});
    // How many forms of a language are ranked (0: the language has no ranks).
    static std::size_t rankedCount(LanguageCode language);
    // A run written without spaces (Thai) that the language's dictionary cuts into two or more
    // pieces, each a known word: ผมไปโรงเรียน is ผม ไป โรงเรียน.
    static bool isKnownWordRun(std::u16string_view word, Script script, LanguageCode language = {});
    // A Korean word made of a known stem and a common particle or ending written onto it:
    // 세금과 is 세금 + 과, 쫓아내었다 is 쫓아내(다) + 었다.
    static bool isKnownStemWithEnding(std::u16string_view word, Script script, LanguageCode language = {});
    // A Hebrew or Arabic word made of the conjunctions, prepositions and article written onto a
    // known word of three or more letters: והנתבע is ו + ה + נתבע, كمحمية is ك + محمية.
    static bool isKnownWithProclitics(std::u16string_view word, Script script, LanguageCode language = {});
    // Two or more Hangul syllables and nothing else between its edges (no lone jamo).
    static bool isWholeSyllables(std::u16string_view word, Script script);
    static bool isPlausible(std::u16string_view word, Script script, LanguageCode language = {});
    static bool isNearKnownWord(std::u16string_view word, Script script, LanguageCode language = {});
    // Known words one edit from the lower-cased word, in the order the edits find them.
    static std::vector<std::u16string> nearKnownWords(std::u16string_view word, LanguageCode language);
    static bool isKnownCompound(std::u16string_view word, Script script, LanguageCode language = {});

    // camelCase -> camel, case; XMLParser -> xml, parser; nothing when the word is no camel name.
    static std::optional<std::vector<std::u16string>> camelParts(std::u16string_view word);
    static bool isKnownCamelName(std::u16string_view word, Script script, LanguageCode language = {});

    static bool isKnownDottedName(std::u16string_view word, Script script, LanguageCode language = {},
                                  const PersonalAllows& personal = {});
    static bool isDottedName(std::u16string_view target, LanguageCode targetLanguage,
                             const PersonalAllows& personal, Script targetScript, std::u16string_view source);

    static std::optional<DigitNameParts> digitNameParts(std::u16string_view word);
    static bool isKnownDigitName(std::u16string_view word, Script script, LanguageCode language = {});
    static bool isDigitName(std::u16string_view target, LanguageCode sourceLanguage, Script sourceScript,
                            std::u16string_view source, LanguageCode targetLanguage, Script targetScript);

    static bool isOneDefect(std::u16string_view target, LanguageCode sourceLanguage, Script sourceScript,
                            std::u16string_view source, LanguageCode targetLanguage, Script targetScript);
    // A conversion of four letters or more that misses at most one trigram of its language, from
    // keys that are letter salad in theirs (Wdsk`d for Цвылёв, <eieq for Бушуй): names and
    // rare forms of the target, whose trigrams the lists lack.
    static bool isNearPlausibleOverSalad(std::u16string_view target, LanguageCode sourceLanguage,
                                         Script sourceScript, std::u16string_view source,
                                         LanguageCode targetLanguage, Script targetScript);
    // Start indices in "^" + word + "$" of the trigrams the best-fitting language lacks.
    static std::optional<std::vector<int>> impossibleTrigramPositions(std::u16string_view word, Script script,
                                                                      LanguageCode language = {});

    // Questions asked while a word is still being typed.
    static bool isPossiblePrefix(std::u16string_view text, Script script, LanguageCode language = {});
    static bool isPlausiblePrefix(std::u16string_view text, Script script, LanguageCode language = {});
    static int impossiblePrefixTrigrams(std::u16string_view text, Script script, LanguageCode language = {});
    static bool isKnownWordPrefix(std::u16string_view text, Script script, LanguageCode language = {});
    static bool isLoneWordPrefix(std::u16string_view text, Script script, LanguageCode language = {});
    // Hardly any word of the language begins with this letter (ь, ъ, ы in Russian): fewer than one
    // word in ten thousand, so it is no word's start and no abbreviation's initial.
    static bool isRareInitial(char16_t letter, Script script, LanguageCode language = {});
    static bool isKnownCompoundPrefix(std::u16string_view text, Script script, LanguageCode language = {});

    // Every joiner-separated part is a known, plausible or compound word of its own script.
    static bool isSettled(std::u16string_view word);
    static std::optional<CompoundSplit> splitCompound(std::u16string_view word);
    static std::optional<Script> singleScript(std::u16string_view text);
    // The target holds a non-word character that the source does not.
    static bool hasForeignPunct(std::u16string_view target, std::u16string_view source);

    // The target is a known word of at least three letters followed by punctuation that the
    // source does not hold (the keys of that punctuation give letters on the source layout).
    static bool isKnownWordWithTailPunct(std::u16string_view target, LanguageCode targetLanguage,
                                         Script targetScript, std::u16string_view source);

    // The target is punctuation, a known word of at least three letters, then punctuation or
    // nothing (`width`, "true", typed on a Cyrillic layout: their quotes' keys give ё and э there).
    static bool isKnownWordWithEdgePunct(std::u16string_view target, LanguageCode targetLanguage,
                                         Script targetScript, std::u16string_view source);

    // The keep-or-convert ladder for a word typed on the source layout whose conversion to
    // the target layout is `target`.
    static Rule gate(std::u16string_view target, LanguageCode sourceLanguage, Script sourceScript,
                     std::u16string_view source, LanguageCode targetLanguage, Script targetScript,
                     const PersonalAllows& personal = {});

    // Lower-cases and strips the runs of non-letters at both ends.
    static std::u16string normalize(std::u16string_view word);
    // The sorted distinct letters of a language's known words (empty for an unknown language).
    static std::u16string_view alphabet(LanguageCode language);
};

}  // namespace vantor
