// The user's lists through AppSettings: what is kept in memory, what reaches the file, and
// that their contents never reach a diagnostic line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/debug_print.h"
#include "test_support/temp_folder.h"
#include "vantor/settings/app_settings.h"

namespace vantor {
namespace {

using testing::readBytes;
using testing::TempFolder;

// Each test starts with settings loaded from a path where no file exists yet, so whatever stored()
// finds was written by the test itself.
class AppSettingsLists : public ::testing::Test {
protected:
    void SetUp() override { settings_.load(file_); }

    // Parses the file afresh on each call, so it shows what was written and not what is in memory.
    // A missing key gives null, which the tests tell apart from an empty array.
    nlohmann::json stored(std::string_view key) const {
        const nlohmann::json json = nlohmann::json::parse(readBytes(file_));
        const auto it = json.find("vantor." + std::string(key));
        return it == json.end() ? nlohmann::json() : *it;
    }

    // The order of the members matters: file_ is built from folder_, and settings_ is destroyed
    // before the folder is removed.
    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "preferences.json";
    AppSettings settings_;
};

// Adding a word to one list takes it out of the other, whatever its case, while an import changes
// just its own list.
TEST_F(AppSettingsLists, AWordMovesBetweenTheTwoListsButImportsDoNotMoveIt) {
    settings_.addUndoneWord(u"Ghbdtn");
    // Both spellings become "ghbdtn", so this takes the word out of the undone list and puts it
    // into the allowed one.
    settings_.addAllowedWord(u"GHBDTN");
    EXPECT_TRUE(settings_.undoneWords()().empty());
    EXPECT_EQ(settings_.allowedWords()(), WordList{u"ghbdtn"});
    // A list emptied by a move is stored as an empty array; compare the clear at the end, which
    // removes the key.
    EXPECT_EQ(stored("undone_words"), nlohmann::json::array());
    EXPECT_EQ(stored("allowed_words"), nlohmann::json({"ghbdtn"}));

    settings_.addUndoneWord(u"ghbdtn");
    EXPECT_EQ(settings_.undoneWords()(), WordList{u"ghbdtn"});
    EXPECT_TRUE(settings_.allowedWords()().empty());

    // The import adds to the list: "Ghbdtn" and "Ntcn" are lower-cased and the empty word is
    // dropped.
    settings_.importAllowedWords({u"Ghbdtn", u"", u"Ntcn"});
    EXPECT_EQ(settings_.allowedWords()(), (WordList{u"ghbdtn", u"ntcn"}));
    EXPECT_EQ(settings_.undoneWords()(), WordList{u"ghbdtn"});  // import leaves the other list
    settings_.importUndoneWords({u"NTCN"});
    EXPECT_EQ(settings_.undoneWords()(), (WordList{u"ghbdtn", u"ntcn"}));
    EXPECT_EQ(stored("undone_words"), nlohmann::json({"ghbdtn", "ntcn"}));

    // The empty word is ignored, and the removal below finds "ntcn" despite its upper case.
    settings_.addAllowedWord(u"");
    settings_.removeAllowedWord(u"NTCN");
    EXPECT_EQ(settings_.allowedWords()(), WordList{u"ghbdtn"});
    settings_.clearAllowedWords();
    EXPECT_TRUE(settings_.allowedWords()().empty());
    EXPECT_TRUE(stored("allowed_words").is_null());  // the key is gone, not an empty list
}

// One counter listens to three lists, so a step that touched a second list would show as an extra
// call. Adding a known word again and importing nothing still notify, while removing something
// absent or clearing an empty list does not.
TEST_F(AppSettingsLists, EveryListChangeNotifiesAndNoOpsDoNot) {
    int notified = 0;
    settings_.allowedWords().subscribe([&](const WordList&) { ++notified; });
    settings_.replacements().subscribe([&](const ReplacementList&) { ++notified; });
    settings_.excludedApps().subscribe([&](const ExcludedAppList&) { ++notified; });
    const struct {
        const char* name;
        std::function<void()> action;
        int notifications;
    } steps[] = {
        {"add word", [&] { settings_.addAllowedWord(u"a"); }, 1},
        {"add the same word again", [&] { settings_.addAllowedWord(u"A"); }, 1},
        {"remove absent word", [&] { settings_.removeAllowedWord(u"b"); }, 0},
        {"import nothing", [&] { settings_.importAllowedWords({}); }, 1},
        {"clear empty replacements", [&] { settings_.clearReplacements(); }, 0},
        {"replacement without expansion", [&] { settings_.addReplacement(u"x", u""); }, 0},
        {"replacement", [&] { settings_.addReplacement(u"x", u"y"); }, 1},
        {"update to an empty abbreviation", [&] { settings_.updateReplacement(u"x", u"", u"y"); }, 0},
        {"remove unknown replacement", [&] { settings_.removeReplacement(u"z"); }, 0},
        {"import replacements", [&] { settings_.importReplacements({}); }, 1},
        {"excluded app with blank id", [&] { settings_.addExcludedApp(u" ", u"x"); }, 0},
        {"excluded app", [&] { settings_.addExcludedApp(u"a.exe", u""); }, 1},
        {"remove unknown app", [&] { settings_.removeExcludedApp(u"b.exe"); }, 0},
        {"clear apps", [&] { settings_.clearExcludedApps(); }, 1},
        {"clear apps again", [&] { settings_.clearExcludedApps(); }, 0},
    };
    // The steps share one settings object and build on each other: "clear apps" notifies because
    // "a.exe" was added two steps before, and the second clear finds nothing.
    for (const auto& step : steps) {
        notified = 0;
        step.action();
        EXPECT_EQ(notified, step.notifications) << step.name;
    }
}

TEST_F(AppSettingsLists, ReplacementsAndExcludedAppsReachTheFile) {
    settings_.addReplacement(u"Brb", u"Be Right Back");
    settings_.addReplacement(u"ty", u"thank\tyou");
    // Renaming "ty" to "brb" meets the existing "brb" entry. One entry remains, with the new
    // expansion.
    settings_.updateReplacement(u"TY", u"brb", u"Thanks");
    EXPECT_EQ(settings_.replacements()(), (ReplacementList{{u"brb", u"Thanks"}}));
    // A pair is stored as one string, with a tab between abbreviation and expansion. The
    // abbreviation is lower-cased, the expansion keeps its case.
    EXPECT_EQ(stored("replacements"), nlohmann::json({"brb\tThanks"}));
    // The import keeps the existing entry, lower-cases "OMG" and drops the pair with the empty
    // abbreviation.
    settings_.importReplacements({{u"OMG", u"oh my"}, {u"", u"x"}});
    EXPECT_EQ(stored("replacements"), nlohmann::json({"brb\tThanks", "omg\toh my"}));
    settings_.removeReplacement(u"BRB");
    EXPECT_EQ(stored("replacements"), nlohmann::json({"omg\toh my"}));
    settings_.clearReplacements();
    EXPECT_TRUE(stored("replacements").is_null());

    // The id is trimmed and lower-cased, and a blank name is replaced by the id, hence the same
    // text on both sides of the tab.
    settings_.addExcludedApp(u"  Telegram.EXE ", u"  ");
    EXPECT_EQ(stored("excluded_apps"), nlohmann::json({"telegram.exe\ttelegram.exe"}));
    EXPECT_TRUE(settings_.isAppExcluded(u"telegram.exe"));
    EXPECT_FALSE(settings_.isAppExcluded(u""));
    settings_.removeExcludedApp(u"TELEGRAM.exe");
    // Removing the last app leaves an empty array in the file, unlike clearReplacements() above,
    // which removes the key.
    EXPECT_EQ(stored("excluded_apps"), nlohmann::json::array());
}

TEST_F(AppSettingsLists, ListContentsNeverReachDiagnostics) {
    // A store that cannot write makes the store print its failure line; no list word may
    // appear in it, nor in any line that loading or the lists print.
    TempFolder folder;
    std::filesystem::create_directory(folder / "blocked");
    std::filesystem::create_directory(folder / "blocked" /
                                      "preferences.json");  // a folder: no file write works
    AppSettings settings;
    // The capture starts before load(), so lines printed while loading are checked as well.
    runtime::DebugPrintCapture capture;
    settings.load(folder / "blocked" / "preferences.json");
    settings.addAllowedWord(u"secretword");
    settings.addReplacement(u"secretabbr", u"secretexpansion");
    settings.addExcludedApp(u"secretapp.exe", u"Secret App");
    settings.importUndoneWords({u"secretimport"});
    const std::vector<std::string> printed = capture.lines();
    // Without this check the loop below would pass on an empty list and prove nothing.
    EXPECT_FALSE(printed.empty());  // the failures were reported...
    for (const std::string& line : printed) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;  // ...without the words
    }
    EXPECT_EQ(settings.allowedWords()(), WordList{u"secretword"});  // memory still holds them
}

}  // namespace
}  // namespace vantor
