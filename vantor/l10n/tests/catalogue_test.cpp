// The generated catalogues: every language is there with its direction, the texts that must not
// be translated are not, and parameters land where the language puts them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vantor/l10n/app_localizations.h"
#include "vantor/l10n/app_localizations_lookup.h"

namespace {

using vantor::l10n::AppLocalizations;
using vantor::l10n::lookupAppLocalizations;

const std::vector<std::string> kLanguages = {"ar", "be", "el", "en", "fa", "he", "hy",
                                             "ka", "kk", "ko", "ru", "th", "uk"};

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(Catalogue, EveryLanguageHasItsCatalogueNameAndDirection) {
    EXPECT_EQ(vantor::l10n::supportedLanguages(), kLanguages);
    for (const std::string& code : kLanguages) {
        SCOPED_TRACE(code);
        const auto catalogue = lookupAppLocalizations(code);
        EXPECT_EQ(catalogue->localeName(), code);
        const bool rightToLeft = code == "ar" || code == "fa" || code == "he";
        EXPECT_EQ(catalogue->isRightToLeft(), rightToLeft);
        EXPECT_EQ(vantor::l10n::isRightToLeftLanguage(code), rightToLeft);
    }
}

TEST(Catalogue, LanguageNamesProductNameAndExampleWordsStayTheSameInEveryLanguage) {
    const auto english = lookupAppLocalizations("en");
    const auto names = [](const AppLocalizations& l) {
        return std::vector<std::string>{l.languageAr(), l.languageBe(), l.languageEl(), l.languageEn(),
                                        l.languageFa(), l.languageHe(), l.languageHy(), l.languageKa(),
                                        l.languageKk(), l.languageKo(), l.languageRu(), l.languageTh(),
                                        l.languageUk(), l.appTitle(),   l.betaLabel()};
    };
    for (const std::string& code : kLanguages) {
        SCOPED_TRACE(code);
        const auto catalogue = lookupAppLocalizations(code);
        EXPECT_EQ(names(*catalogue), names(*english));
        EXPECT_NE(catalogue->aboutHowTitle().find("Ghbdtn"), std::string::npos);
        EXPECT_NE(catalogue->aboutHowTitle().find("Привет"), std::string::npos);
        EXPECT_NE(catalogue->aboutOpsHint("1", "2", "3", "4").find("привет ↔ privet"), std::string::npos);
        if (code != "en") {
            EXPECT_NE(catalogue->cancel(), english->cancel()) << "left untranslated";
        }
    }
}

TEST(Catalogue, TextsGivenAsExamples) {
    EXPECT_EQ(lookupAppLocalizations("ru")->cancel(), "Отмена");
    EXPECT_EQ(lookupAppLocalizations("ko")->cancel(), "취소");
    EXPECT_EQ(lookupAppLocalizations("ru")->adminWindowsOffMessage(),
              "Vantor перестанет работать в окнах программ, запущенных от имени администратора. "
              "Vantor перезапустится.");
    EXPECT_EQ(lookupAppLocalizations("en")->aboutHowTitle(), "Typed «Ghbdtn» instead of «Привет»?");
}

TEST(Catalogue, ParametersAreInsertedAsGiven) {
    const auto en = lookupAppLocalizations("en");
    const auto ru = lookupAppLocalizations("ru");
    EXPECT_EQ(en->selectedCount(0), "Selected: 0");
    EXPECT_EQ(ru->selectedCount(0), "Выбрано: 0");
    EXPECT_EQ(en->hudAutoConverted("ghbdtn", "привет", "Double Shift"),
              "Fixed: ghbdtn → привет. Not what you meant? Press Double Shift to undo");
    EXPECT_EQ(en->dictImportConfirmMessage(3, 0, 12),
              "Entries will be added to yours: auto-fix exceptions - 3, personal dictionary - 0, "
              "replacements - 12.");
    EXPECT_EQ(en->listEntryEvicted(200, "{word}"),
              "A list keeps at most 200 entries, so the oldest one, “{word}”, was removed.")
        << "a parameter's own braces are not placeholders";
}

// The About screen formats its paragraphs with one control character per hotkey and puts a
// pill at each: every translation must keep each marker exactly once, NUL included.
TEST(Catalogue, HotkeyMarkersSurviveEveryTranslation) {
    const std::string nul(1, '\0');
    for (const std::string& code : kLanguages) {
        SCOPED_TRACE(code);
        const auto catalogue = lookupAppLocalizations(code);
        const std::string how = catalogue->aboutHowSubtitle(nul);
        EXPECT_EQ(count(how, nul), 1u);
        const std::string ops = catalogue->aboutOpsHint("\x01", "\x02", "\x03", "\x04");
        for (const char* marker : {"\x01", "\x02", "\x03", "\x04"})
            EXPECT_EQ(count(ops, marker), 1u) << +marker[0];
        const std::string fixed = catalogue->hudAutoConverted("\x01", "\x02", "\x03");
        EXPECT_LT(fixed.find('\x01'), fixed.find('\x02')) << "the typed word comes before its fix";
        if (catalogue->isRightToLeft()) {
            // Isolated, the two words keep the paragraph's direction whatever their script, so
            // the arrow between them points from the typed word to its fix.
            EXPECT_NE(fixed.find("\u2068\x01\u2069"), std::string::npos);
            EXPECT_NE(fixed.find("\u2068\x02\u2069"), std::string::npos);
        }
    }
}

}  // namespace
