#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/utf.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {
namespace {

using runtime::u16;
using Parts = std::vector<std::u16string>;

TEST(CamelNameTest, Parts) {
    struct Case {
        const char* word;
        std::optional<Parts> parts;
    };
    const Case cases[] = {
        {"camelCase", Parts{u"camel", u"case"}},
        {"XMLParser", Parts{u"xml", u"parser"}},  // an upper-case run keeps together
        {"getHTTPResponse", Parts{u"get", u"http", u"response"}},
        {"iPhone", Parts{u"i", u"phone"}},
        {"(helloWorld),", Parts{u"hello", u"world"}},  // the core between the edges
        {"ПриветМир", Parts{u"привет", u"мир"}},
        {"Abc", std::nullopt},    // under four letters
        {"hello", std::nullopt},  // one part
        {"HELLO", std::nullopt},
        {"Hello", std::nullopt},       // a capital at the start cuts nothing
        {"camel-Case", std::nullopt},  // a joiner inside the core
        {"camel2Case", std::nullopt},
        {"İstanbulCity", std::nullopt},  // lower-casing changes the length
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WordPlausibility::camelParts(u16(c.word)), c.parts) << c.word;
}

TEST(CamelNameTest, KnownWhenEveryPartIsAKnownWordOfTwoLettersOrMore) {
    EXPECT_TRUE(WordPlausibility::isKnownCamelName(u"helloWorld", Script::latin));
    EXPECT_TRUE(WordPlausibility::isKnownCamelName(u"HTMLFile", Script::latin, "en"));
    EXPECT_FALSE(WordPlausibility::isKnownCamelName(u"iPhone", Script::latin));  // i is too short
    EXPECT_FALSE(WordPlausibility::isKnownCamelName(u"helloXqzt", Script::latin));
    EXPECT_FALSE(WordPlausibility::isKnownCamelName(u"helloWorld", Script::cyrillic));
    EXPECT_FALSE(WordPlausibility::isKnownCamelName(u"hello", Script::latin));
}

TEST(DottedNameTest, Known) {
    const PersonalAllows allowsVantorapp = [](std::u16string_view w) { return w == u"vantorapp"; };
    struct Case {
        const char* word;
        bool withPersonal;
        bool expected;
    };
    const Case cases[] = {
        {"index.html", false, true},
        {"Index.HTML!", false, true},  // normalised first
        {"a.b", false, false},         // parts under two letters
        {"index.h", false, false},
        {"index.", false, false},  // one part once the edge dot is stripped
        {"index", false, false},
        {"xqzt.html", false, false},
        {"vantorapp.html", false, false},
        {"vantorapp.html", true, true},  // allowed by the personal lexicon
        {"vantorapp.xqzt", true, false},
        {"footballplayer.html", false, true},          // a compound part next to a known one
        {"footballplayer.snowmanball", false, false},  // compounds alone are not enough
        {"config.footballplayer.json", false, true},
    };
    for (const Case& c : cases) {
        const PersonalAllows personal = c.withPersonal ? allowsVantorapp : PersonalAllows{};
        EXPECT_EQ(WordPlausibility::isKnownDottedName(u16(c.word), Script::latin, "", personal), c.expected)
            << c.word;
    }
}

TEST(DottedNameTest, PunctuationMustBeADotOrTypedByTheUser) {
    // index.html typed on the Russian layout: the dot key gives ю.
    EXPECT_TRUE(WordPlausibility::isDottedName(u"index.html", "en", {}, Script::latin, u16("штвучюреьд")));
    EXPECT_FALSE(WordPlausibility::isDottedName(u"index,html", "en", {}, Script::latin, u16("штвучбреьд")));
    EXPECT_TRUE(WordPlausibility::isDottedName(u"index.html,", "en", {}, Script::latin, u16("штвучюреьд,")));
    EXPECT_FALSE(WordPlausibility::isDottedName(u"xqzt.html", "en", {}, Script::latin, u16("чйяеюреьд")));
}

TEST(DigitNameTest, Parts) {
    struct Case {
        const char* word;
        std::optional<DigitNameParts> parts;
    };
    const Case cases[] = {
        {"mp3player", DigitNameParts{{u"3"}, {u"mp", u"player"}}},
        {"MP3Player!", DigitNameParts{{u"3"}, {u"mp", u"player"}}},
        {"a1b22c", DigitNameParts{{u"1", u"22"}, {u"a", u"b", u"c"}}},
        {"abc1", std::nullopt},        // ends in a digit
        {"1abc", std::nullopt},        // not one letter run more than digit runs
        {"abc", std::nullopt},         // no digit
        {"mp3-player", std::nullopt},  // a joiner is neither digit nor letter
        {"mp3.player", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WordPlausibility::digitNameParts(u16(c.word)), c.parts) << c.word;
}

TEST(DigitNameTest, KnownAndConverted) {
    EXPECT_TRUE(WordPlausibility::isKnownDigitName(u"mp3player", Script::latin));
    EXPECT_FALSE(WordPlausibility::isKnownDigitName(u"a1player", Script::latin));  // a is too short
    EXPECT_FALSE(WordPlausibility::isKnownDigitName(u"xq3player", Script::latin));
    EXPECT_FALSE(WordPlausibility::isKnownDigitName(u"mp3player", Script::cyrillic));

    // mp3player typed on the Russian layout.
    const std::u16string source = u16("ьз3здфнук");
    EXPECT_TRUE(
        WordPlausibility::isDigitName(u"mp3player", "ru", Script::cyrillic, source, "en", Script::latin));
    EXPECT_FALSE(
        WordPlausibility::isDigitName(u"mp4player", "ru", Script::cyrillic, source, "en", Script::latin));
    // A source letter run that is a word of its own language keeps the name as typed.
    EXPECT_FALSE(WordPlausibility::isDigitName(u"mp3player", "ru", Script::cyrillic, u16("ьз3дом"), "en",
                                               Script::latin));
    EXPECT_FALSE(
        WordPlausibility::isDigitName(u"xq3player", "ru", Script::cyrillic, source, "en", Script::latin));
}

TEST(ImpossibleTrigramsTest, Positions) {
    using Positions = std::optional<std::vector<int>>;
    EXPECT_EQ(WordPlausibility::impossibleTrigramPositions(u"hello", Script::latin),
              Positions(std::vector<int>{}));
    EXPECT_EQ(WordPlausibility::impossibleTrigramPositions(u"Xqzv!", Script::latin),
              Positions(std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(WordPlausibility::impossibleTrigramPositions(u"worldd", Script::latin),
              Positions(std::vector<int>{4}));
    EXPECT_EQ(WordPlausibility::impossibleTrigramPositions(u"", Script::latin), std::nullopt);
    EXPECT_EQ(WordPlausibility::impossibleTrigramPositions(u"hello", Script::cyrillic), std::nullopt);
    EXPECT_EQ(WordPlausibility::impossibleTrigramPositions(u"hel-lo", Script::latin), std::nullopt);
    // The language with the fewest misses answers: kk knows this word, ru lacks its letters.
    EXPECT_EQ(WordPlausibility::impossibleTrigramPositions(u16("сәлем"), Script::cyrillic),
              Positions(std::vector<int>{}));
}

TEST(OneDefectTest, Table) {
    struct Case {
        const char* target;  // English
        const char* source;  // Russian
        bool expected;
    };
    const Case cases[] = {
        {"abdqxinal", "щщщщщщщщ", true},    // bad trigrams of the target in one place
        {"abandoned", "щщщщщщщщ", true},    // a flawless target
        {"xqdominxq", "щщщщщщщщ", false},   // bad trigrams at both ends
        {"abdqxinal", "щщщщщщ", false},     // a six-letter source is never enough
        {"abqxd", "щщщщщщщщ", false},       // a short target
        {"abdqxinal", "привет", false},     // the source is a word
        {"abdqxinal", "приветик", false},   // too few bad source trigrams
        {"abdqxinal", "щщщщ1щщщщ", false},  // a digit
        {"abdqxinal", "hello", false},      // no trigram positions for the source
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordPlausibility::isOneDefect(u16(c.target), "ru", Script::cyrillic, u16(c.source), "en",
                                                Script::latin),
                  c.expected)
            << c.target << " / " << c.source;
}

}  // namespace
}  // namespace vantor
