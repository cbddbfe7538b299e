/*
 * Compares the words cut from sample texts with expected lists, then pins down the unit in which
 * positions are counted.
 */
#include "tessel/word_segments.h"

#include <gtest/gtest.h>

#include "runtime/utf.h"

namespace vantor {
namespace {

// Cuts each segment back out of the text, so a wrong start or length shows up as a wrong word.
std::vector<std::string> words(std::u16string_view text) {
    std::vector<std::string> out;
    for (WordSegment w : wordSegments(text))
        out.push_back(runtime::utf16ToUtf8(text.substr(w.start, w.length)));
    return out;
}

TEST(WordSegments, KeepsWordsWithLettersOnly) {
    const struct {
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {
        {"hello мир", {"hello", "мир"}},
        {"  don't, stop!", {"don't", "stop"}},
        {"42 1.5 -- ...", {}},
        {"", {}},
        {"abc123 x", {"x"}},  // letters mixed with digits count as a number
        {"well-known", {"well", "known"}},
        {"привет\tмир\nда", {"привет", "мир", "да"}},
    };
    for (const auto& c : cases) EXPECT_EQ(words(runtime::u16(c.text)), c.expected) << c.text;
}

TEST(WordSegments, OffsetsAreUtf16Units) {
    // The emoji fills units 0 and 1 and the space is unit 2, so "ok" starts at 3; counting code
    // points would give 2.
    const std::u16string text = u"\U0001F600 ok";  // the emoji takes two units
    auto segments = wordSegments(text);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0], (WordSegment{3, 2}));
}

}  // namespace
}  // namespace vantor
