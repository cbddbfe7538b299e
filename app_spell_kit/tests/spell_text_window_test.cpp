/*
 * Pins down the two range calculations of SpellTextWindow: changedWindow, which places one edit in
 * both the old and the new text, and chunks, which splits a range into pieces. The first test
 * checks rules over varied edits; the other two check exact offsets, counted in UTF-16 units.
 */
#include "app_spell_kit/spell_text_window.h"

#include <gtest/gtest.h>

#include <string>

namespace vantor {
namespace {

TEST(SpellTextWindow, ChangedWindowCoversTheChangeAndStartsAfterWhitespace) {
    const std::u16string words =
        u"alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron ";
    // In the last case the common prefix and the common suffix could each claim all four old
    // letters. They must not overlap, or start would pass oldEnd.
    const struct {
        std::u16string oldText, newText;
    } cases[] = {
        {u"abc", u"abc"},
        {u"one two three", u"one too three"},
        {words + words, words + u"X" + words},
        {words + words, words + words.substr(7)},
        {u"abc def", u"abc def ghi"},
        {u"abc", u""},
        {u"", u"abc"},
        {u"aaaa", u"aaaaaaaa"},
    };
    for (const auto& c : cases) {
        auto w = SpellTextWindow::changedWindow(c.oldText, c.newText);
        // These two come first because the lines below index and cut with the offsets. A failure
        // here ends the whole test, later cases included.
        ASSERT_LE(w.start, w.newEnd);
        ASSERT_LE(w.start, w.oldEnd);
        EXPECT_TRUE(w.start == 0 || SpellTextWindow::isSpellWhitespace(c.newText[w.start - 1]));
        // The text after the window is the same in both, so its length must match too: for "abc"
        // changed to empty, newEnd is 0 and oldEnd is 3.
        EXPECT_EQ(c.newText.size() - w.newEnd, c.oldText.size() - w.oldEnd);
        EXPECT_EQ(c.oldText.substr(w.oldEnd), c.newText.substr(w.newEnd));
        EXPECT_EQ(c.oldText.substr(0, w.start), c.newText.substr(0, w.start));
    }
}

TEST(SpellTextWindow, ChangedWindowExactBounds) {
    // 100 units of "aaaa " words, one changed word, then 100 more.
    std::u16string head, tail;
    while (head.size() < 100) head += u"aaaa ";  // words end at multiples of 5
    tail = head;
    const std::u16string oldText = head + u"bbbb " + tail;
    const std::u16string newText = head + u"cccc " + tail;
    auto w = SpellTextWindow::changedWindow(oldText, newText);
    // prefix 100 -> 52 -> back to 50 (after the space at 49); suffix 101 -> 53 -> 51 (the
    // first space at new length - k).
    EXPECT_EQ(w.start, 50u);
    EXPECT_EQ(w.newEnd, newText.size() - 51);
    EXPECT_EQ(w.oldEnd, oldText.size() - 51);
    EXPECT_TRUE(SpellTextWindow::isSpellWhitespace(newText[w.newEnd]));
}

TEST(SpellTextWindow, ChunksAreCutAtWhitespaceAfter1500Units) {
    const std::u16string solid(4000, u'x');
    EXPECT_EQ(SpellTextWindow::chunks(solid, 0, solid.size()), (std::vector<TextChunk>{{0, 4000}}));

    std::u16string words;
    while (words.size() < 4000) words += u"word ";  // a space every 5 units
    auto chunks = SpellTextWindow::chunks(words, 0, words.size());
    ASSERT_EQ(chunks.size(), 3u);
    // Spaces sit at 4, 9 and so on to 1499 and 1504. The cut leaves the space to the next chunk,
    // which counts 1500 units from 1504 and finds a space right at 3004; the last 996 units stay
    // together.
    EXPECT_EQ(chunks[0], (TextChunk{0, 1504}));  // the first space at or after 1500
    EXPECT_EQ(chunks[1], (TextChunk{1504, 3004}));
    EXPECT_EQ(chunks[2], (TextChunk{3004, 4000}));

    // At most 1500 left: one chunk; whitespace-only chunks are skipped.
    EXPECT_EQ(SpellTextWindow::chunks(u"ab cd", 1, 4), (std::vector<TextChunk>{{1, 4}}));
    std::u16string spaced = std::u16string(1600, u' ') + u"tail";
    // Unit 1500 is itself a space, so the first cut falls there; that blank chunk is dropped and
    // 104 units remain.
    EXPECT_EQ(SpellTextWindow::chunks(spaced, 0, spaced.size()), (std::vector<TextChunk>{{1500, 1604}}));
    // The no-break space counts as whitespace too.
    EXPECT_TRUE(SpellTextWindow::chunks(u"   \u00A0\t", 0, 5).empty());
}

}  // namespace
}  // namespace vantor
