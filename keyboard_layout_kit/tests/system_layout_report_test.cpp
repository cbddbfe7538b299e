/*
 * Feeds keyboard layouts to SystemLayoutReport in both forms it takes: typed entries through
 * toLayouts, and the loosely typed host answer through fromAnswer. The tests fix which entries are
 * dropped, which id, name, language and script the others get, and that the results keep the order
 * of the input. Some results then go on to KeyboardLayoutConverter, to show that reported layouts
 * work there like the built-in ones. The last test fixes the text of the trace line.
 */
#include "keyboard_layout_kit/system_layout_report.h"

#include <gtest/gtest.h>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "keyboard_layout_kit/keyboard_layout_converter.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

// Borrows the tables of a built-in layout and puts them under a Windows language id, without dead
// keys, so a test gets full tables without spelling them out.
SystemLayoutEntry like(std::int64_t langId, const char* builtinId) {
    const LayoutRef layout = BuiltinLayouts::byId(builtinId);
    return {langId, layout->chars, layout->shiftChars, {}};
}

TEST(SystemLayoutReport, EntriesBecomeLayouts) {
    const struct {
        std::int64_t langId;
        const char* id;
        const char* name;
        const char* lang;
        Script script;
    } cases[] = {
        {0x0409, "win-0409", "Windows layout 0x409", "en", Script::latin},
        {0x0809, "win-0809", "Windows layout 0x809", "en", Script::latin},  // English (UK)
        {0x0419, "win-0419", "Windows layout 0x419", "ru", Script::cyrillic},
        {0x0422, "win-0422", "Windows layout 0x422", "uk", Script::cyrillic},
        {0x0423, "win-0423", "Windows layout 0x423", "be", Script::cyrillic},
        {0x043F, "win-043f", "Windows layout 0x43f", "kk", Script::cyrillic},
        {0x040D, "win-040d", "Windows layout 0x40d", "he", Script::hebrew},
        {0x0408, "win-0408", "Windows layout 0x408", "el", Script::greek},
        {0x041E, "win-041e", "Windows layout 0x41e", "th", Script::thai},
        {0x042B, "win-042b", "Windows layout 0x42b", "hy", Script::armenian},
        {0x0437, "win-0437", "Windows layout 0x437", "ka", Script::georgian},
        {0x0401, "win-0401", "Windows layout 0x401", "ar", Script::arabic},
        {0x0429, "win-0429", "Windows layout 0x429", "fa", Script::arabic},
        {0x0019, "win-0019", "Windows layout 0x19", "ru", Script::cyrillic},  // padded to four digits
        {0x1C09, "win-1c09", "Windows layout 0x1c09", "en", Script::latin},
    };
    // The tables are the same for each case, so the script and language can only come from the
    // language id: 0x0419 gives Cyrillic although its characters are "abc". The id pads the hex
    // number to four digits and the name does not, so 0x19 becomes "win-0019" but "Windows layout
    // 0x19".
    for (const auto& c : cases) {
        const auto layouts = SystemLayoutReport::toLayouts({{c.langId, u"abc", u"ABC", {}}});
        ASSERT_EQ(layouts.size(), 1u) << c.id;
        EXPECT_EQ(layouts[0]->id, c.id);
        EXPECT_EQ(layouts[0]->name, c.name);
        EXPECT_EQ(layouts[0]->lang, c.lang);
        EXPECT_EQ(layouts[0]->script, c.script) << c.id;
        EXPECT_EQ(layouts[0]->chars, u"abc");
        EXPECT_EQ(layouts[0]->shiftChars, u"ABC");
    }
}

TEST(SystemLayoutReport, DroppedEntriesAndKorean) {
    const auto layouts = SystemLayoutReport::toLayouts({
        {0x0407, u"abc", u"ABC", {}},  // German: no script here
        {0x040C, u"abc", u"ABC", {}},  // French
        {0x0409, u"abc", u"AB", {}},   // unequal tables
        {0x0419, u"", u"", {}},        // empty tables
        {0x0412, u"", u"", {}},        // Korean: the built-in table even with empty strings
        {0x0419, u"й", u"Й", {}},
    });
    // Six entries go in and two come out, in input order: the Korean one, then the last Russian
    // one. The earlier 0x0419 entry fell to its empty tables, not to its language id.
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0], BuiltinLayouts::byId("ko-mac"));
    EXPECT_EQ(layouts[1]->id, "win-0419");
    EXPECT_TRUE(SystemLayoutReport::toLayouts({}).empty());
}

TEST(SystemLayoutReport, ReportedLayoutsConvertLikeTheCatalogue) {
    const auto layouts = SystemLayoutReport::toLayouts({like(0x0409, "en"), like(0x0419, "ru")});
    // Checked before the converter is built from the same set.
    ASSERT_TRUE(KeyboardLayoutConverter::isUsableSet(layouts));
    const KeyboardLayoutConverter converter(layouts);
    // The keys g h b d t n carry п р и в е т on the Russian layout, so the typed text becomes
    // "привет". The result names the reported layouts, not the built-in ones whose tables they
    // borrowed.
    const auto result = converter.autoConvert(u"ghbdtn");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, u"привет");
    EXPECT_EQ(result->from->id, "win-0409");
    EXPECT_EQ(result->to->id, "win-0419");
}

// Two English layouts are not enough even with different ids, and neither is Russian alone.
// English with Korean is enough, although the Korean entry brings empty strings, because the
// built-in table stands in for them.
TEST(SystemLayoutReport, OnlyEnglishIsNoUsableSet) {
    EXPECT_FALSE(KeyboardLayoutConverter::isUsableSet(
        SystemLayoutReport::toLayouts({like(0x0409, "en"), like(0x0809, "en")})));
    EXPECT_FALSE(KeyboardLayoutConverter::isUsableSet(SystemLayoutReport::toLayouts({like(0x0419, "ru")})));
    EXPECT_TRUE(KeyboardLayoutConverter::isUsableSet(
        SystemLayoutReport::toLayouts({like(0x0409, "en"), {0x0412, u"", u"", {}}})));
}

}  // namespace
}  // namespace vantor

namespace vantor {
namespace {

using runtime::Value;

// Takes C strings, so a table holding U+0000 would be cut at that character; the dead key test
// builds its map by hand for this reason.
Value entry(std::int64_t langId, const char* chars, const char* shiftChars) {
    return Value(
        Value::Map{{"langId", Value(langId)}, {"chars", Value(chars)}, {"shiftChars", Value(shiftChars)}});
}

// The language id arrives as a 64-bit integer from entry() and as a 32-bit one in the maps written
// out here, and both must be read. An unusable element is skipped without losing the ones after
// it.
TEST(SystemLayoutReport, ReadsTheHostAnswer) {
    const Value answer(Value::List{
        entry(0x0409, "abc", "ABC"),
        Value(Value::Map{
            {"langId", Value(std::int32_t{0x0419})}, {"chars", Value("йцу")}, {"shiftChars", Value("ЙЦУ")}}),
        Value(Value::Map{{"langId", Value(std::int32_t{0x0412})}}),  // Korean: strings may be missing
        Value(Value::Map{{"langId", Value(std::int32_t{0x0419})}}),  // missing strings: dropped
        entry(0x0419, "\xff\xfe", "ab"),                             // not UTF-8: dropped
        Value("not a map"),
        entry(0x0407, "abc", "ABC"),
    });
    const auto layouts = SystemLayoutReport::fromAnswer(answer);
    // Seven elements give three layouts: English, Russian and Korean. The last element is well
    // formed, but 0x0407 has no script here.
    ASSERT_EQ(layouts.size(), 3u);
    EXPECT_EQ(layouts[0]->id, "win-0409");
    EXPECT_EQ(layouts[1]->id, "win-0419");
    EXPECT_EQ(layouts[1]->chars, u"йцу");
    EXPECT_EQ(layouts[1]->shiftChars, u"ЙЦУ");
    EXPECT_EQ(layouts[2], BuiltinLayouts::byId("ko-mac"));
}

// A Greek layout as the host reports it: the accent key gives nothing and composes. Dead keys
// that do not fit the tables are dropped, the layout is kept.
TEST(SystemLayoutReport, DeadKeysComeWithTheirLayout) {
    const LayoutRef builtin = BuiltinLayouts::byId("el-mac");
    // Position counts keys from 0 through the table, row by row. On the US layout the first two
    // rows fill 0 to 25, so "a" is 26 and ";" is 35, the Greek accent key. The 47 keys end at 46,
    // which makes 47 the first position out of range.
    auto deadKey = [](std::int64_t position, bool shift, const char* bases, const char* composed) {
        return Value(Value::Map{{"position", Value(position)},
                                {"shift", Value(shift)},
                                {"bases", Value(bases)},
                                {"composed", Value(composed)}});
    };
    // The tables hold U+0000 at the accent key: passed whole, not as C strings.
    Value::Map map{{"langId", Value(std::int64_t{0x0408})},
                   {"chars", Value(runtime::utf16ToUtf8(builtin->chars))},
                   {"shiftChars", Value(runtime::utf16ToUtf8(builtin->shiftChars))}};
    map.emplace("deadKeys", Value(Value::List{
                                deadKey(35, false, "αο", "άό"),
                                deadKey(35, true, "ι", "ϊ"),
                                deadKey(26, false, "ο", "ό"),   // the key gives α: no dead key
                                deadKey(47, false, "ο", "ό"),   // no such key
                                deadKey(-1, false, "ο", "ό"),   // no such key
                                deadKey(35, false, "αο", "ά"),  // a base without its letter
                                deadKey(35, false, "", ""),     // composes with nothing
                                Value("not a map"),
                            }));
    const auto layouts =
        SystemLayoutReport::fromAnswer(Value(Value::List{entry(0x0409, "abc", "ABC"), Value(map)}));
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_TRUE(layouts[0]->deadKeys.empty());
    // Only the first two dead keys survive, in the order reported, one for the plain accent key
    // and one for the shifted one.
    const std::vector<DeadKey> expected = {{35, false, u"αο", u"άό"}, {35, true, u"ι", u"ϊ"}};
    EXPECT_EQ(layouts[1]->deadKeys, expected);
    const KeyboardLayoutConverter converter({BuiltinLayouts::byId("en"), layouts[1]});
    // a and p give α and π, the ";" key gives nothing by itself, and the following o is composed
    // with it into ό.
    EXPECT_EQ(converter.convert(u"ap;o", *BuiltinLayouts::byId("en"), *layouts[1]), u"από");
}

// The last answer is a bare Korean map, which would give a layout as a list element but gives
// nothing outside a list.
TEST(SystemLayoutReport, AnswersThatAreNoListGiveNothing) {
    for (const Value& answer : {Value(), Value("list"), Value(std::int32_t{3}),
                                Value(Value::Map{{"langId", Value(std::int32_t{0x0412})}})})
        EXPECT_TRUE(SystemLayoutReport::fromAnswer(answer).empty()) << answer.shape();
}

}  // namespace
}  // namespace vantor

namespace vantor {
namespace {

TEST(SystemLayoutReport, TraceLine) {
    // The explicit length 4 keeps the U+0000 in the table. Without it the string would end after
    // "йц", and the entry would be dropped because its tables differ in length.
    const auto layouts = SystemLayoutReport::toLayouts({{0x0419, std::u16string(u"йц\0у", 4), u"ЙЦ!У", {}}});
    ASSERT_EQ(layouts.size(), 1u);
    // The line shows the unshifted table only, with U+0000 written as a visible \0.
    EXPECT_EQ(SystemLayoutReport::traceLine(*layouts[0]),
              "[main] system layout win-0419 (cyrillic): \"йц\\0у\"");
    // The backslash key appears as one plain backslash; the doubling belongs to the C++ literal.
    EXPECT_EQ(SystemLayoutReport::traceLine(*BuiltinLayouts::byId("en")),
              "[main] system layout en (latin): \"`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./\"");
}

}  // namespace
}  // namespace vantor
