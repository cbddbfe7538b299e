/*
 * Checks how RuStem removes Russian endings and uses the stems to compare words. One test pins the
 * suffix table, and two parameterized tests then run word tables through stem and sameLemma. Table
 * words are UTF-8 literals that pass through u16 first, and a found stem goes back to UTF-8 for
 * the comparison.
 */
#include "vantor/core/judgement/ru_stem.h"

#include <gtest/gtest.h>

#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::u16;

TEST(RuStemTest, SuffixTableHasItsStoredOrder) {
    auto s = RuStem::suffixes();
    // The size must be asserted before front, back and index 21 are read, since a shorter table
    // would make those reads undefined.
    ASSERT_EQ(s.size(), 86u);
    EXPECT_EQ(s.front(), u"ими");
    EXPECT_EQ(s[21], u"иями");
    EXPECT_EQ(s.back(), u"й");
}

struct StemCase {
    const char* word;
    const char* stem;  // nullptr: no stem
};

class RuStemStemTest : public testing::TestWithParam<StemCase> {};

TEST_P(RuStemStemTest, StripsTheLongestEndingThatLeavesAStem) {
    auto got = RuStem::stem(u16(GetParam().word));
    if (GetParam().stem == nullptr) {
        EXPECT_FALSE(got.has_value()) << GetParam().word;
    } else {
        // An assertion rather than an expectation, because the next step dereferences the
        // optional.
        ASSERT_TRUE(got.has_value()) << GetParam().word;
        EXPECT_EQ(runtime::utf16ToUtf8(*got), GetParam().stem);
    }
}

// A word without a usable ending is its own stem, while Latin letters or an empty word give no
// stem. In учиться, dropping ся from seven letters leaves the five of учить.
INSTANTIATE_TEST_SUITE_P(Words, RuStemStemTest,
                         testing::Values(StemCase{"работы", "работ"}, StemCase{"дом", "дом"},
                                         StemCase{"работами", "работ"},      // ами beats и
                                         StemCase{"учиться", "учить"},       // ться would leave 3: ся
                                         StemCase{"занимается", "занимае"},  // тся
                                         StemCase{"ёлками", "ёлкам"},        // ами would leave 3: и
                                         StemCase{"дома", "дома"},           // дом too short
                                         StemCase{"Работа", nullptr},        // capital letter
                                         StemCase{"workа", nullptr}, StemCase{"", nullptr}));

struct LemmaCase {
    const char* a;
    const char* b;
    bool same;
};

class RuStemLemmaTest : public testing::TestWithParam<LemmaCase> {};

TEST_P(RuStemLemmaTest, ComparesForms) {
    EXPECT_EQ(RuStem::sameLemma(u16(GetParam().a), u16(GetParam().b)), GetParam().same)
        << GetParam().a << " / " << GetParam().b;
    EXPECT_EQ(RuStem::sameLemma(u16(GetParam().b), u16(GetParam().a)), GetParam().same) << "symmetric";
}

// Equal words match even in Latin script, where stem gives nothing.
INSTANTIATE_TEST_SUITE_P(Pairs, RuStemLemmaTest,
                         testing::Values(LemmaCase{"работа", "работы", true}, LemmaCase{"дом", "дома", false},
                                         LemmaCase{"работа", "работа", true},
                                         LemmaCase{"работа", "работник", false},  // ник is no ending
                                         LemmaCase{"книга", "книгами", true},
                                         LemmaCase{"hello", "hello", true},
                                         LemmaCase{"hello", "hellos", false}));

}  // namespace
}  // namespace vantor
