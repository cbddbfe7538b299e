#pragma once
// The language part of a locale name, as the catalogue looks it up.

#include <string>
#include <string_view>

namespace vantor::l10n {

// Lower-cased language subtag with region, script, encoding and modifier dropped and deprecated
// codes replaced: "ru_RU.UTF-8" -> "ru", "sr-Latn-RS" -> "sr", "iw" -> "he", "in" -> "id".
// Empty when the name does not start with a 2- or 3-letter language code ("", "C", "12").
std::string languageCodeOf(std::string_view locale);

}  // namespace vantor::l10n
