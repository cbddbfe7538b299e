#include "vantor/core/plausibility/word_plausibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::u16;

struct WordCase {
    const char* word;
    Script script;
    const char* language;  // "" for every language of the script
    bool expected;
};

void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.word << " [" << c.language << "]";
}

class KnownWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(KnownWordTest, Answers) {
    const WordCase& c = GetParam();
    EXPECT_EQ(WordPlausibility::isKnownWord(u16(c.word), c.script, c.language), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KnownWordTest,
    ::testing::Values(
        WordCase{"Hello!", Script::latin, "", true},            // lower-cased, edges stripped
        WordCase{"«привет»", Script::cyrillic, "", true},       // any punctuation at the edges
        WordCase{"football-player", Script::latin, "", true},   // every joiner part known
        WordCase{"football--player", Script::latin, "", true},  // empty part allowed
        WordCase{"football-xqzt", Script::latin, "", false},
        WordCase{"abc1", Script::latin, "", false},  // digit
        WordCase{"", Script::latin, "", false}, WordCase{"?!", Script::latin, "", false},
        WordCase{"ghbdtn", Script::latin, "", false},
        WordCase{"git", Script::latin, "", true},  // technical addition
        WordCase{"аккаунт", Script::cyrillic, "", true},
        WordCase{"hello", Script::cyrillic, "", false},  // script picks the languages
        WordCase{"что", Script::cyrillic, "", true},
        WordCase{"что", Script::cyrillic, "uk", false},  // only the given language
        WordCase{"сәлем", Script::cyrillic, "", true},   // found in kk, last of the script
        WordCase{"hello", Script::latin, "xx", false},   // unknown language
        // Armenian's stress and question marks inside a word; its ligature և for եւ.
        WordCase{"ի՞նչ", Script::armenian, "hy", true}, WordCase{"փակի՛ր", Script::armenian, "hy", true},
        WordCase{"ին.չ", Script::armenian, "hy", false},
        WordCase{"ինչ֊որ", Script::armenian, "hy", true},  // the Armenian hyphen joins
        WordCase{"вода́", Script::cyrillic, "ru", true},    // a Cyrillic stress mark
        WordCase{"կդրսևորի", Script::armenian, "hy", true},
        WordCase{"аб'ектх", Script::cyrillic, "be", false},
        WordCase{"аб'ектыўна", Script::cyrillic, "be", true},  // entry with a joiner
        // The apostrophe as layouts (ʼ) and typesetting (’) write it.
        WordCase{"пʼять", Script::cyrillic, "uk", true}, WordCase{"п’ять", Script::cyrillic, "uk", true},
        // A Hebrew acronym, with its gershayim or a quote for it; a quote at the
        // edge is a quotation mark.
        WordCase{"עו״ד", Script::hebrew, "he", true}, WordCase{"עו\"ד", Script::hebrew, "he", true},
        WordCase{"\"שלום\"", Script::hebrew, "he", true}));

// One common word per language, through the whole path: case mapping, letters, tables.
TEST(EveryLanguageTest, KnowsACommonWordAndItsScriptFindsIt) {
    struct Case {
        const char* word;
        Script script;
        const char* language;
    };
    const Case cases[] = {
        {"Thanks", Script::latin, "en"},     {"Спасибо", Script::cyrillic, "ru"},
        {"Дякую", Script::cyrillic, "uk"},   {"Дзякуй", Script::cyrillic, "be"},
        {"Рақмет", Script::cyrillic, "kk"},  {"תודה", Script::hebrew, "he"},
        {"ΌΛΟΣ", Script::greek, "el"},  // final sigma comes from full case mapping
        {"ขอบคุณ", Script::thai, "th"},       {"Շնորհակալություն", Script::armenian, "hy"},
        {"მადლობა", Script::georgian, "ka"}, {"شكرا", Script::arabic, "ar"},
        {"ممنون", Script::arabic, "fa"},     {"감사합니다", Script::hangul, "ko"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_TRUE(WordPlausibility::isKnownWord(u16(c.word), c.script, c.language));
        EXPECT_TRUE(WordPlausibility::isKnownWord(u16(c.word), c.script));
        EXPECT_TRUE(WordPlausibility::isPlausible(u16(c.word), c.script, c.language));
        EXPECT_TRUE(WordPlausibility::isKnownWordPrefix(u16(c.word), c.script, c.language));
    }
}

TEST(EveryLanguageTest, ScriptsSelectTheirLanguagesInOrder) {
    using Codes = std::vector<std::string_view>;
    EXPECT_EQ(WordPlausibility::languagesOf(Script::latin), (Codes{"en"}));
    EXPECT_EQ(WordPlausibility::languagesOf(Script::cyrillic), (Codes{"ru", "uk", "be", "kk"}));
    EXPECT_EQ(WordPlausibility::languagesOf(Script::arabic), (Codes{"ar", "fa"}));
    EXPECT_EQ(WordPlausibility::languagesOf(Script::hangul), (Codes{"ko"}));
    EXPECT_EQ(WordPlausibility::allLanguages(),
              (Codes{"en", "ru", "uk", "be", "kk", "he", "el", "th", "hy", "ka", "ar", "fa", "ko"}));
}

class PlausibleTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(PlausibleTest, Answers) {
    const WordCase& c = GetParam();
    EXPECT_EQ(WordPlausibility::isPlausible(u16(c.word), c.script, c.language), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlausibleTest,
    ::testing::Values(WordCase{"", Script::latin, "", true},
                      WordCase{"xq1", Script::latin, "", true},      // a digit: not judged
                      WordCase{"?!...", Script::latin, "", true},    // nothing left after stripping
                      WordCase{"xqzt", Script::latin, "en", false},  // ^xq is no English trigram
                      WordCase{"blorp", Script::latin, "", true},    // unknown but well-formed
                      WordCase{"Blorp,", Script::latin, "", true},
                      WordCase{"blorp-xqzt", Script::latin, "", false},  // every part must pass
                      WordCase{"ghbdtn", Script::latin, "", false},
                      WordCase{"env", Script::latin, "", false},  // known, but its trigrams are not
                      WordCase{"апдейт", Script::cyrillic, "ru", false},
                      WordCase{"Фёдорович", Script::cyrillic, "ru", true},  // ё's trigrams looked up with е
                      WordCase{"сәлем", Script::cyrillic, "", true},     // any Cyrillic language may accept
                      WordCase{"сәлем", Script::cyrillic, "ru", false},  // letters outside ru
                      WordCase{"hello", Script::cyrillic, "", false},
                      WordCase{"xqzt", Script::latin, "xx", true}));  // no language with data

class NearKnownTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(NearKnownTest, Answers) {
    const WordCase& c = GetParam();
    EXPECT_EQ(WordPlausibility::isNearKnownWord(u16(c.word), c.script, c.language), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NearKnownTest,
    ::testing::Values(WordCase{"helo", Script::latin, "", false},   // under five letters
                      WordCase{"helllo", Script::latin, "", true},  // deletion
                      WordCase{"hlelo", Script::latin, "", true},   // swap
                      WordCase{"helo!", Script::latin, "", false},  // four letters once stripped
                      WordCase{"Helllo!", Script::latin, "", true},
                      WordCase{"hello", Script::latin, "", true},   // known itself
                      WordCase{"helxlo", Script::latin, "", true},  // deletion of an inner letter
                      WordCase{"hellp", Script::latin, "", true},   // substitution
                      WordCase{"hllo", Script::latin, "", false},
                      WordCase{"hel1lo", Script::latin, "", false},  // digit
                      WordCase{"xqzvbnk", Script::latin, "", false},
                      WordCase{"приевт", Script::cyrillic, "", true},
                      WordCase{"фывапрол", Script::cyrillic, "", false},
                      WordCase{"hellox", Script::cyrillic, "", false},  // letters of no Cyrillic language
                      WordCase{"аккаунтт", Script::cyrillic, "uk", false}));

TEST(NearKnownWordsTest, FindsEditsInOrderWithoutTheWordItself) {
    const auto found = WordPlausibility::nearKnownWords(u"helllo", "en");
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), u"hello");  // deletions come first; three of them give hello once
    EXPECT_EQ(std::count(found.begin(), found.end(), u"hello"), 1);

    // Letter by letter, then position by position: piggy (i at 1) comes before leggy (l at 0);
    // the swap of the two g's gives the word itself, which is left out.
    EXPECT_EQ(WordPlausibility::nearKnownWords(u"PEGGY", "en"),
              (std::vector<std::u16string>{u"eggy", u"piggy", u"leggy"}));
}

TEST(NearKnownWordsTest, EmptyWhenTheWordIsNotOfTheLanguage) {
    EXPECT_TRUE(WordPlausibility::nearKnownWords(u"helllo!", "en").empty());  // no stripping here
    EXPECT_TRUE(WordPlausibility::nearKnownWords(u"привет", "en").empty());
    EXPECT_TRUE(WordPlausibility::nearKnownWords(u"helllo", "xx").empty());
    EXPECT_TRUE(WordPlausibility::nearKnownWords(u"", "en").empty());
}

// Dictionary forms beyond the frequency list (матчах, дюзою) are known words, with joiners too,
// but no search reaches them: near words, prefixes and compounds keep to the frequency list,
// so a typo still has one convincing correction.
TEST(FurtherFormsTest, AreKnownButNeverSearched) {
    EXPECT_TRUE(WordPlausibility::isKnownWord(u"матчах", Script::cyrillic, "ru"));
    EXPECT_TRUE(WordPlausibility::isKnownWord(u"Матчах,", Script::cyrillic));
    EXPECT_TRUE(WordPlausibility::isKnownWord(u"матчах-дюзою", Script::cyrillic, "ru"));
    const auto near = WordPlausibility::nearKnownWords(u"дюзюю", "ru");
    EXPECT_EQ(std::count(near.begin(), near.end(), u"дюзою"), 0);
    EXPECT_FALSE(WordPlausibility::isKnownWordPrefix(u"дюзо", Script::cyrillic, "ru"));
}

// Ranks come from the frequency lists, most frequent first, normalised like known words; a
// language without ranks, and a form outside the ranked ones, have none.
TEST(FrequencyRankTest, OrdersFormsByUse) {
    const auto the = WordPlausibility::frequencyRank(u"The,", Script::latin, "en");
    const auto ch = WordPlausibility::frequencyRank(u"ch", Script::latin, "en");
    ASSERT_TRUE(the && ch);
    EXPECT_LT(*the, 10u);
    EXPECT_LT(*the, *ch);
    EXPECT_TRUE(WordPlausibility::frequencyRank(u16("בית"), Script::hebrew));
    const auto hello = WordPlausibility::frequencyRank(u16("привет"), Script::cyrillic, "ru");
    const auto what = WordPlausibility::frequencyRank(u16("что"), Script::cyrillic, "ru");
    ASSERT_TRUE(hello && what);
    EXPECT_LT(*what, *hello);
    EXPECT_FALSE(WordPlausibility::frequencyRank(u"xqzt", Script::latin, "en"));
    EXPECT_GT(WordPlausibility::rankedCount("en"), *ch);
    EXPECT_EQ(WordPlausibility::rankedCount("xx"), 0u);
}

// Letters written onto a known word of three or more letters, in the order the languages write
// them.
class ProcliticsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(ProcliticsTest, Answers) {
    const WordCase& c = GetParam();
    EXPECT_EQ(WordPlausibility::isKnownWithProclitics(u16(c.word), c.script, c.language), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProcliticsTest,
    ::testing::Values(WordCase{"והנתבע", Script::hebrew, "", true},      // and + the + defendant
                      WordCase{"וכשהספר", Script::hebrew, "", true},     // and + when + the + book
                      WordCase{"והקקק", Script::hebrew, "", false},      // no word behind the letters
                      WordCase{"נתבעו", Script::hebrew, "", false},      // a letter after the word
                      WordCase{"ביו״ר", Script::hebrew, "", true},       // in + an acronym
                      WordCase{"وبالكتاب", Script::arabic, "ar", true},  // and + in + the + book
                      WordCase{"فللمدرسة", Script::arabic, "", true},    // and + to the (لل) + school
                      WordCase{"وبالكتاب", Script::arabic, "fa", false},
                      WordCase{"thebook", Script::latin, "", false}));

class CompoundTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(CompoundTest, Answers) {
    const WordCase& c = GetParam();
    EXPECT_EQ(WordPlausibility::isKnownCompound(u16(c.word), c.script, c.language), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompoundTest,
    ::testing::Values(WordCase{"footballplayer", Script::latin, "", true},
                      WordCase{"(footballplayer)", Script::latin, "", true},
                      WordCase{"домкот", Script::cyrillic, "", true},         // two three-letter halves
                      WordCase{"домко", Script::cyrillic, "", false},         // five letters are too few
                      WordCase{"football-player", Script::latin, "", false},  // a non-letter inside
                      WordCase{"football1player", Script::latin, "", false},
                      WordCase{"xqztxqzt", Script::latin, "", false},
                      WordCase{"footballplayer", Script::cyrillic, "", false}));

TEST(SmallOperationsTest, SplitCompound) {
    EXPECT_EQ(WordPlausibility::splitCompound(u"well-known"), (CompoundSplit{u"well-", u"known"}));
    EXPECT_EQ(WordPlausibility::splitCompound(u"rock'n'roll"), (CompoundSplit{u"rock'n'", u"roll"}));
    EXPECT_EQ(WordPlausibility::splitCompound(u"snake_case"), (CompoundSplit{u"snake_", u"case"}));
    EXPECT_EQ(WordPlausibility::splitCompound(u"well-"), (CompoundSplit{u"well-", u""}));
    EXPECT_EQ(WordPlausibility::splitCompound(u"-known"), std::nullopt);
    EXPECT_EQ(WordPlausibility::splitCompound(u"known"), std::nullopt);
}

TEST(SmallOperationsTest, SingleScript) {
    EXPECT_EQ(WordPlausibility::singleScript(u"hello"), Script::latin);
    EXPECT_EQ(WordPlausibility::singleScript(u"«привет», 2"), Script::cyrillic);
    EXPECT_EQ(WordPlausibility::singleScript(u"hiпривет"), std::nullopt);
    EXPECT_EQ(WordPlausibility::singleScript(u"123-!"), std::nullopt);
    EXPECT_EQ(WordPlausibility::singleScript(u""), std::nullopt);
}

TEST(SmallOperationsTest, ForeignPunct) {
    EXPECT_TRUE(WordPlausibility::hasForeignPunct(u"index.html", u"штвучюреьд"));
    EXPECT_TRUE(WordPlausibility::hasForeignPunct(u"hello,", u"руддщб"));
    EXPECT_FALSE(WordPlausibility::hasForeignPunct(u"hello", u"руддщ"));
    EXPECT_FALSE(WordPlausibility::hasForeignPunct(u"a,b", u"x,y"));      // typed by the user
    EXPECT_FALSE(WordPlausibility::hasForeignPunct(u"don't", u"вщтэе"));  // a joiner is no punctuation
    EXPECT_FALSE(WordPlausibility::hasForeignPunct(u"mp3", u"ьз3"));      // nor a digit
    // nor Armenian's marks inside a word, nor its hyphen
    EXPECT_FALSE(WordPlausibility::hasForeignPunct(u16("կա՞ր"), u"ka?r"));
    EXPECT_FALSE(WordPlausibility::hasForeignPunct(u16("ինչ֊որ"), u"inc-wr"));
    EXPECT_TRUE(WordPlausibility::hasForeignPunct(u16("կար։"), u"kar:"));
    // nor the gershayim of a Hebrew acronym; at a word's edge it is a quotation mark
    EXPECT_FALSE(WordPlausibility::hasForeignPunct(u16("עו״ד"), u"gu\"s"));
    EXPECT_TRUE(WordPlausibility::hasForeignPunct(u16("עוד״"), u"gus\""));
    // An Arabic vowel mark on its letter (tanween, or a vowel after the shadda) is no punctuation;
    // marks piled on one letter are (capitals typed on the Arabic layout's Shift layer).
    EXPECT_FALSE(WordPlausibility::hasForeignPunct(u16("خطٍ"), u"oxE"));
    EXPECT_FALSE(WordPlausibility::hasForeignPunct(u16("مدّة"), u"lv~]"));
    EXPECT_TRUE(WordPlausibility::hasForeignPunct(u16("أٍٍ"), u"BEE"));
}

TEST(SmallOperationsTest, Settled) {
    EXPECT_TRUE(WordPlausibility::isSettled(u"hello"));
    EXPECT_TRUE(WordPlausibility::isSettled(u"Blorp"));         // plausible is enough
    EXPECT_TRUE(WordPlausibility::isSettled(u"привет-world"));  // each part its own script
    EXPECT_TRUE(WordPlausibility::isSettled(u"footballplayer"));
    EXPECT_FALSE(WordPlausibility::isSettled(u"ghbdtn"));
    EXPECT_FALSE(WordPlausibility::isSettled(u"hello-ghbdtn"));
    EXPECT_FALSE(WordPlausibility::isSettled(u"приvet"));  // two scripts in one part
    EXPECT_FALSE(WordPlausibility::isSettled(u"--"));
    EXPECT_FALSE(WordPlausibility::isSettled(u""));
    EXPECT_FALSE(WordPlausibility::isSettled(u"123"));
}

TEST(SmallOperationsTest, Normalize) {
    EXPECT_EQ(WordPlausibility::normalize(u"«Hello-World!»"), u"hello-world");
    EXPECT_EQ(WordPlausibility::normalize(u"12abc34"), u"abc");
    EXPECT_EQ(WordPlausibility::normalize(u"ПРИВЕТ"), u"привет");
    EXPECT_EQ(WordPlausibility::normalize(u"…"), u"");
    EXPECT_EQ(WordPlausibility::normalize(u"Ի՞նչ։"), u"ինչ");
    // The word lists are written without tatweel and Arabic vowel marks.
    EXPECT_EQ(WordPlausibility::normalize(u16("ـلا")), u16("لا"));
    EXPECT_EQ(WordPlausibility::normalize(u16("مدّة،")), u16("مدة"));
}

}  // namespace
}  // namespace vantor
