// The "Our apps" table: every language of the interface has its own title and lines, others
// fall back to English, and links try the store application only where one can take them.

#include "vantor/ui/model/our_apps.h"

#include <gtest/gtest.h>

#include <set>

namespace vantor::ui {
namespace {

// The same thirteen codes as in LanguageOptions::all(); a language added there needs an entry here
// to be checked.
const char* const kInterfaceLanguages[] = {"ar", "be", "el", "en", "fa", "he", "hy",
                                           "ka", "kk", "ko", "ru", "th", "uk"};

TEST(OurApps, EveryInterfaceLanguageHasItsOwnTitleAndLines) {
    // Stops the test at once if the table changes size, before the loops run.
    ASSERT_EQ(OurApps::all().size(), 3u);
    std::set<std::string> titles;
    for (const char* language : kInterfaceLanguages) {
        titles.insert(OurApps::title(language));
        for (const OurApp& app : OurApps::all()) {
            const std::string line = OurApps::description(app, language);
            EXPECT_FALSE(line.empty()) << app.id << " " << language;
            const bool english = std::string(language) == "en";
            // A missing translation falls back to English, so equality with the English line
            // reveals the gap; English itself is exempt.
            EXPECT_TRUE(english || line != OurApps::description(app, "en")) << app.id << " " << language;
        }
    }
    // The set merges equal titles, so a fallback or a copied title makes it smaller than the
    // language list.
    EXPECT_EQ(titles.size(), std::size(kInterfaceLanguages)) << "no language borrows another's title";
}

TEST(OurApps, OtherLanguagesAndRegionalCodes) {
    struct Case {
        const char* language;
        const char* title;
    };
    // Covers both separators, a language missing from the table and an empty code.
    const Case cases[] = {
        {"pt-BR", "Nossos apps"}, {"he_IL", "האפליקציות שלנו"}, {"de", "Our apps"}, {"", "Our apps"}};
    for (const Case& c : cases) EXPECT_EQ(OurApps::title(c.language), c.title) << c.language;
    // Turkish has a title but no descriptions, so the fallback is decided per table.
    EXPECT_EQ(OurApps::description(OurApps::all()[0], "tr"), OurApps::description(OurApps::all()[0], "en"));
}

TEST(OurApps, TheStoreLinkComesFirstOnlyWhereItCanOpen) {
    // A made-up entry, because no application in the table has a product id.
    OurApp listed{"x", "X", "9NBLGGH4NNS1", "https://vantor.app/apps/x", 0};
    EXPECT_EQ(OurApps::links(listed, true),
              (std::vector<std::string>{"ms-windows-store://pdp/?productid=9NBLGGH4NNS1",
                                        "https://vantor.app/apps/x"}));
    EXPECT_EQ(OurApps::links(listed, false), (std::vector<std::string>{"https://vantor.app/apps/x"}));
    // rfind with position 0 matches only at the start, so 0 means the link begins with https.
    for (const OurApp& app : OurApps::all())
        EXPECT_EQ(OurApps::links(app, true).back().rfind("https://", 0), 0u)
            << app.id << ": the web page is last";
}

}  // namespace
}  // namespace vantor::ui
