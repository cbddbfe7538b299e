#include "vantor/core/plausibility/language_tables.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "runtime/utf.h"
#include "vantor/core/plausibility/word_chars.h"
#include "vantor/core/plausibility/word_data.h"
#include "vantor/core/plausibility/word_plausibility.h"
#include "vantor/core/plausibility/word_text.h"

namespace vantor {
namespace {

using runtime::u16;

// The stored lists must be strictly ascending by UTF-16 code units (prefix search relies on it),
// every entry must be made of its language's letters and joiners (Hebrew acronyms also of the
// gershayim between letters), and the index must find every
// word of the file.
TEST(LanguageTablesTest, EveryLanguageLoadsFromTheInstalledDataFile) {
    const WordData& data = WordData::installed();
    for (std::size_t i = 0; i < WordPlausibility::allLanguages().size(); ++i) {
        const std::string_view code = WordPlausibility::allLanguages()[i];
        SCOPED_TRACE(std::string(code));
        const LanguageTables* tables = LanguageTables::of(code);
        ASSERT_NE(tables, nullptr);
        EXPECT_EQ(tables, data.language(i));
        EXPECT_EQ(tables->code(), code);
        EXPECT_GT(tables->wordCount(), 1000u);
        EXPECT_GT(tables->trigramCount(), 1000u);
        for (std::size_t w = 0; w < tables->wordCount(); ++w) {
            const std::u16string_view word = tables->word(w);
            if (w > 0) {
                ASSERT_LT(tables->word(w - 1), word) << w;
            }
            ASSERT_TRUE(tables->contains(word)) << w;
            for (std::size_t k = 0; k < word.size(); ++k)
                ASSERT_TRUE(tables->isLetter(word[k]) || word[k] == u'-' || word[k] == u'\'' ||
                            (word[k] == word_chars::kGershayim && word_chars::isAcronymMark(word, k)))
                    << w;
        }
    }
    EXPECT_EQ(data.language(13), nullptr);
}

// Without technical additions, a language's trigram set is made from its own words, so each of
// them passes the trigram test.
TEST(LanguageTablesTest, EveryWordOfAListWithoutAdditionsIsPlausible) {
    for (std::string_view code : WordPlausibility::allLanguages()) {
        if (code == "en" || code == "ru") continue;
        SCOPED_TRACE(std::string(code));
        const LanguageTables* tables = LanguageTables::of(code);
        ASSERT_NE(tables, nullptr);
        for (std::size_t w = 0; w < tables->wordCount(); ++w)
            for (std::u16string_view part : word_text::splitAtJoiners(tables->word(w)))
                ASSERT_TRUE(part.empty() || word_text::trigramsKnown(*tables, part, true)) << w;
    }
}

TEST(LanguageTablesTest, LookupsAndPrefixCounts) {
    const LanguageTables* en = LanguageTables::of("en");
    ASSERT_NE(en, nullptr);
    EXPECT_TRUE(en->contains(u"hello"));
    EXPECT_FALSE(en->contains(u"hell0"));
    EXPECT_FALSE(en->contains(u""));
    EXPECT_FALSE(en->contains(u"Hello"));  // the tables hold lower case only

    EXPECT_EQ(en->prefixCount(u"aaro", 10), 1u);  // aaron
    EXPECT_EQ(en->prefixCount(u"xqz", 10), 0u);
    EXPECT_EQ(en->prefixCount(u"hel", 3), 3u);     // stops at the limit
    EXPECT_EQ(en->prefixCount(u"zzzzzz", 3), 0u);  // past the last entry
    EXPECT_EQ(en->prefixCount(u"", 2), 2u);

    EXPECT_TRUE(en->hasTrigram(u'^', u'h', u'e'));
    EXPECT_TRUE(en->hasTrigram(u'l', u'o', u'$'));
    EXPECT_FALSE(en->hasTrigram(u'^', u'x', u'q'));
    EXPECT_FALSE(en->hasTrigram(0x10FFFF, u'a', u'b'));
    EXPECT_EQ(LanguageTables::of("xx"), nullptr);
}

TEST(LanguageTablesTest, TechnicalAdditionsAddNoTrigrams) {
    // env and апдейт are known only as technical words; their rare trigrams stay out.
    EXPECT_TRUE(LanguageTables::of("en")->contains(u"env"));
    EXPECT_FALSE(LanguageTables::of("en")->hasTrigram(u'n', u'v', u'$'));
    EXPECT_TRUE(LanguageTables::of("ru")->contains(u16("апдейт")));
    EXPECT_FALSE(WordPlausibility::isPlausible(u16("апдейт"), Script::cyrillic, "ru"));
}

TEST(LanguageTablesTest, AlphabetIsTheSortedLettersOfTheWords) {
    EXPECT_EQ(WordPlausibility::alphabet("en"), u"abcdefghijklmnopqrstuvwxyz");
    const std::u16string_view ru = WordPlausibility::alphabet("ru");
    EXPECT_EQ(ru.find(u'\''), std::u16string_view::npos);  // joiners are not letters
    EXPECT_NE(ru.find(u'ё'), std::u16string_view::npos);
    EXPECT_TRUE(std::is_sorted(ru.begin(), ru.end()));
    EXPECT_TRUE(WordPlausibility::alphabet("xx").empty());
}

TEST(LanguageTablesTest, FirstUseFromManyThreadsMapsOneTable) {
    std::vector<std::future<const LanguageTables*>> results;
    for (int i = 0; i < 4; ++i)
        results.push_back(std::async(std::launch::async, [] { return LanguageTables::of("ko"); }));
    const LanguageTables* first = results[0].get();
    ASSERT_NE(first, nullptr);
    for (std::size_t i = 1; i < results.size(); ++i) EXPECT_EQ(results[i].get(), first);
}

}  // namespace
}  // namespace vantor
