// Locale names to catalogues, and the choice of the interface language.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "vantor/l10n/app_localizations_lookup.h"
#include "vantor/l10n/language_choice.h"
#include "vantor/l10n/language_code.h"

namespace {

using vantor::l10n::chooseLanguage;
using vantor::l10n::LanguageChoice;
using vantor::l10n::LanguageSource;

TEST(LanguageCode, RegionScriptEncodingAndDeprecatedCodes) {
    struct Case {
        const char* locale;
        const char* code;       // languageCodeOf
        const char* supported;  // supportedLanguageOf, "" for none
    };
    const std::vector<Case> cases = {
        {"ru", "ru", "ru"},
        {"ru_RU.UTF-8", "ru", "ru"},
        {"uk_UA.UTF-8@euro", "uk", "uk"},
        {"EN-us", "en", "en"},
        {"ko-KR", "ko", "ko"},
        {"iw", "he", "he"},
        {"iw_IL", "he", "he"},
        {"in-ID", "id", ""},
        {"mo", "ro", ""},
        {"pt-BR", "pt", ""},
        {"sr-Latn-RS", "sr", ""},
        {"kk-Cyrl-KZ", "kk", "kk"},
        {"C", "", ""},
        {"POSIX", "", ""},
        {"", "", ""},
        {"r1", "", ""},
        {"_RU", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(vantor::l10n::languageCodeOf(c.locale), c.code);
        EXPECT_EQ(vantor::l10n::supportedLanguageOf(c.locale).value_or(""), c.supported);
        EXPECT_EQ(vantor::l10n::isSupported(c.locale), *c.supported != '\0');
    }
}

TEST(LanguageCode, LookupCarriesTheCanonicalCodeAndRefusesUnsupportedLocales) {
    EXPECT_EQ(vantor::l10n::lookupAppLocalizations("iw_IL.UTF-8")->localeName(), "he");
    EXPECT_TRUE(vantor::l10n::lookupAppLocalizations("fa-IR")->isRightToLeft());
    EXPECT_FALSE(vantor::l10n::isRightToLeftLanguage("xx"));
    try {
        (void)vantor::l10n::lookupAppLocalizations("pt-BR");
        FAIL() << "no catalogue for pt-BR";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("pt-BR"), std::string::npos);
    }
}

TEST(LanguageChoice, SettingThenFirstSupportedSystemLanguageThenEnglish) {
    struct Case {
        const char* name;
        const char* setting;
        std::vector<std::string> system;
        LanguageChoice expected;
    };
    const std::vector<Case> cases = {
        {"setting wins", "ru", {"ko_KR"}, {"ru", LanguageSource::setting}},
        {"deprecated setting", "iw", {}, {"he", LanguageSource::setting}},
        {"first supported system language",
         "",
         {"pt-BR", "iw_IL", "ru_RU"},
         {"he", LanguageSource::systemLanguage}},
        {"no supported system language", "", {"pt-BR", "sr-Latn-RS"}, {"en", LanguageSource::fallback}},
        {"no system languages", "", {}, {"en", LanguageSource::fallback}},
        {"setting without a catalogue", "xx", {"uk_UA"}, {"uk", LanguageSource::systemLanguage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseLanguage(c.setting, c.system), c.expected);
    }
}

}  // namespace
