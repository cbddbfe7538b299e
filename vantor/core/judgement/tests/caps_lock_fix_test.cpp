#include "vantor/core/judgement/caps_lock_fix.h"

#include <gtest/gtest.h>

#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::u16;

struct InvertedCase {
    const char* word;
    bool inverted;
};

class CapsLockInvertedTest : public testing::TestWithParam<InvertedCase> {};

TEST_P(CapsLockInvertedTest, RecognisesThePattern) {
    EXPECT_EQ(CapsLockFix::inverted(u16(GetParam().word)), GetParam().inverted) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(Words, CapsLockInvertedTest,
                         testing::Values(InvertedCase{"hELLO", true}, InvertedCase{"рУССКИЙ", true},
                                         InvertedCase{"hEL", true},      // three cased letters suffice
                                         InvertedCase{"hE", false},      // two do not
                                         InvertedCase{"HELLO", false},   // first letter upper
                                         InvertedCase{"hello", false},   // nothing upper
                                         InvertedCase{"hELlo", false},   // a lower letter later
                                         InvertedCase{"h-ELLO", true},   // non-letters skipped
                                         InvertedCase{"h1E2L", true},    // digits skipped
                                         InvertedCase{"hELשLO", false},  // a Hebrew letter
                                         InvertedCase{"éCOLE", true},    // accented Latin is cased
                                         InvertedCase{"αΒΓΔ", true},     // Greek
                                         InvertedCase{"", false}, InvertedCase{"...", false}));

struct SwapCase {
    const char* text;
    const char* swapped;
};

class CapsLockSwapTest : public testing::TestWithParam<SwapCase> {};

TEST_P(CapsLockSwapTest, FlipsEveryCasedLetter) {
    EXPECT_EQ(runtime::utf16ToUtf8(CapsLockFix::swapCase(u16(GetParam().text))), GetParam().swapped);
}

INSTANTIATE_TEST_SUITE_P(Texts, CapsLockSwapTest,
                         testing::Values(SwapCase{"hELLO", "Hello"}, SwapCase{"рУССКИЙ", "Русский"},
                                         SwapCase{"a1B!", "A1b!"}, SwapCase{"straße", "STRASSE"},
                                         SwapCase{"שלום aB", "שלום Ab"}, SwapCase{"", ""},
                                         SwapCase{"ёЁ", "Ёё"}));

TEST(CapsLockFixTest, UnpairedSurrogateIsCopied) {
    std::u16string text = u"a";
    text.push_back(char16_t(0xD800));
    text += u"B";
    std::u16string expected = u"A";
    expected.push_back(char16_t(0xD800));
    expected += u"b";
    EXPECT_EQ(CapsLockFix::swapCase(text), expected);
    EXPECT_FALSE(CapsLockFix::inverted(text));  // two cased letters only
}

}  // namespace
}  // namespace vantor
