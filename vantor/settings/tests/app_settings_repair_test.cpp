// Loading damaged or unusual preferences: duplicate hotkeys, malformed list elements, legacy
// sound keys, huge values, and a damaged file repaired by the guard before loading.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/debug_print.h"
#include "runtime/utf.h"
#include "test_support/temp_folder.h"
#include "vantor/settings/app_settings.h"
#include "vantor/settings/prefs_file_guard.h"
#include "vantor/settings/tests/prefs_json.h"

namespace vantor {
namespace {

using testing::readBytes;
using testing::readPrefs;
using testing::TempFolder;
using testing::writeBytes;
using testing::writePrefs;

// Gives the hotkeys in the order of hotkeyNotifiers(), which the cases below rely on: layout
// switch, upper, lower, translit, add replacement.
std::vector<std::string> hotkeyForms(const AppSettings& settings) {
    std::vector<std::string> forms;
    for (const auto* hotkey : settings.hotkeyNotifiers()) forms.push_back(hotkey->value().serialize());
    return forms;
}

// When two actions hold the same hotkey, the earlier one in the list keeps it. The later one gets
// its own default, or is disabled if that default is taken too.
TEST(AppSettingsLoad, DuplicateHotkeysAreRepairedInPriorityOrder) {
    // These four are the defaults of the upper, lower, translit and add-replacement actions, in
    // the text form of a chord: modifiers, key number, label.
    const std::string U = "chord:control+shift:458776:U", L = "chord:control+shift:458767:L",
                      T = "chord:control+shift:458775:T", R = "chord:control+shift:458773:R";
    struct Case {
        const char* name;
        nlohmann::json stored;
        std::vector<std::string> expected;
        std::vector<std::string> printed;
    };
    // The number after # is the position in the hotkey list, counted from 0, so #1 is upper and #4
    // is add replacement. In the third case upper holds lower's default chord under another label.
    // The label and the order of the modifiers do not count, so lower collides, finds its default
    // taken and is disabled.
    const Case cases[] = {
        {"double Shift twice: upper gets its default",
         {{"layout_switch_hotkey", "doubleShift"}, {"hotkey_upper", "doubleShift"}},
         {"doubleShift", U, L, T, R},
         {"[Settings] duplicate hotkey #1 doubleShift -> " + U}},
        {"Ctrl+Shift+U twice: the default is taken, so upper is disabled",
         {{"layout_switch_hotkey", U}, {"hotkey_upper", U}},
         {U, "disabled", L, T, R},
         {"[Settings] duplicate hotkey #1 " + U + " -> disabled"}},
        {"the label does not count, and a repair takes its default for later actions",
         {{"hotkey_upper", "chord:control+shift:458767:Ł"}, {"hotkey_lower", "chord:shift+control:458767:x"}},
         {"doubleShift", "chord:control+shift:458767:Ł", "disabled", T, R},
         {"[Settings] duplicate hotkey #2 chord:control+shift:458767:x -> disabled"}},
        {"the layout switch on a duplicate falls back to double Shift only if it is free",
         {{"layout_switch_hotkey", R}, {"hotkey_add_replacement", R}},
         {R, U, L, T, "disabled"},
         {"[Settings] duplicate hotkey #4 " + R + " -> disabled"}},
        {"disabled hotkeys never collide",
         {{"layout_switch_hotkey", "disabled"}, {"hotkey_upper", "disabled"}, {"hotkey_lower", "disabled"}},
         {"disabled", "disabled", "disabled", T, R},
         {}},
        {"a malformed text reads as double Shift and then collides",
         {{"hotkey_translit", "chord:control+alt:44:"}},
         {"doubleShift", U, L, T, R},
         {"[Settings] duplicate hotkey #3 doubleShift -> " + T}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const auto file = folder / "prefs.json";
        writePrefs(file, c.stored);
        AppSettings settings;
        // Created before load(), because the repair prints its lines during loading.
        runtime::DebugPrintCapture printed;
        settings.load(file);
        EXPECT_EQ(hotkeyForms(settings), c.expected) << c.name;
        EXPECT_EQ(printed.lines(), c.printed) << c.name;
        // The repair is persisted: the next start needs no repair.
        AppSettings again;
        // A fresh object reads the file that the first load left behind, so equal forms mean that
        // the repaired hotkeys were stored.
        again.load(file);
        EXPECT_EQ(hotkeyForms(again), c.expected) << c.name;
    }
}

TEST(AppSettingsLoad, ListsAreReadAsStoredAndOnlyEmptyWordsAreCleanedFromTheFile) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    // Pairs are split at the first tab, so "a\tb\tc" reads as "a" and "b\tc". Those with an empty
    // side or no tab are skipped.
    const nlohmann::json replacements = {"brb\tbe right back", "\tx", "y\t", "a\tb\tc", "no tab"};
    // The 5 among the allowed words is no string and is skipped, while the words around it are
    // kept.
    writePrefs(file, {{"undone_words", {"Ghbdtn", "", "ntcn", ""}},
                      {"allowed_words", {"ok", 5, "fine"}},
                      {"replacements", replacements},
                      {"excluded_apps", {"code.exe\tVS Code", "\tnameless"}}});
    AppSettings settings;
    settings.load(file);
    // Words are taken as stored (no lower-casing on reading); empty ones are written back out.
    EXPECT_EQ(settings.undoneWords()(), (WordList{u"Ghbdtn", u"ntcn"}));
    EXPECT_EQ(settings.allowedWords()(), (WordList{u"ok", u"fine"}));
    EXPECT_EQ(settings.replacements()(), (ReplacementList{{u"brb", u"be right back"}, {u"a", u"b\tc"}}));
    // "\tnameless" has no id before the tab, so no entry comes from it.
    EXPECT_EQ(settings.excludedApps()(), (ExcludedAppList{{u"code.exe", u"VS Code"}}));
    const nlohmann::json stored = readPrefs(file);
    // Two empty words are gone and the capital in "Ghbdtn" is still there: the clean-up drops
    // entries but does not rewrite the others.
    EXPECT_EQ(stored["undone_words"], nlohmann::json({"Ghbdtn", "ntcn"}));
    EXPECT_EQ(stored["replacements"], replacements);  // malformed pairs stay in the file
}

// Follows the sound settings from loading through the defaults handed out to layouts to a change
// that affects a second layout.
TEST(AppSettingsLoad, SoundKeysAndLegacyKeys) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    writePrefs(file, {{"sound_layout_en", "builtin:claves"},
                      {"sound_layout_ru", "C:\\old\\click.wav"},
                      {"sound_layout_uk", "none"},
                      {"sound_layout_de", true},
                      {"sound_file_en", "C:\\older.wav"},
                      {"sound_file_ru", 1}});
    AppSettings settings;
    settings.load(file);
    // The path without a prefix reads as a file. A stored "none" stays in the map as a choice,
    // whereas "de" holds no string and gets no entry.
    EXPECT_EQ(settings.soundChoices()(), (SoundChoiceMap{{"en", SoundChoice::builtin(u"claves")},
                                                         {"ru", SoundChoice::file(u"C:\\old\\click.wav")},
                                                         {"uk", SoundChoice::none()}}));
    const nlohmann::json stored = readPrefs(file);
    // The old keys are removed whatever type they hold, and their path does not replace the
    // "builtin:claves" stored for "en".
    EXPECT_FALSE(stored.contains("sound_file_en"));
    EXPECT_FALSE(stored.contains("sound_file_ru"));
    EXPECT_EQ(stored["sound_layout_de"], true);  // not ours to judge: left alone

    // "he" and "ka" have no stored choice, so they receive the first two entries of kBuiltinSounds
    // in the order of this list: "tick" and "tock".
    const std::vector<std::string> layouts{"en", "ru", "he", "ka"};
    EXPECT_EQ(settings.effectiveSoundChoices(layouts).at("he"), SoundChoice::builtin(u"tick"));
    EXPECT_EQ(settings.effectiveSoundChoices(layouts).at("ka"), SoundChoice::builtin(u"tock"));
    int notified = 0;
    settings.soundChoices().subscribe([&](const SoundChoiceMap&) { ++notified; });
    // "he" was using "tick" as its default. Giving "tick" to "en" takes it away, so "he" is
    // returned as affected and "none" is stored for it.
    EXPECT_EQ(settings.setSoundChoice("en", SoundChoice::builtin(u"tick"), layouts),
              std::vector<std::string>{"he"});
    // Two layouts changed, but listeners hear of it once.
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(readPrefs(file)["sound_layout_en"], "builtin:tick");
    EXPECT_EQ(readPrefs(file)["sound_layout_he"], "none");
}

// The limit on the length of a list is not applied while loading, so a file with longer lists is
// read in full. It takes effect with the next change to that list.
TEST(AppSettingsLoad, HugeListsAndStringsLoadWithoutLoss) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    std::vector<std::string> words, pairs;
    for (int i = 0; i < 50'000; ++i) {
        words.push_back("w" + std::to_string(i));
        pairs.push_back("a" + std::to_string(i) + "\tx");
    }
    // 20 MiB, used both as a plain string and as the label at the end of a chord.
    const std::string huge(20 * 1024 * 1024, 'q');
    writePrefs(file, {{"allowed_words", words},
                      {"excluded_apps", pairs},
                      {"replacements", pairs},
                      {"ui_locale", huge},
                      {"layout_switch_hotkey", "chord:control:1:" + huge}});
    AppSettings settings;
    settings.load(file);
    EXPECT_EQ(settings.allowedWords()().size(), 50'000u);
    EXPECT_EQ(settings.excludedApps()().size(), 50'000u);
    EXPECT_EQ(settings.localeCode()(), huge);
    EXPECT_EQ(settings.layoutSwitchHotkey()().chord()->label, huge);
    // The next change applies the limit of the list.
    settings.addAllowedWord(u"new");
    // 50,000 loaded words and the new one make 50,001. Keeping the last 200 drops w0 to w49800, so
    // the list starts at w49801 and ends with "new".
    EXPECT_EQ(settings.allowedWords()().size(), 200u);
    EXPECT_EQ(settings.allowedWords()().front(), u"w49801");
    settings.addReplacement(u"b", u"y");
    // Replacements are cut to the same length, again by the first change and not by the load.
    EXPECT_EQ(settings.replacements()().size(), 200u);
}

// The guard has to run before load(): it puts the good copy back in place, and load() then reads
// an ordinary file.
TEST(AppSettingsLoad, ADamagedFileIsReplacedByTheLastGoodCopyBeforeLoading) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    // fix_typos is true by default, so the false found at the end can only have come from the
    // restored copy.
    writePrefs(file, {{"fix_typos", false}, {"allowed_words", {"ёжик"}}});
    // nullopt means that there was nothing to repair.
    ASSERT_EQ(guardPrefsFile(file), std::nullopt);  // a good start keeps a copy
    writeBytes(file, std::string(1000, '\0'));      // then the file is lost

    const auto repair = guardPrefsFile(file);
    ASSERT_TRUE(repair);
    // The report gives the size and kind of the damage and how it was handled, but nothing of the
    // settings themselves.
    EXPECT_EQ(repair->text(),
              "settings file unreadable (1000 bytes, all zero bytes): restored from the last good copy");
    AppSettings settings;
    settings.load(file);
    EXPECT_FALSE(settings.fixTypos()());
    EXPECT_EQ(settings.allowedWords()(), WordList{u"ёжик"});
}

// Three kinds of damage: JSON cut off in the middle, bytes that are not UTF-8, and valid JSON that
// is not an object.
TEST(AppSettingsLoad, ADamagedFileWithoutACopyStartsWithDefaultsAndStaysWritable) {
    for (const std::string& bytes :
         {std::string("{\"vantor.fix_typos\":fal"), std::string("\xff\xfe{}"), std::string("[true]")}) {
        TempFolder folder;
        const auto file = folder / "prefs.json";
        writeBytes(file, bytes);
        // The guard reports a repair here too, although it has no copy to restore.
        ASSERT_TRUE(guardPrefsFile(file));
        AppSettings settings;
        settings.load(file);
        // In the first input the value breaks off after "fal". It is not half read as false; the
        // default applies.
        EXPECT_TRUE(settings.fixTypos()());
        settings.setFixTypos(false);
        // Comparing the whole file shows that nothing of the damaged content was carried into the
        // new one.
        EXPECT_EQ(readPrefs(file), nlohmann::json({{"fix_typos", false}}));
        // The damaged bytes are kept unchanged under ".broken", so the user's data can still be
        // looked at.
        EXPECT_EQ(readBytes(folder / "prefs.json.broken"), bytes);
    }
}

}  // namespace
}  // namespace vantor
