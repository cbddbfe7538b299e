/*
 * Checks how layoutNamed() resolves a name: built-in ids first, then XKB names from the installed
 * tables, and null for the rest. Only the XKB test depends on the libxkbcommon build; the others
 * hold for both implementations.
 */
#include "tools/shared/xkb_layout_source.h"

#include <gtest/gtest.h>

#include "keyboard_layout_kit/builtin_layouts.h"

namespace vantor::tools {
namespace {

TEST(ToolLayouts, BuiltinIdsComeFirst) {
    for (const std::string id : {"en", "ru", "hy-mac"})
        EXPECT_EQ(layoutNamed(id), BuiltinLayouts::byId(id)) << id;
}

TEST(ToolLayouts, XkbNamesGiveTheInstalledTables) {
    if (!TOOLS_XKB) GTEST_SKIP() << "built without libxkbcommon";
    const struct {
        const char* name;
        Script script;
        const char* lang;
    } cases[] = {
        {"us", Script::latin, "en"},
        {"am", Script::armenian, "hy"},
        {"am(phonetic)", Script::armenian, "hy"},
        {"ge", Script::georgian, "ka"},
    };
    for (const auto& c : cases) {
        const LayoutRef layout = layoutNamed(c.name);
        ASSERT_TRUE(layout) << c.name;
        // The id must be the name asked for, variant included, since xkbLayout() writes it over
        // the one from the system report.
        EXPECT_EQ(layout->id, c.name);
        EXPECT_EQ(layout->script, c.script) << c.name;
        EXPECT_EQ(layout->lang, c.lang) << c.name;
    }
    // Both Armenian tables carry the letters the Apple one has on no key.
    for (const char* name : {"am", "am(phonetic)"}) {
        const LayoutRef layout = layoutNamed(name);
        ASSERT_TRUE(layout);
        // Both shift levels are joined, so a letter counts as present on either.
        const std::u16string keys = layout->chars + layout->shiftChars;
        for (const char16_t letter : std::u16string_view(u"էըթժղշչջռցփքօև"))
            EXPECT_NE(keys.find(letter), std::u16string::npos) << name;
    }
}

// "xx" is well formed and fails only because no such layout is found; the others are refused by
// their form before any lookup.
TEST(ToolLayouts, NamesThatAreNoLayoutGiveNothing) {
    // Names that could reach the file system as paths are never looked up.
    for (const std::string name : {"xx", "", "../am", "am/../ru", "am(", "am(phonetic)x", "/etc/passwd"})
        EXPECT_FALSE(layoutNamed(name)) << name;
}

}  // namespace
}  // namespace vantor::tools
