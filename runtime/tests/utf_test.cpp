/*
 * Checks conversion between UTF-8 and UTF-16 and stepping through UTF-16 by code point. Strict
 * decoding refuses ill-formed bytes, while the lossy form and the encoder put U+FFFD in their
 * place.
 */
#include "runtime/utf.h"

#include <gtest/gtest.h>

#include <vector>

namespace runtime {
namespace {

TEST(Utf, RoundTripsAllPlanes) {
    const std::string text = "a\xC3\xA9\xD0\xB6\xE2\x82\xAC\xF0\x9F\x98\x80";  // a é ж € 😀
    auto utf16 = utf8ToUtf16(text);
    ASSERT_TRUE(utf16);
    EXPECT_TRUE(isValidUtf8(text));
    // Four characters take one unit each and the emoji takes a surrogate pair: 6 units, 5 code
    // points.
    EXPECT_EQ(utf16->size(), 6u);
    EXPECT_EQ(codePointCount(*utf16), 5u);
    EXPECT_EQ(utf16ToUtf8(*utf16), text);
}

TEST(Utf, StrictDecodingRejectsIllFormedBytes) {
    for (std::string bad :
         {"\xFF", "\xC3", "\xE2\x82", "\xED\xA0\x80" /* encoded surrogate */, "\xC0\xAF" /* overlong */}) {
        EXPECT_FALSE(utf8ToUtf16(bad)) << "bytes of length " << bad.size();
        EXPECT_FALSE(isValidUtf8(bad)) << "bytes of length " << bad.size();
        EXPECT_EQ(utf8ToUtf16Lossy(bad).find(u'\uFFFD'), 0u);
    }
}

TEST(Utf, UnpairedSurrogatesAreSingleStepsAndEncodeAsReplacement) {
    // A high surrogate followed by 'b' and a low one at the end: neither has a partner, so each is
    // a step of its own.
    std::u16string text = {u'a', char16_t(0xD83D), u'b', char16_t(0xDE00)};
    std::vector<char32_t> seen;
    for (CodePoint cp : CodePoints(text)) seen.push_back(cp.value);
    EXPECT_EQ(seen, (std::vector<char32_t>{U'a', 0xD83D, U'b', 0xDE00}));
    EXPECT_EQ(utf16ToUtf8(text),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

TEST(Utf, CodePointBeforeTakesWholePair) {
    std::u16string text = u"x\U0001F600";
    CodePoint last = codePointBefore(text, text.size());
    EXPECT_EQ(last.value, U'\U0001F600');
    EXPECT_EQ(last.offset, 1u);
    EXPECT_EQ(last.length, 2u);
}

}  // namespace
}  // namespace runtime
