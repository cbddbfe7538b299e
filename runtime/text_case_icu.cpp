/*
 * Maps case through ICU: the view is wrapped as an ICU string, mapped under the root locale and
 * copied back out, with a shortcut for lowering plain ASCII. Full mapping can change the length,
 * so offsets into the input need not fit the result. The single code point functions use ICU's
 * simple mappings and can differ from the string ones: upperOf leaves ß alone, while toUpper gives
 * SS.
 */
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "runtime/text_case.h"

namespace runtime {

namespace {

std::u16string fromIcu(const icu::UnicodeString& s) {
    return std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()),
                          static_cast<std::size_t>(s.length()));
}

icu::UnicodeString toIcu(std::u16string_view text) {
    // The false says the text is not NUL-terminated. This constructor aliases the caller's buffer
    // instead of copying it, so `text` must outlive the result until ICU modifies it.
    return icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.data()),
                              static_cast<int32_t>(text.size()));
}

bool isAscii(std::u16string_view text) {
    for (char16_t c : text)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::u16string toLower(std::u16string_view text) {
    if (isAscii(text)) {  // hot path of word judgement: skip ICU for plain ASCII
        std::u16string out(text);
        for (char16_t& c : out)
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
        return out;
    }
    icu::UnicodeString s = toIcu(text);
    s.toLower(icu::Locale::getRoot());
    return fromIcu(s);
}

std::u16string toUpper(std::u16string_view text) {
    icu::UnicodeString s = toIcu(text);
    s.toUpper(icu::Locale::getRoot());
    return fromIcu(s);
}

bool isLowerCase(char32_t cp) {
    return u_islower(static_cast<UChar32>(cp));
}
bool isUpperCase(char32_t cp) {
    return u_isupper(static_cast<UChar32>(cp));
}
bool hasCase(char32_t cp) {
    auto c = static_cast<UChar32>(cp);
    // Comparing mappings also counts titlecase letters as cased: U+01C5 has lower U+01C6 and upper
    // U+01C4.
    return u_tolower(c) != u_toupper(c);
}
char32_t lowerOf(char32_t cp) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(cp)));
}
char32_t upperOf(char32_t cp) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp)));
}

}  // namespace runtime
