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

class AppSettingsLists : public ::testing::Test {
protected:
    void SetUp() override { _settings.load(_file); }

    nlohmann::json stored(std::string_view key) const {
        const nlohmann::json json = nlohmann::json::parse(readBytes(_file));
        const auto it = json.find("vantor." + std::string(key));
        return it == json.end() ? nlohmann::json() : *it;
    }

    TempFolder _folder;
    std::filesystem::path _file = _folder / "preferences.json";
    AppSettings _settings;
};

TEST_F(AppSettingsLists, AWordMovesBetweenTheTwoListsButImportsDoNotMoveIt) {
    _settings.addUndoneWord(u"Ghbdtn");
    _settings.addAllowedWord(u"GHBDTN");
    EXPECT_TRUE(_settings.undoneWords()().empty());
    EXPECT_EQ(_settings.allowedWords()(), WordList{u"ghbdtn"});
    EXPECT_EQ(stored("undone_words"), nlohmann::json::array());
    EXPECT_EQ(stored("allowed_words"), nlohmann::json({"ghbdtn"}));

    _settings.addUndoneWord(u"ghbdtn");
    EXPECT_EQ(_settings.undoneWords()(), WordList{u"ghbdtn"});
    EXPECT_TRUE(_settings.allowedWords()().empty());

    _settings.importAllowedWords({u"Ghbdtn", u"", u"Ntcn"});
    EXPECT_EQ(_settings.allowedWords()(), (WordList{u"ghbdtn", u"ntcn"}));
    EXPECT_EQ(_settings.undoneWords()(), WordList{u"ghbdtn"});  // import leaves the other list
    _settings.importUndoneWords({u"NTCN"});
    EXPECT_EQ(_settings.undoneWords()(), (WordList{u"ghbdtn", u"ntcn"}));
    EXPECT_EQ(stored("undone_words"), nlohmann::json({"ghbdtn", "ntcn"}));

    _settings.addAllowedWord(u"");
    _settings.removeAllowedWord(u"NTCN");
    EXPECT_EQ(_settings.allowedWords()(), WordList{u"ghbdtn"});
    _settings.clearAllowedWords();
    EXPECT_TRUE(_settings.allowedWords()().empty());
    EXPECT_TRUE(stored("allowed_words").is_null());  // the key is gone, not an empty list
}

TEST_F(AppSettingsLists, EveryListChangeNotifiesAndNoOpsDoNot) {
    int notified = 0;
    _settings.allowedWords().subscribe([&](const WordList&) { ++notified; });
    _settings.replacements().subscribe([&](const ReplacementList&) { ++notified; });
    _settings.excludedApps().subscribe([&](const ExcludedAppList&) { ++notified; });
    const struct {
        const char* name;
        std::function<void()> action;
        int notifications;
    } steps[] = {
        {"add word", [&] { _settings.addAllowedWord(u"a"); }, 1},
        {"add the same word again", [&] { _settings.addAllowedWord(u"A"); }, 1},
        {"remove absent word", [&] { _settings.removeAllowedWord(u"b"); }, 0},
        {"import nothing", [&] { _settings.importAllowedWords({}); }, 1},
        {"clear empty replacements", [&] { _settings.clearReplacements(); }, 0},
        {"replacement without expansion", [&] { _settings.addReplacement(u"x", u""); }, 0},
        {"replacement", [&] { _settings.addReplacement(u"x", u"y"); }, 1},
        {"update to an empty abbreviation", [&] { _settings.updateReplacement(u"x", u"", u"y"); }, 0},
        {"remove unknown replacement", [&] { _settings.removeReplacement(u"z"); }, 0},
        {"import replacements", [&] { _settings.importReplacements({}); }, 1},
        {"excluded app with blank id", [&] { _settings.addExcludedApp(u" ", u"x"); }, 0},
        {"excluded app", [&] { _settings.addExcludedApp(u"a.exe", u""); }, 1},
        {"remove unknown app", [&] { _settings.removeExcludedApp(u"b.exe"); }, 0},
        {"clear apps", [&] { _settings.clearExcludedApps(); }, 1},
        {"clear apps again", [&] { _settings.clearExcludedApps(); }, 0},
    };
    for (const auto& step : steps) {
        notified = 0;
        step.action();
        EXPECT_EQ(notified, step.notifications) << step.name;
    }
}

TEST_F(AppSettingsLists, ReplacementsAndExcludedAppsReachTheFile) {
    _settings.addReplacement(u"Brb", u"Be Right Back");
    _settings.addReplacement(u"ty", u"thank\tyou");
    _settings.updateReplacement(u"TY", u"brb", u"Thanks");
    EXPECT_EQ(_settings.replacements()(), (ReplacementList{{u"brb", u"Thanks"}}));
    EXPECT_EQ(stored("replacements"), nlohmann::json({"brb\tThanks"}));
    _settings.importReplacements({{u"OMG", u"oh my"}, {u"", u"x"}});
    EXPECT_EQ(stored("replacements"), nlohmann::json({"brb\tThanks", "omg\toh my"}));
    _settings.removeReplacement(u"BRB");
    EXPECT_EQ(stored("replacements"), nlohmann::json({"omg\toh my"}));
    _settings.clearReplacements();
    EXPECT_TRUE(stored("replacements").is_null());

    _settings.addExcludedApp(u"  Telegram.EXE ", u"  ");
    EXPECT_EQ(stored("excluded_apps"), nlohmann::json({"telegram.exe\ttelegram.exe"}));
    EXPECT_TRUE(_settings.isAppExcluded(u"telegram.exe"));
    EXPECT_FALSE(_settings.isAppExcluded(u""));
    _settings.removeExcludedApp(u"TELEGRAM.exe");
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
    runtime::DebugPrintCapture capture;
    settings.load(folder / "blocked" / "preferences.json");
    settings.addAllowedWord(u"secretword");
    settings.addReplacement(u"secretabbr", u"secretexpansion");
    settings.addExcludedApp(u"secretapp.exe", u"Secret App");
    settings.importUndoneWords({u"secretimport"});
    const std::vector<std::string> printed = capture.lines();
    EXPECT_FALSE(printed.empty());  // the failures were reported...
    for (const std::string& line : printed) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;  // ...without the words
    }
    EXPECT_EQ(settings.allowedWords()(), WordList{u"secretword"});  // memory still holds them
}

}  // namespace
}  // namespace vantor
