// Arbitrary strings never crash, hang or lose characters that cannot be mapped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "keyboard_layout_kit/hangul.h"
#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

// Appends whole copies of unit until the text holds at least the given bytes, at two bytes per
// UTF-16 unit. The last copy is not cut: 100 * 1024 bytes is 51,200 units, and the seven units of
// "ghbdtn " reach 51,205 after 7,315 copies. An empty unit would loop forever.
std::u16string repeat(std::u16string_view unit, std::size_t bytes) {
    std::u16string out;
    while (out.size() * 2 < bytes) out += unit;
    return out;
}

// The control-character text passes its length of 7 because a bare literal would end at its
// leading NUL.
std::vector<std::u16string> awkwardTexts() {
    return {
        u"",
        std::u16string(1, 0xD800),                   // lone lead surrogate
        std::u16string(1, 0xDC00),                   // lone trail surrogate
        {u'g', 0xDC00, 0xD800, u'h', 0xD83D},        // reversed pair and a lead at the end
        std::u16string(u"\0\x01\x1b\t\r\n\x7f", 7),  // control characters, NUL included
        u"\uFFFF\uFFFE\uFEFF\u200d",
        u"ㅎㅏㄴ\xD800ㄱ",
        repeat(u"ghbdtn ", 100 * 1024),
        repeat(u"aб", 100 * 1024),  // a script switch at every letter
        repeat(u"ㄹㄱ", 100 * 1024),
        repeat(u"한글", 100 * 1024),
        repeat(std::u16string(1, 0xD800), 100 * 1024),
    };
}

TEST(BadInput, ConvertKeepsEveryUnmappedUnit) {
    const KeyboardLayoutConverter converter(BuiltinLayouts::all());
    const LayoutRef en = BuiltinLayouts::byId("en");
    const LayoutRef ru = BuiltinLayouts::byId("ru");
    for (const std::u16string& text : awkwardTexts()) {
        const std::u16string there = converter.convert(text, *en, *ru);
        // Key-by-key conversion between two non-Hangul layouts never changes the length.
        EXPECT_EQ(there.size(), text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (runtime::isSurrogate(text[i])) {
                // Fatal, so the long text of lone surrogates stops at its first mismatch instead
                // of logging up to 51,200 failures.
                ASSERT_EQ(there[i], text[i]) << i;
            }
        }
    }
}

TEST(BadInput, EveryOperationFinishesOnAwkwardText) {
    const KeyboardLayoutConverter all(BuiltinLayouts::all());
    const KeyboardLayoutConverter defaults = KeyboardLayoutConverter::defaultSet();
    const LayoutRef ko = BuiltinLayouts::byId("ko-mac");
    const LayoutRef th = BuiltinLayouts::byId("th-mac");
    for (const std::u16string& text : awkwardTexts()) {
        (void)all.autoConvert(text, [](const KeyboardLayoutConversion&) { return false; });
        (void)defaults.autoConvert(text);
        (void)defaults.invertMixed(text);
        (void)all.convert(text, *ko, *th);
        (void)all.convert(text, *th, *ko);
        // Equality with the input would be too strict, since loose jamo may come back joined: ㅎㅏㄴ
        // returns as 한. Only emptiness has to survive the round trip.
        EXPECT_EQ(Hangul::compose(Hangul::decompose(text)).empty(), text.empty());
    }
}

TEST(BadInput, MixedTextOfAnyLengthConvertsSegmentBySegment) {
    const KeyboardLayoutConverter converter = KeyboardLayoutConverter::defaultSet();
    // Each letter is its own segment, and neighbours convert in opposite directions: Latin a
    // shares a key with ф, and Cyrillic б shares one with the comma.
    const std::u16string text = repeat(u"aб", 100 * 1024);
    const auto result = converter.autoConvert(text);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, repeat(u"ф,", 100 * 1024));
}

}  // namespace
}  // namespace vantor
