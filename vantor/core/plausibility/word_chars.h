#pragma once
// Character classes of the word judgement, applied to lower-cased text.

#include <cstddef>
#include <optional>
#include <string_view>

namespace vantor::word_chars {

// A lower-case letter of one of the thirteen languages (or a Hangul compatibility jamo).
bool isWordLetter(char32_t cp);
// Hyphen-minus, apostrophe, modifier letter apostrophe, underscore.
constexpr bool isJoiner(char32_t cp) {
    return cp == u'-' || cp == u'\'' || cp == 0x02BC || cp == u'_' || cp == 0x058A;  // ֊ Armenian hyphen
}
// Armenian's stress, exclamation and question marks, set over a vowel inside the word (ի՞նչ), and
// the combining acute and grave that mark stress in Cyrillic text (бо́льшая): the word is the same
// without them.
constexpr bool isInWordMark(char32_t cp) {
    return cp == 0x055B || cp == 0x055C || cp == 0x055E || cp == 0x0301 || cp == 0x0300;
}
constexpr bool isDigit(char32_t cp) {
    return cp >= u'0' && cp <= u'9';
}
// Neither a word letter, nor an ASCII digit, nor a joiner, nor a mark inside words.
inline bool isNonWordChar(char32_t cp) {
    return !isWordLetter(cp) && !isDigit(cp) && !isJoiner(cp) && !isInWordMark(cp);
}

// An Arabic vowel mark or tanween (U+064B to U+0652): written on the letter before it, typed on
// the Arabic layout's Shift layer.
constexpr bool isArabicMark(char32_t cp) {
    return cp >= 0x064B && cp <= 0x0652;
}
// The Arabic tatweel (U+0640), which only stretches the line between letters.
constexpr bool isTatweel(char32_t cp) {
    return cp == 0x0640;
}

// Hebrew's gershayim, written between the letters of an acronym (עו״ד); an ASCII quote stands for
// it there.
constexpr char16_t kGershayim = 0x05F4;
constexpr bool isHebrewLetter(char32_t cp) {
    return cp >= 0x05D0 && cp <= 0x05EA;
}
// The character at `i` is the gershayim, or a quote for it, between two Hebrew letters.
bool isAcronymMark(std::u16string_view text, std::size_t i);

bool hasDigit(std::u16string_view text);
bool hasJoiner(std::u16string_view text);

// Index of a language in table order, or nothing for an unknown code.
std::optional<std::size_t> languageIndex(std::string_view code);
// Whether a code point is one of the letters the language's words are made of.
bool isLanguageLetter(std::size_t language, char32_t cp);

}  // namespace vantor::word_chars
