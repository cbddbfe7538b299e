#pragma once
// Finding the catalogue for a locale name. Region, script and encoding are ignored and
// deprecated language codes are replaced first, so "iw_IL.UTF-8" finds Hebrew.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/l10n/app_localizations.h"

namespace vantor::l10n {

// The language codes that have a catalogue, sorted.
std::vector<std::string> supportedLanguages();

// The catalogue's language code for a locale name ("pt-BR" has none).
std::optional<std::string> supportedLanguageOf(std::string_view locale);

bool isSupported(std::string_view locale);

// Whether the locale's language is written from right to left; false when it is not supported.
bool isRightToLeftLanguage(std::string_view locale);

// A new catalogue whose localeName() is the canonical code. Asking for an unsupported locale
// is a programming error: std::invalid_argument naming the locale.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(std::string_view locale);

// The catalogue the interface uses (`chooseLanguage`): `setting` is the stored language code,
// empty for "System"; `systemLanguages` the system's preferred locales, most preferred first.
std::unique_ptr<AppLocalizations> chosenAppLocalizations(std::string_view setting,
                                                         std::span<const std::string> systemLanguages);

}  // namespace vantor::l10n
