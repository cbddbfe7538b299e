// Breaking the HUD's text into lines with a font of ten pixels per character.

#include "host/common/hud_text_wrap.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

int tenPerCodePoint(std::string_view text) {
    int count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count * 10;
}

TEST(HudTextWrap, BreaksBetweenWordsAtLineFeedsAndInsideOverlongWords) {
    struct Case {
        const char* name;
        const char* text;
        int maxWidth;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fits on one line", "ghbdtn → привет", 200, {"ghbdtn → привет"}},
        {"exactly the width", "abcde fghij", 110, {"abcde fghij"}},
        {"one pixel short breaks at the space", "abcde fghij", 109, {"abcde", "fghij"}},
        {"several lines", "one two three four five six", 100, {"one two", "three four", "five six"}},
        {"spaces collapse and do not start a line", "  one   two  ", 30, {"one", "two"}},
        {"a word wider than the box is cut by code points", "привет", 40, {"прив", "ет"}},
        {"a cut word continues the line", "abcdefgh ij", 50, {"abcde", "fgh", "ij"}},
        {"a box narrower than one character keeps one per line", "ab", 5, {"a", "b"}},
        {"line feeds end lines", "first\nsecond", 400, {"first", "second"}},
        {"an empty paragraph stays", "a\n\nb", 400, {"a", "", "b"}},
        {"an emoji is never split", "😀😀", 10, {"😀", "😀"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapHudText(c.text, c.maxWidth, tenPerCodePoint), c.lines) << c.name;
}

}  // namespace
}  // namespace vantor
