#include "vantor/core/typing/last_word_buffer.h"

#include <gtest/gtest.h>

#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::u16;

TEST(LastWordBuffer, AddCharsContinuesOrResets) {
    const struct {
        std::u16string chars;
        bool goesOn;
        std::u16string after;  // the word after adding to "ab"
    } cases[] = {
        {u"", true, u"ab"},
        {u"c", true, u"abc"},
        {u"cd", true, u"abcd"},
        {u" ", false, u""},
        {u"\t", false, u""},
        {u"\n", false, u""},
        {u"\r", false, u""},
        {u"\x01", false, u""},
        {u"\x1F", false, u""},
        {u"x y", false, u""},        // a separator anywhere in the key's characters
        {u"\x7F", true, u"ab\x7F"},  // DEL and no-break space are not separators
        {u"\u00A0", true, u"ab\u00A0"},
        {u"\U0001F600", true, u"ab\U0001F600"},
        {std::u16string(1, char16_t(0xD800)), true, u"ab" + std::u16string(1, char16_t(0xD800))},
    };
    for (const auto& c : cases) {
        LastWordBuffer buffer;
        buffer.addChars(u"ab");
        buffer.setInterrupted(true);
        buffer.setResumed(true);
        EXPECT_EQ(buffer.addChars(c.chars), c.goesOn) << runtime::utf16ToUtf8(c.chars);
        EXPECT_EQ(buffer.value(), c.after) << runtime::utf16ToUtf8(c.chars);
        // A reset clears the flags; a continued word keeps them.
        EXPECT_EQ(buffer.interrupted(), c.goesOn);
        EXPECT_EQ(buffer.resumed(), c.goesOn);
        EXPECT_EQ(buffer.isEmpty(), c.after.empty());
    }
}

TEST(LastWordBuffer, BackspaceRemovesOneCodePoint) {
    const struct {
        std::u16string before;
        std::u16string after;
    } cases[] = {
        {u"abc", u"ab"},
        {u"a\U0001F600", u"a"},  // an emoji of two units goes as one
        {u"\U0001F600\U0001F600", u"\U0001F600"},
        {u"я", u""},
        {u"", u""},
        {u"a" + std::u16string(1, char16_t(0xDC00)), u"a"},  // a lone low surrogate is one step
        {u"a" + std::u16string(1, char16_t(0xD800)), u"a"},
    };
    for (const auto& c : cases) {
        LastWordBuffer buffer;
        buffer.addChars(c.before);
        buffer.setInterrupted(true);
        buffer.backspace();
        EXPECT_EQ(buffer.value(), c.after) << runtime::utf16ToUtf8(c.before);
        EXPECT_TRUE(buffer.interrupted());
    }
}

TEST(LastWordBuffer, PrependPutsTextInFrontAndKeepsTheInvariant) {
    LastWordBuffer buffer;
    buffer.addChars(u"вет");
    EXPECT_TRUE(buffer.prepend(u""));
    EXPECT_EQ(buffer.value(), u"вет");
    EXPECT_TRUE(buffer.prepend(u"при"));
    EXPECT_EQ(buffer.value(), u"привет");
    // A separator would break the word's invariant, so such a text is refused whole.
    EXPECT_FALSE(buffer.prepend(u"a b"));
    EXPECT_FALSE(buffer.prepend(u"\n"));
    EXPECT_EQ(buffer.value(), u"привет");
}

TEST(LastWordBuffer, ResetEmptiesTextAndFlags) {
    LastWordBuffer buffer;
    buffer.addChars(u"word");
    buffer.setInterrupted(true);
    buffer.setResumed(true);
    buffer.reset();
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_FALSE(buffer.interrupted());
    EXPECT_FALSE(buffer.resumed());
}

TEST(LastWordBuffer, LongInputsAndRepeatedBackspaces) {
    LastWordBuffer buffer;
    const std::u16string big(100 * 1024, u'x');
    EXPECT_TRUE(buffer.addChars(big));
    EXPECT_EQ(buffer.value().size(), big.size());
    for (int i = 0; i < 10; ++i) buffer.backspace();
    EXPECT_EQ(buffer.value().size(), big.size() - 10);
    std::u16string withSpace = big;
    withSpace[50000] = u' ';
    EXPECT_FALSE(buffer.addChars(withSpace));
    EXPECT_TRUE(buffer.isEmpty());
}

}  // namespace
}  // namespace vantor
