#include "keyboard_layout_kit/keyboard_layout_converter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::u16;

LayoutRef builtin(const char* id) {
    LayoutRef layout = BuiltinLayouts::byId(id);
    EXPECT_TRUE(layout) << id;
    return layout;
}

std::vector<LayoutRef> builtins(std::initializer_list<const char*> ids) {
    std::vector<LayoutRef> out;
    for (const char* id : ids) out.push_back(builtin(id));
    return out;
}

std::string utf8(const std::u16string& text) {
    return runtime::utf16ToUtf8(text);
}

// A text, the conversion expected of it ("" = nothing) and its layouts.
struct ConversionCase {
    const char* text;
    const char* expected;
    const char* from;
    const char* to;
};

void expectConversion(const std::optional<KeyboardLayoutConversion>& result, const ConversionCase& c) {
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(result) << c.text;
        return;
    }
    ASSERT_TRUE(result) << c.text;
    EXPECT_EQ(utf8(result->text), c.expected) << c.text;
    EXPECT_EQ(result->from->id, c.from) << c.text;
    EXPECT_EQ(result->to->id, c.to) << c.text;
}

TEST(KeyboardLayoutConverter, ConvertTable) {
    const KeyboardLayoutConverter converter(BuiltinLayouts::all());
    const struct {
        const char* from;
        const char* to;
        const char* text;
        const char* expected;
    } cases[] = {
        {"en", "ru", "ghbdtn", "привет"},
        {"ru", "en", "руддщ", "hello"},
        {"en", "ru", "Ghbdtn", "Привет"},
        {"en", "ru", "a/b", "ф/и"},        // unshifted punctuation stays as typed
        {"en", "ru", "?", ","},            // a Shift symbol always maps
        {"en", "ru", ",", "б"},            // a letter key always maps
        {"en", "ru", "123 -=", "123 -="},  // digits stay
        {"en", "ru-mac", "@#$", "\"№%"},   // Shift digits differ between the Russian layouts
        {"en", "ru", "@#$", "\"№;"},
        {"en", "ru", "é", "é"},      // on neither layer of en
        {"en", "he-mac", "Q", "Q"},  // the Hebrew Shift key gives nothing: kept
        {"en", "el-mac", "w", "ς"},
        // The Greek accent key is dead: with the letter after it, the two keys give one letter.
        {"en", "el-mac", "ap;o", "από"},
        {"en", "el-mac", ";Otan", "Όταν"},
        {"en", "el-mac", "pro:i;on", "προϊόν"},  // Shift gives the dialytika
        {"en", "el-mac", ";x a;", ";χ α;"},      // nothing to accent: the key stays as typed
        {"el-mac", "en", "από Όταν", "ap;o ;Otan"},
        {"el-mac", "en", "προϊόν", "pro:i;on"},
        {"el-mac", "ru", "ά", "жф"},  // what the two keys give on a layout without dead keys
        {"en", "uk-mac", "]s", "їі"},
        // Between letters, the key of the target's apostrophe is that apostrophe; elsewhere the
        // punctuation stays.
        {"en", "be-mac", "czv]z", "сям'я"},
        {"en", "be-mac", "]z z]", "]я я]"},
        {"en", "be-mac", "z]1", "я]1"},
        {"ru", "en", "Ёё", "~`"},
        {"en", "ko-mac", "gksrmf", "한글"},  // composed into syllables
        {"ko-mac", "en", "한글", "gksrmf"},  // syllables broken into keys first
        {"ko-mac", "ru", "한 글", "плы кьа"},
        {"en", "ko-mac", "rhk", "과"},
        {"en", "ru", "", ""},
        {"en", "ru", "😀ghbdtn😀", "😀привет😀"},  // astral characters pass through
    };
    for (const auto& c : cases) {
        const std::u16string converted = converter.convert(u16(c.text), *builtin(c.from), *builtin(c.to));
        EXPECT_EQ(utf8(converted), c.expected) << c.from << " -> " << c.to << ": " << c.text;
    }
}

TEST(KeyboardLayoutConverter, ConvertSameLayoutAndForeignLayouts) {
    const KeyboardLayoutConverter converter(BuiltinLayouts::defaultSet());
    const LayoutRef en = builtin("en");
    EXPECT_EQ(converter.convert(u"ghbdtn?", *en, *en), u"ghbdtn?");

    // Layouts that are not part of the converter convert just as well.
    KeyboardLayout copy = *builtin("ru");
    copy.id = "ru-copy";
    EXPECT_EQ(converter.convert(u"привет", copy, *en), u"ghbdtn");
    EXPECT_EQ(converter.convert(u"ghbdtn", *en, copy), u"привет");
}

TEST(KeyboardLayoutConverter, ConvertWithShortOrEmptyTargetLayers) {
    const KeyboardLayoutConverter converter(BuiltinLayouts::defaultSet());
    KeyboardLayout shortTarget{
        "x", "ru", "short", Script::cyrillic, u"ё1234567890-=йцук", u"Ё!\"№;%:?*()_+ЙЦУК", {}};
    // q (13) maps, z (37) lies beyond the target's layers and is kept.
    EXPECT_EQ(converter.convert(u"qz", *builtin("en"), shortTarget), u"йz");
    KeyboardLayout noShift{"y", "ru", "no shift", Script::cyrillic, u"ё1234567890-=йцукенгшщзхъ", u"", {}};
    EXPECT_EQ(converter.convert(u"Qq", *builtin("en"), noShift), u"Qй");
    // A NUL typed in the text is not a key "that gives nothing".
    const std::u16string nul(1, u'\0');
    EXPECT_EQ(converter.convert(nul, *builtin("he-mac"), *builtin("en")), nul);
}

TEST(KeyboardLayoutConverter, Counts) {
    const KeyboardLayoutConverter converter(builtins({"en", "ru-mac", "ru"}));
    const struct {
        const char* text;
        std::vector<int> expected;
    } cases[] = {
        {"ghbdtn", {6, 0, 0}}, {"привет", {0, 6, 6}}, {"@", {1, 0, 0}},  // only en has @ on its Shift layer
        {"%", {1, 0, 0}},      // on both Russian Shift layers: distinctive for neither
        {"?", {1, 0, 1}},      // ru has it on Shift, ru-mac has not
        {".", {0, 1, 0}},      // Shift+8 on ru-mac only
        {";", {0, 0, 0}},      // unshifted on en, Shift on both Russian layouts
        {"123 -", {0, 0, 0}},  // digits and symbols on no Shift layer never count
        {"", {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(converter.layoutCounts(u16(c.text)), c.expected) << c.text;
}

TEST(KeyboardLayoutConverter, DistinctiveShiftSymbolsDependOnTheSet) {
    // With ru alone, % is distinctive for it; with ru-mac beside it, it is not.
    const KeyboardLayoutConverter alone(builtins({"en", "ru"}));
    const KeyboardLayoutConverter both(builtins({"en", "ru-mac", "ru"}));
    EXPECT_TRUE(alone.isDistinctiveShiftSymbol(1, U'%'));
    EXPECT_FALSE(both.isDistinctiveShiftSymbol(2, U'%'));
    EXPECT_TRUE(both.isDistinctiveShiftSymbol(0, U'@'));
    EXPECT_FALSE(both.isDistinctiveShiftSymbol(0, U'q'));  // not on the Shift layer
    EXPECT_FALSE(both.isDistinctiveShiftSymbol(7, U'@'));  // no such layout
}

TEST(KeyboardLayoutConverter, AutoConvertTable) {
    const KeyboardLayoutConverter converter(builtins({"en", "ru-mac", "ru"}));
    const ConversionCase cases[] = {
        {"ghbdtn", "привет", "en", "ru-mac"},  // the Cyrillic layouts tie at 0: list order
        {"руддщ", "hello", "ru-mac", "en"},    // the Cyrillic layouts tie at 5: ru-mac first
        {"@", "\"", "en", "ru-mac"},           // a lone @ is on en's Shift layer only
        {"hello мир", "руддщ vbh", "ru-mac", "en"},
        {"123", "", "", ""},  // no layout claims digits
        {"", "", "", ""},
        {"é", "", "", ""},
        {"!", "", "", ""},  // on every Shift layer: distinctive nowhere
    };
    for (const auto& c : cases) {
        expectConversion(converter.autoConvert(u16(c.text)), c);
    }
}

TEST(KeyboardLayoutConverter, AutoConvertAsksAcceptInOrderAndFallsBackToTheFirst) {
    const KeyboardLayoutConverter converter(builtins({"en", "ru-mac", "ru", "he-mac", "uk-mac"}));
    std::vector<std::string> asked;
    const auto first = converter.autoConvert(u"ghbdtn", [&](const KeyboardLayoutConversion& c) {
        asked.push_back(c.to->id);
        return false;
    });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->to->id, "ru-mac");
    EXPECT_EQ(utf8(first->text), "привет");
    EXPECT_EQ((std::vector<std::string>{"ru-mac", "ru", "he-mac", "uk-mac"}), asked);

    asked.clear();
    const auto chosen = converter.autoConvert(u"ghbdtn", [&](const KeyboardLayoutConversion& c) {
        asked.push_back(c.to->id);
        return c.to->id == "he-mac";
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->to->id, "he-mac");
    EXPECT_EQ(utf8(chosen->text), "עינגאמ");
    EXPECT_EQ((std::vector<std::string>{"ru-mac", "ru", "he-mac"}), asked);
}

TEST(KeyboardLayoutConverter, AutoConvertTriesTargetsByCountThenListOrder) {
    // & is a Shift symbol of en and of no other Latin layout: en counts 1, he-mac 0, so en is
    // tried before the earlier-listed he-mac.
    const KeyboardLayoutConverter converter(builtins({"ru", "he-mac", "en"}));
    std::vector<std::string> asked;
    const auto result = converter.autoConvert(u"привет&", [&](const KeyboardLayoutConversion& c) {
        asked.push_back(c.to->id);
        return false;
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->from->id, "ru");
    EXPECT_EQ(utf8(result->text), "ghbdtn&");
    EXPECT_EQ((std::vector<std::string>{"en", "he-mac"}), asked);
}

TEST(KeyboardLayoutConverter, AutoConvertNeedsTwoLayoutsAndAChange) {
    EXPECT_FALSE(KeyboardLayoutConverter(builtins({"en"})).autoConvert(u"ghbdtn"));
    EXPECT_FALSE(KeyboardLayoutConverter({}).autoConvert(u"ghbdtn"));
    // Only Cyrillic layouts: no target of another script.
    EXPECT_FALSE(KeyboardLayoutConverter(builtins({"ru", "ru-mac"})).autoConvert(u"привет"));
    // Every target leaves the text as it is: @ is Shift+2 on he-mac as well.
    EXPECT_FALSE(KeyboardLayoutConverter(builtins({"en", "he-mac"})).autoConvert(u"@"));
}

TEST(KeyboardLayoutConverter, InvertMixed) {
    const KeyboardLayoutConverter converter(builtins({"en", "ru-mac", "ru", "el-mac"}));
    const ConversionCase cases[] = {
        {"hello мир", "руддщ vbh", "ru-mac", "en"},  // the space stays with the first segment
        {"мир hello", "vbh руддщ", "en", "ru-mac"},
        {"(ghb ddtn)", "", "", ""},                      // no other script: not mixed
        {"\"ghbdtn\"ьщ", "ЭприветЭmo", "ru-mac", "en"},  // " is an en Shift symbol: mapped
        {"--ghbмир", "--приvbh", "ru-mac", "en"},        // leading non-letters open the first segment
        {"ghb,мир", "прибvbh", "ru-mac", "en"},          // "," is on en: stays with the Latin part
        {"мир,ghb", "vbh^при", "en", "ru-mac"},  // "," is Shift+6 on ru-mac: stays with the Cyrillic part
        {"мир№ghb", "vbh#при", "en", "ru-mac"},
        {"abc ωψ", "αβψ vc", "el-mac", "en"},  // any one non-Latin script mixes with Latin
        {"мир ωψ", "", "", ""},                // two non-Latin scripts: given up
        {"hello", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        expectConversion(converter.invertMixed(u16(c.text)), c);
    }
}

// A segment whose letters no key of its layout gives stays as it is and says nothing about the
// layout the keys were pressed on: the direction is the last segment that converts.
TEST(KeyboardLayoutConverter, InvertMixedTakesItsDirectionFromTheSegmentsThatConvert) {
    const KeyboardLayoutConverter converter(builtins({"en", "hy-mac"}));
    const ConversionCase cases[] = {
        {"bayց", "բայց", "en", "hy-mac"},  // ց is on no key of the Apple table
        {"ցowyց", "ցույց", "en", "hy-mac"},
        {"em։", "եմ։", "en", "hy-mac"},
        {"i՞nչ", "ի՞նչ", "en", "hy-mac"},
        {"barevբարև", "բարեվbarև", "hy-mac", "en"},  // both convert: the last one decides
        {"ցև", "", "", ""},
    };
    for (const auto& c : cases) expectConversion(converter.invertMixed(u16(c.text)), c);
}

}  // namespace
}  // namespace vantor
