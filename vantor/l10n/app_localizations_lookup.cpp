#include "vantor/l10n/app_localizations_lookup.h"

#include <stdexcept>

#include "vantor/l10n/catalogue_table.h"
#include "vantor/l10n/language_choice.h"
#include "vantor/l10n/language_code.h"

namespace vantor::l10n {

namespace {

const CatalogueEntry* findEntry(std::string_view locale) {
    const std::string code = languageCodeOf(locale);
    if (code.empty()) return nullptr;
    for (const CatalogueEntry& entry : catalogueTable()) {
        if (code == entry.code) return &entry;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> supportedLanguages() {
    std::vector<std::string> codes;
    for (const CatalogueEntry& entry : catalogueTable()) codes.emplace_back(entry.code);
    return codes;
}

std::optional<std::string> supportedLanguageOf(std::string_view locale) {
    const CatalogueEntry* entry = findEntry(locale);
    if (entry == nullptr) return std::nullopt;
    return std::string(entry->code);
}

bool isSupported(std::string_view locale) {
    return findEntry(locale) != nullptr;
}

bool isRightToLeftLanguage(std::string_view locale) {
    const CatalogueEntry* entry = findEntry(locale);
    return entry != nullptr && entry->rightToLeft;
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(std::string_view locale) {
    const CatalogueEntry* entry = findEntry(locale);
    if (entry == nullptr) {
        throw std::invalid_argument("no message catalogue for the locale \"" + std::string(locale) + "\"");
    }
    return entry->make();
}

std::unique_ptr<AppLocalizations> chosenAppLocalizations(std::string_view setting,
                                                         std::span<const std::string> systemLanguages) {
    return lookupAppLocalizations(chooseLanguage(setting, systemLanguages).code);
}

}  // namespace vantor::l10n
