#include "vantor/l10n/language_code.h"

#include <array>
#include <utility>

namespace vantor::l10n {

namespace {

// Codes withdrawn from ISO 639 that systems still report, with their replacements.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kDeprecated{{
    {"in", "id"},  // Indonesian
    {"iw", "he"},  // Hebrew
    {"ji", "yi"},  // Yiddish
    {"jw", "jv"},  // Javanese
    {"mo", "ro"},  // Moldavian, now Romanian
}};

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string languageCodeOf(std::string_view locale) {
    const std::size_t end = locale.find_first_of("-_.@");
    const std::string_view subtag = locale.substr(0, end);
    if (subtag.size() < 2 || subtag.size() > 3) return {};
    std::string code;
    for (char c : subtag) {
        if (!isAsciiLetter(c)) return {};
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    for (const auto& [old, current] : kDeprecated) {
        if (code == old) return std::string(current);
    }
    return code;
}

}  // namespace vantor::l10n
