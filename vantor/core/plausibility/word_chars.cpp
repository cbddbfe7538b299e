#include "vantor/core/plausibility/word_chars.h"

#include <array>

#include "runtime/utf.h"

namespace vantor::word_chars {
namespace {

constexpr bool in(char32_t cp, char32_t lo, char32_t hi) {
    return cp >= lo && cp <= hi;
}

// Greek lower case with tonos and dialytika: ά έ ή ί ό ύ ώ ϊ ϋ ΐ ΰ.
constexpr bool isGreekAccented(char32_t cp) {
    return in(cp, 0x03AC, 0x03AF) || in(cp, 0x03CA, 0x03CE) || cp == 0x0390 || cp == 0x03B0;
}
constexpr bool isPersianExtra(char32_t cp) {
    return cp == 0x067E || cp == 0x0686 || cp == 0x0698 || cp == 0x06A9 || cp == 0x06AF || cp == 0x06CC;
}

bool en(char32_t c) {
    return in(c, u'a', u'z');
}
bool ru(char32_t c) {
    return in(c, 0x0430, 0x044F) || c == 0x0451;
}
bool uk(char32_t c) {
    return in(c, 0x0430, 0x0449) || c == 0x044C || c == 0x044E || c == 0x044F || c == 0x0454 || c == 0x0456 ||
           c == 0x0457 || c == 0x0491;
}
bool be(char32_t c) {
    return in(c, 0x0430, 0x0437) || in(c, 0x0439, 0x0448) || in(c, 0x044B, 0x044F) || c == 0x0451 ||
           c == 0x0456 || c == 0x045E;
}
bool kk(char32_t c) {
    return in(c, 0x0430, 0x044F) || c == 0x0451 || c == 0x04D9 || c == 0x0493 || c == 0x049B || c == 0x04A3 ||
           c == 0x04E9 || c == 0x04B1 || c == 0x04AF || c == 0x04BB || c == 0x0456;
}
bool he(char32_t c) {
    return isHebrewLetter(c);
}
bool el(char32_t c) {
    return in(c, 0x03B1, 0x03C9) || isGreekAccented(c);
}
bool th(char32_t c) {
    return in(c, 0x0E01, 0x0E4E);
}
bool hy(char32_t c) {
    return in(c, 0x0561, 0x0587);
}
bool ka(char32_t c) {
    return in(c, 0x10D0, 0x10F0);
}
bool ar(char32_t c) {
    return in(c, 0x0621, 0x064A);
}
bool fa(char32_t c) {
    return ar(c) || isPersianExtra(c);
}
bool ko(char32_t c) {
    return in(c, 0xAC00, 0xD7A3);
}

using LetterTest = bool (*)(char32_t);
constexpr std::array<std::string_view, 13> kCodes = {"en", "ru", "uk", "be", "kk", "he", "el",
                                                     "th", "hy", "ka", "ar", "fa", "ko"};
constexpr std::array<LetterTest, 13> kLetters = {en, ru, uk, be, kk, he, el, th, hy, ka, ar, fa, ko};

}  // namespace

bool isWordLetter(char32_t c) {
    if (c < 0x80) return en(c);
    // The Cyrillic letters of all four languages are covered by kk plus ў, є, ї, ґ.
    return kk(c) || c == 0x045E || c == 0x0454 || c == 0x0457 || c == 0x0491 || he(c) || el(c) || th(c) ||
           hy(c) || ka(c) || fa(c) || ko(c) || in(c, 0x3131, 0x3163);
}

bool isAcronymMark(std::u16string_view text, std::size_t i) {
    return i > 0 && i + 1 < text.size() && (text[i] == kGershayim || text[i] == u'"') &&
           isHebrewLetter(text[i - 1]) && isHebrewLetter(text[i + 1]);
}

bool hasDigit(std::u16string_view text) {
    for (char16_t u : text)
        if (isDigit(u)) return true;
    return false;
}

bool hasJoiner(std::u16string_view text) {
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (isJoiner(cp.value)) return true;
    return false;
}

std::optional<std::size_t> languageIndex(std::string_view code) {
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] == code) return i;
    return std::nullopt;
}

bool isLanguageLetter(std::size_t language, char32_t cp) {
    return language < kLetters.size() && kLetters[language](cp);
}

}  // namespace vantor::word_chars
