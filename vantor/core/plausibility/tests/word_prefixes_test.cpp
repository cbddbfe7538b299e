#include <gtest/gtest.h>

#include "runtime/utf.h"
#include "vantor/core/plausibility/word_plausibility.h"

namespace vantor {
namespace {

using runtime::u16;

struct PrefixCase {
    const char* text;
    Script script;
    bool expected;
};

void PrintTo(const PrefixCase& c, std::ostream* os) {
    *os << c.text;
}

class PossiblePrefixTest : public ::testing::TestWithParam<PrefixCase> {};
TEST_P(PossiblePrefixTest, Answers) {
    EXPECT_EQ(WordPlausibility::isPossiblePrefix(u16(GetParam().text), GetParam().script),
              GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Table, PossiblePrefixTest,
    ::testing::Values(PrefixCase{"", Script::latin, true}, PrefixCase{"ab1", Script::latin, true},
                      PrefixCase{"...", Script::latin, true}, PrefixCase{"h", Script::latin, true},
                      PrefixCase{"hel", Script::latin, true}, PrefixCase{"helloworl", Script::latin, true},
                      PrefixCase{"env", Script::latin, true},  // nv$ is not asked yet
                      PrefixCase{"xq", Script::latin, false}, PrefixCase{"ghbd", Script::latin, false},
                      PrefixCase{"well-kno", Script::latin, true},
                      PrefixCase{"env-kno", Script::latin, false},  // earlier parts closed
                      PrefixCase{"прив", Script::cyrillic, true},
                      PrefixCase{"hel", Script::cyrillic, false}));

TEST(PrefixTrigramsTest, CountsAndPlausibility) {
    struct Case {
        const char* text;
        int impossible;
        bool plausible;
    };
    const Case cases[] = {
        {"hel", 0, true},     {"Hel", 0, true},  // lower-cased
        {"xqz", 2, false},                       // ^xq and xqz
        {"ghbd", 1, false},                      // hbd; bd$ is not asked of a prefix
        {"he llo", 0, false},                    // a space: no language applies
        {"hel.", 0, false},                      // nothing is stripped
        {"", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordPlausibility::impossiblePrefixTrigrams(u16(c.text), Script::latin), c.impossible)
            << c.text;
        EXPECT_EQ(WordPlausibility::isPlausiblePrefix(u16(c.text), Script::latin), c.plausible) << c.text;
    }
    // The language with the fewest misses counts.
    EXPECT_EQ(WordPlausibility::impossiblePrefixTrigrams(u16("сәл"), Script::cyrillic), 0);
}

TEST(KnownWordPrefixTest, Table) {
    const PrefixCase cases[] = {
        {"hel", Script::latin, true},       {"HEL", Script::latin, true},     {"hello", Script::latin, true},
        {"well-kn", Script::latin, true},  // earlier parts are whole words
        {"wellx-kn", Script::latin, false}, {"xqz", Script::latin, false},    {"he1", Script::latin, false},
        {"", Script::latin, false},         {"прив", Script::cyrillic, true}, {"прив", Script::latin, false},
    };
    for (const PrefixCase& c : cases)
        EXPECT_EQ(WordPlausibility::isKnownWordPrefix(u16(c.text), c.script), c.expected) << c.text;
}

TEST(LoneWordPrefixTest, Table) {
    const PrefixCase cases[] = {
        {"xqz", Script::latin, true},      // begins no known word at all
        {"aaro", Script::latin, true},     // begins only aaron
        {"hel", Script::latin, false},     // begins many
        {"well-k", Script::latin, false},  // joiner
        {"a1", Script::latin, false},     {"", Script::latin, false}, {"при", Script::cyrillic, false},
    };
    for (const PrefixCase& c : cases)
        EXPECT_EQ(WordPlausibility::isLoneWordPrefix(u16(c.text), c.script), c.expected) << c.text;
    EXPECT_FALSE(WordPlausibility::isLoneWordPrefix(u"xqz", Script::latin, "xx"));  // no language examined
}

// Hardly any Russian word begins with ь, ъ or ы; many begin with the other letters, even й and щ.
TEST(RareInitialTest, Table) {
    const struct {
        char16_t letter;
        bool expected;
    } cases[] = {{u'ь', true}, {u'Ъ', true}, {u'ы', true}, {u'а', false}, {u'й', false}, {u'щ', false}};
    for (const auto& c : cases)
        EXPECT_EQ(WordPlausibility::isRareInitial(c.letter, Script::cyrillic, "ru"), c.expected)
            << runtime::utf16ToUtf8(std::u16string(1, c.letter));
    EXPECT_FALSE(WordPlausibility::isRareInitial(u'-', Script::cyrillic, "ru"));  // no letter
    EXPECT_FALSE(WordPlausibility::isRareInitial(u'ь', Script::cyrillic, "xx"));  // no language examined
}

TEST(KnownCompoundPrefixTest, Table) {
    const PrefixCase cases[] = {
        {"footbal", Script::latin, true},                                         // foot + the start of ball
        {"footballpla", Script::latin, true}, {"foot", Script::latin, true},      // foo + the start of t...
        {"hel", Script::latin, false},                                            // three letters or fewer
        {"xqztxqzt", Script::latin, false},   {"foot-ba", Script::latin, false},  // a non-letter
        {"foot1ba", Script::latin, false},    {"домко", Script::cyrillic, true},
    };
    for (const PrefixCase& c : cases)
        EXPECT_EQ(WordPlausibility::isKnownCompoundPrefix(u16(c.text), c.script), c.expected) << c.text;
}

}  // namespace
}  // namespace vantor
