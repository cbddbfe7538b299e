#include "vantor/core/typing/log_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

TEST(LogText, OfSummarisesCountAndClasses) {
    const struct {
        std::optional<std::u16string> text;
        std::string summary;
    } cases[] = {
        {std::nullopt, "null"},
        {u"", "<0>"},
        {u"Hi, 2", "<5 digit+latin+punct+space>"},
        {u"привет", "<6 cyrillic>"},
        {u"ghbdtn", "<6 latin>"},
        {u"a\u00A0b", "<3 latin+space>"},
        {u"\t\x7F", "<2 control>"},
        {u"\U0001F600", "<1 punct>"},  // a surrogate pair is one code point
        {u"é", "<1 punct>"},           // accented Latin is no letter
        {u"שלום 한 ω", "<8 greek+hangul+hebrew+space>"},
        {std::u16string(1, char16_t(0xD800)) + u"a", "<2 latin+punct>"},
    };
    for (const auto& c : cases) {
        std::optional<std::u16string_view> view;
        if (c.text) view = *c.text;
        EXPECT_EQ(LogText::of(view), c.summary);
    }
}

TEST(LogText, SizeKeyAndList) {
    EXPECT_EQ(LogText::size(u""), "<0>");
    EXPECT_EQ(LogText::size(u"a\U0001F600b"), "<3>");
    EXPECT_EQ(LogText::key(0x41, u"a"), "chars=1");
    EXPECT_EQ(LogText::key(0x41, u""), "chars=0");
    EXPECT_EQ(LogText::key(0x41, u"\U0001F600x"), "chars=2");
    EXPECT_EQ(LogText::list(0), "0");
    EXPECT_EQ(LogText::list(std::vector<std::u16string>{u"secret", u"words", u"here"}), "3");
}

TEST(LogText, NeverContainsTheTypedCharacters) {
    for (const std::u16string text : {u"password", u"Secret1", u"пароль", u"12345"}) {
        std::string summaries =
            LogText::of(std::u16string_view(text)) + LogText::size(text) + LogText::key(0, text);
        for (const char* fragment : {"pass", "Secret", "\xD0\xBF", "123"})
            EXPECT_EQ(summaries.find(fragment), std::string::npos) << summaries;
    }
}

}  // namespace
}  // namespace vantor
