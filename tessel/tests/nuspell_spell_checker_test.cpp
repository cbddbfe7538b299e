// Against the real Nuspell and the dictionaries installed under /usr/share/hunspell.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/utf.h"
#include "tessel/nuspell_spell_checker_factory.h"
#include "tessel/spell_check_engine.h"

namespace vantor {
namespace {

using runtime::u16;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The engine creates its factory on the first query, and each test gets its own caches.
SpellCheckEngine systemEngine() {
    return SpellCheckEngine(createSystemSpellCheckerFactory);
}

TEST(NuspellSpellChecker, CheckReportsTheMisspeltWordOfEachScript) {
    auto engine = systemEngine();
    // "helo" covers units 0 to 4 and "миир" 5 to 9, while "fine" and "день" are right. The two
    // calls differ in language alone and must agree, because both default checkers run either way.
    const std::u16string text = u16("helo миир, fine день");
    EXPECT_THAT(engine.check(text, u"ru"), ElementsAre(MisspeltRange{0, 4}, MisspeltRange{5, 9}));
    EXPECT_THAT(engine.check(text, u"en"), ElementsAre(MisspeltRange{0, 4}, MisspeltRange{5, 9}));
    EXPECT_THAT(engine.check(u16("hello мир"), u"en"), IsEmpty());
}

TEST(NuspellSpellChecker, SuggestFindsTheIntendedWord) {
    auto engine = systemEngine();
    const struct {
        const char* text;
        const char* language;
        const char* expected;
    } cases[] = {
        {"recieve", "en", "receive"},
        {"привте", "ru", "привет"},
        {"привте", "en", "привет"},  // the word's script picks the checker first
        {"I recieve it", "ru", "receive"},
    };
    for (const auto& c : cases) {
        std::u16string text = u16(c.text);
        std::int64_t start = text.find(u16(c.expected).substr(0, 2));
        std::int64_t end =
            text.find(u' ', start) == std::u16string::npos ? text.size() : text.find(u' ', start);
        auto suggestions = engine.suggest(text, start, end, u16(c.language));
        EXPECT_THAT(suggestions, Contains(u16(c.expected))) << c.text;
        EXPECT_LE(suggestions.size(), SpellCheckEngine::kMaxSuggestions);
    }
}

TEST(NuspellSpellChecker, MissingDictionaryAnswersEmptyLists) {
    // The directory exists but holds no dictionary, so the factory itself is created and it is the
    // lookup of each tag that comes up empty.
    auto empty = std::filesystem::temp_directory_path() / "vantor-no-dictionaries";
    std::filesystem::create_directories(empty);
    // The lambda refers to the local path and first runs inside check, so the path has to outlive
    // the engine's first query.
    SpellCheckEngine engine([&] {
        return std::make_unique<NuspellSpellCheckerFactory>(std::vector<std::filesystem::path>{empty});
    });
    EXPECT_THAT(engine.check(u16("helo миир"), u"ru"), IsEmpty());
    EXPECT_THAT(engine.suggest(u16("recieve"), 0, 7, u"en"), IsEmpty());
    std::filesystem::remove(empty);
}

TEST(NuspellSpellChecker, OnlyTheEnglishDictionaryPresent) {
    auto dir = std::filesystem::temp_directory_path() / "vantor-en-only";
    std::filesystem::create_directories(dir);
    // A Hunspell dictionary is a pair, affix rules and word list, and both are needed. Overwriting
    // lets the test run again after an aborted run left its copies behind.
    for (auto ext : {".aff", ".dic"})
        std::filesystem::copy_file(std::string("/usr/share/hunspell/en_US") + ext,
                                   dir / (std::string("en_US") + ext),
                                   std::filesystem::copy_options::overwrite_existing);
    SpellCheckEngine engine([&] {
        return std::make_unique<NuspellSpellCheckerFactory>(std::vector<std::filesystem::path>{dir});
    });
    // "миир" goes unreported: there is no Russian dictionary, and the engine discards Cyrillic
    // words flagged by the English checker.
    EXPECT_THAT(engine.check(u16("helo миир"), u"ru"), ElementsAre(MisspeltRange{0, 4}));
    std::filesystem::remove_all(dir);
}

TEST(NuspellSpellChecker, DictionaryNameOfTag) {
    // Case and separator do not matter, and ru and en map to one dictionary each whatever the
    // region, so "en-GB" gives en_US. Other languages need a region: "de-de" gives de_DE but "de"
    // gives nothing. Tags with dots or slashes also give an empty name, so they never become part
    // of a file path.
    const struct {
        std::u16string tag;
        std::string name;
    } cases[] = {
        {u"ru", "ru_RU"},    {u"ru-RU", "ru_RU"}, {u"RU_ru", "ru_RU"}, {u"en", "en_US"},
        {u"en-GB", "en_US"}, {u"de-de", "de_DE"}, {u"de", ""},         {u"", ""},
        {u"../etc", ""},     {u"en/..", ""},      {u"de-DE/x", ""},    {u"r", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NuspellSpellCheckerFactory::dictionaryName(c.tag), c.name) << runtime::utf16ToUtf8(c.tag);
}

}  // namespace
}  // namespace vantor
