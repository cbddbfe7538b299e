#pragma once
// Which catalogue the interface uses: the language the user set, else the first of the
// system's preferred languages that has a catalogue, else English.

#include <span>
#include <string>
#include <string_view>

namespace vantor::l10n {

enum class LanguageSource {
    setting,         // the interface-language setting names a supported language
    systemLanguage,  // the setting is "System" (or unusable); a system language matched
    fallback,        // nothing matched: English
};

struct LanguageChoice {
    std::string code;  // canonical, e.g. "he" for a system language "iw_IL"
    LanguageSource source;

    bool operator==(const LanguageChoice&) const = default;
};

// `setting` is the stored language code, empty for "System"; `systemLanguages` are the
// system's preferred locale names, most preferred first.
LanguageChoice chooseLanguage(std::string_view setting, std::span<const std::string> systemLanguages);

}  // namespace vantor::l10n
