// The character helpers run on ICU (Linux) and on the system's services (Windows): the same
// cases must hold on both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/char_props.h"
#include "runtime/graphemes.h"

namespace runtime {
namespace {

TEST(CharProps, LettersOfEveryScriptButNotMarksDigitsOrPunctuation) {
    for (char32_t letter :
         {U'a', U'Z', U'я', U'Ё', U'ש', U'ب', U'پ', U'ა', U'Ա', U'ք', U'Ω', U'ก', U'한', U'ㅎ', U'ß'})
        EXPECT_TRUE(isUnicodeLetter(letter)) << std::hex << static_cast<unsigned>(letter);
    for (char32_t other : {U'5', U'-', U'.', U' ', U'\u0301', U'\u0E34', U'\u0E48', U'\u064E', U'\u05B8',
                           U'€', U'\U0001F600', U'\u0E3F'})
        EXPECT_FALSE(isUnicodeLetter(other)) << std::hex << static_cast<unsigned>(other);
}

TEST(CharProps, WhiteSpace) {
    for (char32_t space : {U' ', U'\t', U'\n', U'\r', U'\u00A0', U'\u2009', U'\u202F', U'\u3000', U'\u2028'})
        EXPECT_TRUE(isUnicodeWhiteSpace(space)) << std::hex << static_cast<unsigned>(space);
    for (char32_t other : {U'a', U'_', U'\u200B', U'\u200D', U'\uFEFF'})
        EXPECT_FALSE(isUnicodeWhiteSpace(other)) << std::hex << static_cast<unsigned>(other);
}

TEST(Graphemes, ClustersTheEditorsEraseAsOne) {
    struct Case {
        std::u16string text;
        std::vector<std::size_t> ends;
    };
    const Case cases[] = {
        {u"", {}},
        {u"abc", {1, 2, 3}},
        {u"e\u0301x", {2, 3}},                                  // accent on e
        {u"\u0E17\u0E35\u0E48\u0E01", {3, 4}},                  // Thai vowel and tone mark over a consonant
        {u"\u0E19\u0E33", {2}},                                 // Thai sara am joins
        {u"\u0628\u064E\u062A", {2, 3}},                        // Arabic vowel sign
        {u"\r\nx", {2, 3}},                                     // CR LF
        {u"\U0001F44D\U0001F3FD!", {4, 5}},                     // emoji with skin tone
        {u"\U0001F468\u200D\U0001F469\u200D\U0001F467", {8}},   // family: a ZWJ sequence
        {u"\u2764\uFE0F", {2}},                                 // emoji presentation selector
        {u"\U0001F1F7\U0001F1FA\U0001F1FA\U0001F1E6", {4, 8}},  // two flags
        {u"\u1112\u1161\u11AB\uD55C", {3, 4}},                  // Hangul in jamo, then a syllable
        {u"\uD55C\u11AB", {2}},                                 // syllable with a trailing consonant
        {u"a\u200Db", {2, 3}},                                  // ZWJ only joins emoji to what follows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(graphemeEnds(c.text), c.ends) << c.text.size();
    }
}

TEST(Graphemes, StartBeforeAnOffset) {
    const std::u16string text = u"ab\u0E17\u0E35\u0E48";
    EXPECT_EQ(graphemeStartBefore(text, text.size()), 2u);
    EXPECT_EQ(graphemeStartBefore(text, 2), 1u);
    EXPECT_EQ(graphemeStartBefore(text, 1), 0u);
    EXPECT_EQ(graphemeStartBefore(text, 0), 0u);
}

}  // namespace
}  // namespace runtime
