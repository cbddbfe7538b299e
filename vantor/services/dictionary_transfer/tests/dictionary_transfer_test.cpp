// The dictionaries file: what saving writes, which files loading refuses, how entries are
// cleaned, and that loading merges.

#include "vantor/services/dictionary_transfer/dictionary_transfer.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"

namespace vantor {
namespace {

std::string errorOf(std::string_view text) {
    const auto result = DictionaryTransfer::parse(text);
    const auto* error = std::get_if<DictionaryFormatError>(&result);
    return error ? error->message : "";
}

TEST(DictionaryTransfer, RefusesFilesThatAreNotDictionaries) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{not json", "not a JSON file"},
        {"[1, 2]", "not a JSON object"},
        {R"({"format": "something-else", "version": 1})", "not an Vantor dictionaries file"},
        {R"({"version": 1})", "not an Vantor dictionaries file"},
        {R"({"format": "orlent-dictionaries", "version": 2})", "unsupported version: 2"},
        {R"({"format": "orlent-dictionaries", "version": "1"})", "unsupported version: \"1\""},
        {R"({"format": "orlent-dictionaries"})", "unsupported version: null"},
        {R"({"format": "orlent-dictionaries", "version": 1, "undoneWords": "word"})",
         "word section is not a list"},
        {R"({"format": "orlent-dictionaries", "version": 1, "replacements": {}})",
         "replacements section is not a list"},
        {R"({"format": "orlent-dictionaries", "version": 1, "undoneWords": null})", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.text;
}

TEST(DictionaryTransfer, CleansEntriesAndSkipsTheInvalidOnes) {
    const auto result = DictionaryTransfer::parse(R"({
        "format": "orlent-dictionaries", "version": 1, "unknown": true,
        "undoneWords": ["  Ghbdtn ", "two words", 5, "", "ВЫ"],
        "allowedWords": ["Qwerty"],
        "replacements": [{"from": " BRB ", "to": " be right back "}, {"from": "x", "to": "   "},
                         {"from": "a b", "to": "c"}, {"from": 1, "to": "c"}, "pair", {"from": "ty"}]
    })");
    const auto* snapshot = std::get_if<DictionarySnapshot>(&result);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->undoneWords, (WordList{u"ghbdtn", u"вы"}));
    EXPECT_EQ(snapshot->allowedWords, (WordList{u"qwerty"}));
    EXPECT_EQ(snapshot->replacements, (ReplacementList{{u"brb", u"be right back"}}));
}

TEST(DictionaryTransfer, SavesTheListsInTheirOrderAndLoadingMergesThem) {
    testing::TempFolder folder;
    AppSettings settings;
    settings.load(folder / "preferences.json");
    const LogTime at{2026, 5, 4, 10, 11, 12, 345000};
    EXPECT_EQ(DictionaryTransfer::exportJson(settings, at),
              "{\n  \"format\": \"orlent-dictionaries\",\n  \"version\": 1,\n"
              "  \"exportedAt\": \"2026-05-04T10:11:12.345Z\"\n}")
        << "empty lists are left out";
    EXPECT_TRUE(
        std::get<DictionarySnapshot>(DictionaryTransfer::parse(DictionaryTransfer::exportJson(settings, at)))
            .isEmpty());

    settings.addUndoneWord(u"kufa");
    settings.addAllowedWord(u"вантор");
    settings.addReplacement(u"brb", u"be right back");
    const std::string text =
        DictionaryTransfer::exportJson(settings, LogTime{2026, 5, 4, 10, 11, 12, 345678});
    EXPECT_NE(text.find("\"exportedAt\": \"2026-05-04T10:11:12.345678Z\""), std::string::npos);
    EXPECT_LT(text.find("undoneWords"), text.find("allowedWords"));
    EXPECT_LT(text.find("allowedWords"), text.find("replacements"));
    EXPECT_NE(text.find("\"from\": \"brb\""), std::string::npos);

    AppSettings other;
    other.load(folder / "other.json");
    other.addUndoneWord(u"mine");
    DictionaryTransfer::import(other, std::get<DictionarySnapshot>(DictionaryTransfer::parse(text)));
    EXPECT_EQ(other.undoneWords().value(), (WordList{u"mine", u"kufa"}));
    EXPECT_EQ(other.allowedWords().value(), (WordList{u"вантор"}));
    EXPECT_EQ(other.replacements().value(), (ReplacementList{{u"brb", u"be right back"}}));
}

TEST(DictionaryTransfer, FileNames) {
    EXPECT_EQ(DictionaryTransfer::defaultFileName(LogTime{2026, 5, 4, 23, 0, 0, 0}),
              "Vantor-dictionaries-2026-05-04.vtd");
    EXPECT_EQ(DictionaryTransfer::withExtension("/home/ann/lists"), "/home/ann/lists.vtd");
    EXPECT_EQ(DictionaryTransfer::withExtension("/home/ann/lists.VTD"), "/home/ann/lists.VTD");
    EXPECT_EQ(DictionaryTransfer::withExtension("/home/ann/lists.vtd.txt"), "/home/ann/lists.vtd.txt.vtd");
}

}  // namespace
}  // namespace vantor
