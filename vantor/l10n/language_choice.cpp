#include "vantor/l10n/language_choice.h"

#include <optional>
#include <utility>

#include "vantor/l10n/app_localizations_lookup.h"

namespace vantor::l10n {

LanguageChoice chooseLanguage(std::string_view setting, std::span<const std::string> systemLanguages) {
    // A stored code without a catalogue (a file edited by hand, a language dropped in a later
    // release) counts as "System" rather than leaving the interface without texts.
    if (std::optional<std::string> code = supportedLanguageOf(setting)) {
        return {std::move(*code), LanguageSource::setting};
    }
    for (const std::string& locale : systemLanguages) {
        if (std::optional<std::string> code = supportedLanguageOf(locale)) {
            return {std::move(*code), LanguageSource::systemLanguage};
        }
    }
    return {"en", LanguageSource::fallback};
}

}  // namespace vantor::l10n
