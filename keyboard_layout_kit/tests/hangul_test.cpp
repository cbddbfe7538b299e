#include "keyboard_layout_kit/hangul.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::u16;

std::string utf8(const std::u16string& text) {
    return runtime::utf16ToUtf8(text);
}

TEST(Hangul, Decompose) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"한", "ㅎㅏㄴ"}, {"괜", "ㄱㅗㅐㄴ"}, {"닭", "ㄷㅏㄹㄱ"}, {"가", "ㄱㅏ"},
        {"힣", "ㅎㅣㅎ"}, {"의", "ㅇㅡㅣ"},   {"값", "ㄱㅏㅂㅅ"}, {"한 글!", "ㅎㅏㄴ ㄱㅡㄹ!"},
        {"ㄱa1", "ㄱa1"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8(Hangul::decompose(u16(c.text))), c.expected) << c.text;
}

TEST(Hangul, Compose) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"ㅎㅏㄴㄱㅡㄹ", "한글"},  // ㄴㄱ is no compound final: ㄱ starts the next syllable
        {"ㄷㅏㄹㄱㅏ", "달가"},    // a vowel takes the compound's second key as its initial
        {"ㄷㅏㄹㄱ", "닭"},
        {"ㄱㅗㅏ", "과"},
        {"ㅏ", "ㅏ"},
        {"ㅃ", "ㅃ"},
        {"ㄱㅏㅃㅏ", "가빠"},  // ㅃ never ends a syllable
        {"ㅇㅡㅣ", "의"},
        {"ㄱㅏㅇㅏ", "가아"},  // a simple final moves whole
        {"ㄱㅏㅂㅅㅅ", "값ㅅ"},
        {"ㅎㅏㄴ1ㄱㅡㄹ", "한1글"},  // non-jamo end the syllable
        {"ㄱㄴ", "ㄱㄴ"},
        {"ㅏㄱ", "ㅏㄱ"},  // a lone vowel is finished before the consonant, never reordered
        {"ㅏㄱㅏ", "ㅏ가"},
        {"ㅗㅏ", "ㅘ"},
        {"ㅏㅏ", "ㅏㅏ"},
        {"ㄳㅏ", "ㄳㅏ"},  // a compound final is no initial
        {"ㄱㅏㄳ", "갃"},
        {"abc", "abc"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8(Hangul::compose(u16(c.text))), c.expected) << c.text;
}

TEST(Hangul, EverySyllableRoundTrips) {
    // Each syllable alone and after its predecessor, so finals meet every following initial.
    std::u16string failures;
    for (char16_t s = 0xAC00; s <= 0xD7A3; ++s) {
        const std::u16string alone(1, s);
        const std::u16string pair = {static_cast<char16_t>(s == 0xAC00 ? 0xD7A3 : s - 1), s};
        if (Hangul::compose(Hangul::decompose(alone)) != alone ||
            Hangul::compose(Hangul::decompose(pair)) != pair)
            failures.push_back(s);
    }
    EXPECT_TRUE(failures.empty()) << utf8(failures);
}

TEST(Hangul, UnpairedSurrogatesPassThrough) {
    const std::u16string text = {u'ㄱ', 0xD800, u'ㅏ', 0xDC00};
    EXPECT_EQ(Hangul::compose(text), text);
    EXPECT_EQ(Hangul::decompose(text), text);
}

}  // namespace
}  // namespace vantor
