#include "vantor/core/typing/word_end.h"

#include <gtest/gtest.h>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::utf16ToUtf8;

TEST(WordEnd, ClassifyTheKeyThatEndsAWord) {
    const struct {
        std::u16string buffer;
        std::u16string chars;
        std::optional<std::int64_t> heldId;
        std::optional<WordEndKind> kind;
    } cases[] = {
        {u"", u" ", std::nullopt, std::nullopt},  // empty buffer: no end, whatever the key
        {u"", u"\t", 3, std::nullopt},
        {u"ghbdtn", u" ", std::nullopt, WordEndKind::space},
        {u"ghbdtn", u".", 7, WordEndKind::held},  // a held key ends the word whatever its characters
        {u"ghbdtn", u"", 1, WordEndKind::held},
        {u"ghbdtn", u"  ", std::nullopt, std::nullopt},  // two spaces at once
        {u"ghbdtn", u"\t", std::nullopt, std::nullopt},
        {u"ghbdtn", u"\u00A0", std::nullopt, std::nullopt},
        {u"ghbdtn", u"a", std::nullopt, std::nullopt},
        {u"ghbdtn", u"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto end = WordEnd::classify(c.buffer, c.chars, c.heldId);
        ASSERT_EQ(end.has_value(), c.kind.has_value())
            << utf16ToUtf8(c.buffer) << "|" << utf16ToUtf8(c.chars);
        if (!end) continue;
        EXPECT_EQ(end->kind(), *c.kind);
        EXPECT_EQ(end->typed(), c.buffer);
        EXPECT_EQ(end->heldId(), c.kind == WordEndKind::held ? c.heldId : std::nullopt);
    }
}

TEST(WordEnd, SplitAtFirstAndLastLetter) {
    const std::u16string lone(1, char16_t(0xDC00));
    const struct {
        std::u16string text;
        WordSplit split;
    } cases[] = {
        {u"«привет»!", {u"«", u"привет", u"»!"}},
        {u"123", {u"123", u"", u""}},
        {u"", {u"", u"", u""}},
        {u"(ghbdtn)", {u"(", u"ghbdtn", u")"}},
        {u"word", {u"", u"word", u""}},
        {u"a1b", {u"", u"a1b", u""}},  // non-letters inside the core stay in it
        {u"3d", {u"3", u"d", u""}},
        {u"x", {u"", u"x", u""}},
        {u"\U0001F600hi\U0001F600", {u"\U0001F600", u"hi", u"\U0001F600"}},
        {u"é.", {u"é.", u"", u""}},  // accented Latin is no letter
        {lone + u"ab" + lone, {lone, u"ab", lone}},
        {u"ж" + lone, {u"", u"ж", lone}},
    };
    for (const auto& c : cases) {
        const WordSplit split = WordEnd::split(c.text);
        EXPECT_EQ(split, c.split) << utf16ToUtf8(c.text);
        EXPECT_EQ(split.lead + split.core + split.tail, c.text);
    }
}

TEST(WordEnd, MadeFromATypedWordIsSplit) {
    const WordEnd end(WordEndKind::held, u"«мир»", 9);
    EXPECT_EQ(end.lead(), u"«");
    EXPECT_EQ(end.core(), u"мир");
    EXPECT_EQ(end.tail(), u"»");

    const WordEnd other = end.withTyped(u"(hello");
    EXPECT_EQ(other.kind(), WordEndKind::held);
    EXPECT_EQ(other.heldId(), 9);
    EXPECT_EQ(other.typed(), u"(hello");
    EXPECT_EQ(other.lead(), u"(");
    EXPECT_EQ(other.core(), u"hello");
    EXPECT_EQ(other.tail(), u"");
    EXPECT_EQ(other, WordEnd(WordEndKind::held, u"(hello", 9));
    EXPECT_NE(other, WordEnd(WordEndKind::space, u"(hello"));
}

TEST(WordEnd, CandidatesInOrderWithoutDuplicates) {
    using C = ConversionCandidate;
    const struct {
        std::u16string typed;
        std::vector<C> candidates;
    } cases[] = {
        {u"(ghbdtn)",
         {{u"", u"(ghbdtn)", u""},
          {u"", u"(ghbdtn", u")"},
          {u"(", u"ghbdtn)", u""},
          {u"(", u"ghbdtn", u")"}}},
        {u"ghbdtn", {{u"", u"ghbdtn", u""}}},
        {u"...", {}},
        {u"", {}},
        {u"ghbdtn,", {{u"", u"ghbdtn,", u""}, {u"", u"ghbdtn", u","}}},
        {u"\"ghbdtn", {{u"", u"\"ghbdtn", u""}, {u"\"", u"ghbdtn", u""}}},
        {u"1a2b3", {{u"", u"1a2b3", u""}, {u"", u"1a2b", u"3"}, {u"1", u"a2b3", u""}, {u"1", u"a2b", u"3"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordEnd(WordEndKind::space, c.typed).candidates(), c.candidates) << utf16ToUtf8(c.typed);
}

TEST(WordEnd, LetterTests) {
    const struct {
        std::u16string text;
        bool hasLetter;
        bool allLetters;
    } cases[] = {
        {u"", false, false},           {u"abc", true, true},
        {u"привет", true, true},       {u"a1", true, false},
        {u"123", false, false},        {u"é", false, false},
        {u"한국", true, true},         {u"a b", true, false},
        {u"\U0001F600", false, false}, {std::u16string(1, char16_t(0xD800)), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordEnd::hasLetter(c.text), c.hasLetter) << utf16ToUtf8(c.text);
        EXPECT_EQ(WordEnd::isAllLetters(c.text), c.allLetters) << utf16ToUtf8(c.text);
    }
}

// Small stand-ins for the two built-in layouts: the same rows, so the same key positions.
KeyboardLayout english() {
    return {"en",
            "en",
            "English (US)",
            Script::latin,
            u"`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./",
            u"~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?"};
}
KeyboardLayout russian() {
    return {"ru",
            "ru",
            "Russian",
            Script::cyrillic,
            u"ё1234567890-=йцукенгшщзхъ\\фывапролджэячсмитьбю.",
            u"Ё!\"№;%:?*()_+ЙЦУКЕНГШЩЗХЪ/ФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,"};
}

// The Armenian phonetic layout as xkeyboard-config has it: its full stop and question mark are of
// the Armenian block.
KeyboardLayout armenianPhonetic() {
    return {"am(phonetic)",
            "hy",
            "Armenian (phonetic)",
            Script::armenian,
            u"՝էթփձջւևռչճ֊ժքոերտըւիօպխծշասդֆգհյկլ;՛զղցվբնմ,./",
            u"՜ԷԹՓՁՋՒ֏ՌՉՃ―ԺՔՈԵՐՏԸՒԻՕՊԽԾՇԱՍԴՖԳՀՅԿԼ։\"ԶՂՑՎԲՆՄ«»՞"};
}

TEST(WordEnd, GlyphAtTheSameKey) {
    const KeyboardLayout en = english();
    const KeyboardLayout ru = russian();
    KeyboardLayout sparse = ru;  // a host layout with empty keys
    sparse.id = "win-0419";
    sparse.chars[45] = kNoChar;
    sparse.shiftChars[1] = kNoChar;
    KeyboardLayout shortRows = ru;
    shortRows.chars.resize(20);
    shortRows.shiftChars.resize(20);

    const struct {
        char32_t cp;
        const KeyboardLayout* from;
        const KeyboardLayout* to;
        std::optional<char16_t> glyph;
    } cases[] = {
        {U',', &ru, &en, u'?'},  // comma is on the Shift row of the Russian layout
        {U'.', &en, &ru, u'ю'},  // letters count too
        {U'ю', &ru, &en, u'.'},
        {U'?', &ru, &en, u'&'},
        {U'"', &ru, &en, u'@'},
        {U'1', &en, &ru, u'1'},
        {U'a', &en, &en, std::nullopt},  // same layout
        {U'№', &en, &ru, std::nullopt},  // on no key of the source
        {U'\U0001F600', &en, &ru, std::nullopt},
        {U'\0', &sparse, &en, std::nullopt},  // an empty key is no character
        {U'.', &en, &sparse, std::nullopt},   // target key empty on that row
        {U'!', &en, &sparse, std::nullopt},
        {U'/', &en, &shortRows, std::nullopt},  // target row too short
        {U'q', &en, &shortRows, u'й'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordEnd::glyphAt(c.cp, *c.from, *c.to), c.glyph)
            << std::hex << static_cast<std::uint32_t>(c.cp);
}

TEST(WordEnd, MapEdgeKeepsLettersOut) {
    const KeyboardLayout en = english();
    const KeyboardLayout ru = russian();
    const KeyboardLayout hy = armenianPhonetic();
    const struct {
        std::u16string edge;
        const KeyboardLayout* from;
        const KeyboardLayout* to;
        std::u16string mapped;
    } cases[] = {
        {u"", &en, &ru, u""},
        {u".", &en, &ru, u"."},  // ю would be a letter: the full stop stays
        {u",", &ru, &en, u"?"},
        {u"?!", &en, &ru, u",!"},
        {u"\"", &ru, &en, u"@"},
        {u"(", &en, &ru, u"("},
        {u"\U0001F600)", &en, &ru, u"\U0001F600)"},
        {u"«", &ru, &en, u"«"},  // on no key
        {u"?", &en, &en, u"?"},
        // Armenian punctuation is punctuation, though the script test counts its block as letters.
        {u":", &en, &hy, u"։"},
        {u"?", &en, &hy, u"՞"},
        {u"'", &en, &hy, u"՛"},
        {u";", &en, &hy, u";"},  // the same on both
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf16ToUtf8(WordEnd::mapEdge(c.edge, *c.from, *c.to)), utf16ToUtf8(c.mapped))
            << utf16ToUtf8(c.edge);
}

TEST(WordEnd, EdgesBetweenTheBuiltInEnglishAndRussianLayouts) {
    const LayoutRef en = BuiltinLayouts::byId("en");
    const LayoutRef ru = BuiltinLayouts::byId("ru");
    ASSERT_TRUE(en && ru);
    // The comma is on the Shift row of the Russian layout, under the English question mark.
    EXPECT_EQ(WordEnd::glyphAt(U',', *ru, *en), u'?');
    // The English full stop is the Russian letter ю, so an edge keeps its full stop.
    EXPECT_EQ(WordEnd::glyphAt(U'.', *en, *ru), u'ю');
    EXPECT_EQ(WordEnd::mapEdge(u".", *en, *ru), u".");
    EXPECT_EQ(WordEnd::mapEdge(u"?", *en, *ru), u",");
    EXPECT_EQ(WordEnd::mapEdge(u",", *ru, *en), u"?");
    EXPECT_EQ(WordEnd::mapEdge(u"\"", *ru, *en), u"@");
    EXPECT_FALSE(WordEnd::glyphAt(U'a', *en, *en));
}

TEST(WordEnd, ArbitraryInputNeverBreaks) {
    std::u16string big;
    for (int i = 0; i < 10 * 1024; ++i) big += u"(a)\xD800\x01.";
    const WordEnd end(WordEndKind::space, big);
    EXPECT_EQ(end.lead() + end.core() + end.tail(), big);
    EXPECT_EQ(end.lead(), u"(");
    EXPECT_EQ(end.candidates().size(), 4u);
    const KeyboardLayout en = english();
    const KeyboardLayout ru = russian();
    EXPECT_EQ(WordEnd::mapEdge(big, en, ru).size(), big.size());
}

}  // namespace
}  // namespace vantor
