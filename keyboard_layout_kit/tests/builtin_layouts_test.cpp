/*
 * Pins the built-in catalogue from several sides. Digests freeze each character of both layers,
 * while small hand-written tables check record fields, lookup by identifier, single keys and
 * selection by language. A digest tells that a layer changed but not where, so the checks of
 * single keys can help to locate a slip. The digest rows are compared with the catalogue index by
 * index, so a layout added, removed or moved there needs the same edit in kDigests.
 */
#include "keyboard_layout_kit/builtin_layouts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "keyboard_layout_kit/tests/sha256_hex.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

// SHA-256 of each layer's UTF-8 (a U+0000 key is a zero byte), taken from the published
// catalogue once; any changed, added or lost character shows up here.
struct RowDigest {
    const char* id;
    // This and the next field hold hex digests, not key characters as the layout fields of the
    // same names do. They are lower case, to match the output of sha256Hex.
    const char* chars;
    const char* shiftChars;
};
// clang-format off
const RowDigest kDigests[] = {
        {"en", "757907b174a2168aa1ccdb4cb1115002d1bf2113212d0644de21b677288979b0",
         "06a6e0f41d9dcbc5c7b8d0a6b4b37eb49aa05d084335ea9606b2ea9737e3d235"},
        {"ru-mac", "82ec18dc4daa1683ad4866c7fdf1720d3806970487b7f0a52c7e87df2117a426",
         "b4def608abc0575d7762436b65439d455d126d288c05af92d55ba123a25fe28f"},
        {"ru", "82ec18dc4daa1683ad4866c7fdf1720d3806970487b7f0a52c7e87df2117a426",
         "3bcf05e6e615e3ba3d9c652739e6ac4de29d11f67d79f28aaced934580163864"},
        {"uk-mac", "29d8becf2b5a341d9082aa98199906680ac22521b48c5befa12a51d0c886d562",
         "729d6ba9d34261d8c114006df8671d89c5cb3fccdab47c80546d3875723fefdc"},
        {"uk-mac-legacy", "74427c56ca7adb86793a04242e887d5d0d45e0389c6cc4d368f290c5fb9f5376",
         "53db3df6c82c117aed580d6efb846c82354a8965647dc24f016013198f461993"},
        {"be-mac", "b5451e1cf234c5ffbdb9f323c05c51062b39c617161bf8c252cf0160b4de9982",
         "2e19de671fa26827c8d4f9dae711b834afcff11499960992c23a86d2ef942186"},
        {"kk-mac", "80cd00dc9d63ccaafb9ca16441f7efb8a4402b760d6c2e8d578c44a2141de025",
         "b32301858d2f00c7be89c0725d49bbea312523c60e9512d385a435c4351a41f3"},
        {"he-mac", "79be2525d4a884810ad776a0388ee965929d8b189fff5eccfc0ac5241c09db6b",
         "80d777ac2cdce5c9f480150891aa447c2537faef36492b733eeb70123a15d1b7"},
        {"he-mac-pc", "15eecc3f4e899e3407b9b2408b6fd21a09db6dca3208b445257d9a42dce65cb5",
         "0b25aabe59fb89c0379e680fba7ad51e0e5b85dd1f3327fff8de3261692d5e0f"},
        {"el-mac", "c2abcb9b2851b5b7d64dcc638dc36db4dbaeda398991d33d4ef8326437612fde",
         "889a3cc7bf6f971cbaf11fda292c45bae6d6bb756c871c418d3396ee26cc2c53"},
        {"th-mac", "8a3e213c4816e045a398082758466707394ef46772d0e19f63b49612b9c0a57e",
         "904af8f0f7a0f9110e402abf2389064073eb5e203a4aa10011e4374d1b8e0075"},
        {"hy-mac", "4ca04c2fbcf2bec07fcf2c99bf7ea9170eb97d3c18d10973e7dc8bb7ec13262f",
         "937c27c3f5f83438c2c3f8b125234fae9da6f67f2f68e1499061ef477ec9a075"},
        {"ka-mac", "5571b912b9ae791000e5c47bc977143d320de4a411c37ba31a2b878f59c227c8",
         "e7fe404494e9577ce7ea2291694ecf8731f5c668311960bd87b4910bc72feee8"},
        {"ar-mac", "b61c2958720c624ca9a3b4fb1eae17b372432b7c2a7508608e50f0a7e7b51be7",
         "4ef8636cc30cd599c9d7daf34d08a938c3ddd5ce0517c8ff89be9cce6047ac78"},
        {"ar-mac-pc", "64eadd796fe2928dd697cc123eee7d84664500e6775c402bf3e9a2aed40eae22",
         "8979719ff0bd06e8bb64c8d2bfe77d3325d0e7432c60baab96e74f09904ce6cb"},
        {"fa-mac", "876732527fe20d9e36c2b6ca365a7e85f34ac9ce5dde2bc5fa2abc7cb01c4a4d",
         "9342b9cce96c8d93b37ddbb737f93e27ccd749e9bfba06f7ce16ac14ffdfd0b0"},
        {"ko-mac", "b3ca6e320c5b0cd9e4e7f6a41e4b9dea91dd12e6570b4e5617d973491a228f6d",
         "5fa1e94649677628587061ff8bee76b6bb8d23cfd8e52bccb4093119cb84f3e4"},
};
// clang-format on

TEST(BuiltinLayouts, EveryRowMatchesTheCatalogueDigest) {
    const auto& layouts = BuiltinLayouts::all();
    // Fatal because the loop below uses one index for both tables; a longer catalogue would read
    // past the end of kDigests.
    ASSERT_EQ(layouts.size(), std::size(kDigests));
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const KeyboardLayout& layout = *layouts[i];
        SCOPED_TRACE(layout.id);
        EXPECT_EQ(layout.id, kDigests[i].id);
        // Sizes count UTF-16 units and a key is found by its index, so each key must fit in one
        // unit. A character outside the Basic Multilingual Plane would take two and shift every
        // key after it.
        EXPECT_EQ(layout.chars.size(), kKeyPositions);
        EXPECT_EQ(layout.shiftChars.size(), kKeyPositions);
        EXPECT_EQ(sha256Hex(runtime::utf16ToUtf8(layout.chars)), kDigests[i].chars);
        // The shifted layer needs its own digest: ru-mac and ru have the same plain digest and
        // differ only here.
        EXPECT_EQ(sha256Hex(runtime::utf16ToUtf8(layout.shiftChars)), kDigests[i].shiftChars);
    }
}

TEST(BuiltinLayouts, RecordsAndLookup) {
    const struct {
        const char* id;
        const char* lang;
        const char* name;
        Script script;
    } expected[] = {
        {"en", "en", "English (US)", Script::latin},
        {"ru-mac", "ru", "Russian (ЙЦУКЕН, Apple)", Script::cyrillic},
        {"uk-mac-legacy", "uk", "Ukrainian (ЙЦУКЕН, Apple Legacy)", Script::cyrillic},
        {"he-mac-pc", "he", "Hebrew (Apple PC-style)", Script::hebrew},
        {"th-mac", "th", "Thai (Kedmanee, Apple)", Script::thai},
        {"fa-mac", "fa", "Persian (ISIRI 2901, Apple)", Script::arabic},
        {"ko-mac", "ko", "Korean (2-Set, Apple)", Script::hangul},
    };
    for (const auto& e : expected) {
        const LayoutRef layout = BuiltinLayouts::byId(e.id);
        ASSERT_TRUE(layout) << e.id;
        EXPECT_EQ(layout->lang, e.lang);
        EXPECT_EQ(layout->name, e.name);
        EXPECT_EQ(layout->script, e.script);
        // Compares the references, not the records behind them, so a lookup that built a fresh but
        // equal record on each call would fail.
        EXPECT_EQ(layout, BuiltinLayouts::byId(e.id)) << "one object per layout";
    }
    // An identifier that is not in the catalogue gives an empty reference, and so does empty text;
    // neither falls back to a default layout.
    EXPECT_FALSE(BuiltinLayouts::byId("de"));
    EXPECT_FALSE(BuiltinLayouts::byId(""));

    std::set<std::string> ids;
    // insert reports false in second when the identifier is already in the set, so a duplicate
    // fails here.
    for (const LayoutRef& layout : BuiltinLayouts::all()) EXPECT_TRUE(ids.insert(layout->id).second);

    const auto defaults = BuiltinLayouts::defaultSet();
    // Fatal because the next lines index three elements. The order is checked as well as the
    // content.
    ASSERT_EQ(defaults.size(), 3u);
    EXPECT_EQ(defaults[0]->id, "en");
    EXPECT_EQ(defaults[1]->id, "ru-mac");
    EXPECT_EQ(defaults[2]->id, "ru");
}

TEST(BuiltinLayouts, EmptyKeysAndEscapedCharacters) {
    const struct {
        const char* id;
        bool shifted;
        std::size_t position;
        char16_t expected;
    } keys[] = {
        {"he-mac", true, 13, kNoChar},   {"el-mac", false, 35, kNoChar},  {"ka-mac", true, 13, kNoChar},
        {"ar-mac", true, 0, kNoChar},    {"en", false, 25, u'\\'},        {"en", true, 36, u'"'},
        {"fa-mac", false, 0, u'\u200d'}, {"fa-mac", true, 41, u'\u200c'}, {"ar-mac", true, 13, u'\u064b'},
    };
    for (const auto& k : keys) {
        const LayoutRef layout = BuiltinLayouts::byId(k.id);
        ASSERT_TRUE(layout);
        const std::u16string& layer = k.shifted ? layout->shiftChars : layout->chars;
        // Positions count from zero within the chosen layer: position 25 of the plain English
        // layer is the backslash. at() throws on a layer that is too short, which fails the test,
        // where plain indexing would read out of bounds.
        EXPECT_EQ(layer.at(k.position), k.expected) << k.id << " " << k.position;
    }
}

}  // namespace
}  // namespace vantor

namespace vantor {
namespace {

// Reduces layouts to their identifiers in the same order, so one comparison checks both choice and
// order, and a failure prints readable names.
std::vector<std::string> idsOf(const std::vector<LayoutRef>& layouts) {
    std::vector<std::string> ids;
    for (const LayoutRef& layout : layouts) ids.push_back(layout->id);
    return ids;
}

TEST(BuiltinLayouts, ForLanguagesKeepsCatalogueOrder) {
    // The order of the request does not matter: asking for ru before en still gives en first. One
    // language can bring several layouts, as he brings he-mac and he-mac-pc. An unknown language
    // adds nothing, and an empty request gives an empty list, not the whole catalogue.
    const struct {
        std::vector<std::string> languages;
        std::vector<std::string> ids;
    } cases[] = {
        {{"ru", "en"}, {"en", "ru-mac", "ru"}},
        {{"he", "ko"}, {"he-mac", "he-mac-pc", "ko-mac"}},
        {{"ar", "fa"}, {"ar-mac", "ar-mac-pc", "fa-mac"}},
        {{"de"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(idsOf(BuiltinLayouts::forLanguages(c.languages)), c.ids);
}

}  // namespace
}  // namespace vantor
