/*
 * Checks the settings object together with its preferences file: defaults, the stored form of each
 * setting, values of the wrong type, notifications, counters and sharing of the store. Tests write
 * the file first where they need one, call load(), and then compare both the values in memory and
 * the file. Setters work before load() as well, but then change memory only. The JSON helpers use
 * bare keys such as "fix_typos", which carry the prefix "vantor." in the file.
 */
#include "vantor/settings/app_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/utf.h"
#include "test_support/temp_folder.h"
#include "vantor/settings/prefs_file_guard.h"
#include "vantor/settings/tests/prefs_json.h"

namespace vantor {
namespace {

using testing::readBytes;
using testing::readPrefs;
using testing::TempFolder;
using testing::writeBytes;
using testing::writePrefs;

// Declared as the general hotkey type, so they compare directly with the values that the settings
// return.
const LayoutSwitchHotkey kDoubleShift = DoubleModifierHotkey{DoubleModifier::shift};
const LayoutSwitchHotkey kDisabled = DisabledHotkey{};

// Gives each test an empty folder and a file path inside it. The settings object is left to the
// test, since some need it before load() or need two of them.
class AppSettingsTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder_ / "preferences.json"; }

    TempFolder folder_;
};

// Compares an object that was never loaded with one loaded from a missing file. Both must show the
// same defaults, so code that runs before load() sees usable values.
TEST_F(AppSettingsTest, FirstStartHasTheBuiltInDefaultsAndWritesNothing) {
    AppSettings before;
    AppSettings settings;
    settings.load(file());
    for (AppSettings* s : {&before, &settings}) {
        EXPECT_EQ(s->layoutSwitchHotkey().value(), kDoubleShift);
        EXPECT_EQ(s->upperHotkey().value().serialize(), "chord:control+shift:458776:U");
        EXPECT_EQ(s->lowerHotkey().value().serialize(), "chord:control+shift:458767:L");
        EXPECT_EQ(s->translitHotkey().value().serialize(), "chord:control+shift:458775:T");
        EXPECT_EQ(s->addReplacementHotkey().value().serialize(), "chord:control+shift:458773:R");
        EXPECT_FALSE(s->launchAtStartup()());
        // Tells a setting that was never stored from one stored as false; launchAtStartup() alone
        // gives false for both.
        EXPECT_FALSE(s->hasLaunchAtStartupKey());
        EXPECT_FALSE(s->onboardingShown());
        EXPECT_TRUE(s->autoConvertWhileTyping()());
        EXPECT_TRUE(s->autoConvertEager()());
        EXPECT_FALSE(s->typingDiagnostics()());
        EXPECT_TRUE(s->fixTypos()());
        EXPECT_EQ(s->typoCodeApps()(), TypoCodeApps::cyrillic);
        EXPECT_EQ(s->typoHintCount(), 0);
        EXPECT_FALSE(s->typoIntroShown());
        EXPECT_EQ(s->typoIntroAttempts(), 0);
        EXPECT_FALSE(s->elevatedNoticeShown());
        EXPECT_EQ(s->elevatedNoticeAttempts(), 0);
        // nullopt stands for "nothing stored yet", here and for the locale below.
        EXPECT_EQ(s->lastNotificationKind(), std::nullopt);
        EXPECT_TRUE(s->undoneWords()().empty());
        EXPECT_TRUE(s->allowedWords()().empty());
        EXPECT_TRUE(s->replacements()().empty());
        EXPECT_TRUE(s->excludedApps()().empty());
        EXPECT_TRUE(s->hudEnabled()());
        EXPECT_FALSE(s->soundsEnabled()());
        EXPECT_TRUE(s->soundChoices()().empty());
        EXPECT_EQ(s->autoConvertHintCount(), 0);
        EXPECT_EQ(s->notifiedUpdateBuild()(), 0);
        EXPECT_EQ(s->localeCode()(), std::nullopt);
        EXPECT_EQ(s->themeModeKey()(), "system");
    }
    EXPECT_FALSE(before.isLoaded());
    EXPECT_TRUE(settings.isLoaded());
    // Loading must not write the defaults out, or they would look like choices made by the user.
    EXPECT_FALSE(std::filesystem::exists(file()));
}

// Changes each setting, compares the file with the expected JSON as a whole, and then loads it
// into a new object. Renaming a key or changing a stored form breaks this test, as it would lose
// the settings in users' existing files.
TEST_F(AppSettingsTest, EverySettingSurvivesARestartUnderItsKey) {
    {
        // The inner block ends the first object's life before the file is checked, as the end of
        // the program would.
        AppSettings settings;
        settings.load(file());
        settings.setHotkey(DoubleModifierHotkey{DoubleModifier::control});
        settings.setUpperHotkey(kDisabled);
        settings.setLowerHotkey(DoubleModifierHotkey{DoubleModifier::alt});
        ChordHotkey chord;
        chord.alt = true;
        chord.meta = true;
        // Stored in decimal: 0x7001D is 458752 + 29 = 458781, the number in the expected text.
        chord.usage = 0x7001D;
        chord.label = "Z";
        settings.setTranslitHotkey(chord);
        settings.setAddReplacementHotkey(kDoubleShift);  // a duplicate only matters at load
        settings.setLaunchAtStartup(true);
        settings.markOnboardingShown();
        settings.setAutoConvertWhileTyping(false);
        settings.setAutoConvertEager(false);
        settings.setTypingDiagnostics(true);
        settings.setFixTypos(false);
        settings.setTypoCodeApps(TypoCodeApps::off);
        // Counted twice, so that the stored 2 cannot be mistaken for a flag that was merely set.
        settings.incrementTypoHintCount();
        settings.incrementTypoHintCount();
        settings.markTypoIntroShown();
        settings.incrementTypoIntroAttempts();
        settings.markElevatedNoticeShown();
        settings.incrementElevatedNoticeAttempts();
        settings.setLastNotificationKind("typoIntro");
        // Words and abbreviations are lower-cased when they are added, Cyrillic ones too, while
        // expansions and app names keep their case.
        settings.addUndoneWord(u"Ghbdtn");
        settings.addAllowedWord(u"Ёжик");
        settings.addReplacement(u"Brb", u"Be right back");
        settings.addExcludedApp(u" Code.exe ", u"VS Code");
        settings.setHudEnabled(false);
        settings.setSoundsEnabled(true);
        // The list names both layouts, but "en" is not affected by a file chosen for "ru", so no
        // key is expected for it.
        settings.setSoundChoice("ru", SoundChoice::file(u"/home/u/клик.wav"), {"en", "ru"});
        settings.incrementAutoConvertHintCount();
        settings.setNotifiedUpdateBuild(1234);
        settings.setLocaleCode("uk");
        settings.setThemeModeKey("dark");
    }
    const nlohmann::json expected = nlohmann::json::parse(R"({
        "layout_switch_hotkey": "doubleControl",
        "hotkey_upper": "disabled",
        "hotkey_lower": "doubleAlt",
        "hotkey_translit": "chord:alt+meta:458781:Z",
        "hotkey_add_replacement": "doubleShift",
        "launch_at_startup": true,
        "onboarding_shown": true,
        "auto_convert_typing": false,
        "auto_convert_eager": false,
        "typing_diagnostics": true,
        "fix_typos": false,
        "typo_code_apps": "off",
        "typo_hint_count": 2,
        "typo_intro_shown": true,
        "typo_intro_attempts": 1,
        "elevated_notice_shown": true,
        "elevated_notice_attempts": 1,
        "last_notification_kind": "typoIntro",
        "undone_words": ["ghbdtn"],
        "allowed_words": ["ёжик"],
        "replacements": ["brb\tBe right back"],
        "excluded_apps": ["code.exe\tVS Code"],
        "hud_enabled": false,
        "sounds_enabled": true,
        "sound_layout_ru": "file:/home/u/клик.wav",
        "auto_convert_hint_count": 1,
        "update_notified_build": 1234,
        "ui_locale": "uk",
        "theme_mode": "dark"
    })");
    // Equality of the whole object also catches a key that should not be there, which checks of
    // single keys would miss.
    EXPECT_EQ(readPrefs(file()), expected);

    AppSettings reloaded;
    reloaded.load(file());
    EXPECT_EQ(reloaded.layoutSwitchHotkey()(),
              LayoutSwitchHotkey(DoubleModifierHotkey{DoubleModifier::control}));
    EXPECT_EQ(reloaded.upperHotkey()(), kDisabled);
    EXPECT_EQ(reloaded.translitHotkey()().serialize(), "chord:alt+meta:458781:Z");
    // Double Shift is free (the layout switch moved to double Control), so it stays.
    EXPECT_EQ(reloaded.addReplacementHotkey()(), kDoubleShift);
    EXPECT_TRUE(reloaded.launchAtStartup()());
    // The key now exists, in contrast to the first start.
    EXPECT_TRUE(reloaded.hasLaunchAtStartupKey());
    EXPECT_TRUE(reloaded.onboardingShown());
    EXPECT_FALSE(reloaded.autoConvertWhileTyping()());
    EXPECT_FALSE(reloaded.autoConvertEager()());
    EXPECT_TRUE(reloaded.typingDiagnostics()());
    EXPECT_FALSE(reloaded.fixTypos()());
    EXPECT_EQ(reloaded.typoCodeApps()(), TypoCodeApps::off);
    EXPECT_EQ(reloaded.typoHintCount(), 2);
    EXPECT_TRUE(reloaded.typoIntroShown());
    EXPECT_EQ(reloaded.typoIntroAttempts(), 1);
    EXPECT_TRUE(reloaded.elevatedNoticeShown());
    EXPECT_EQ(reloaded.elevatedNoticeAttempts(), 1);
    EXPECT_EQ(reloaded.lastNotificationKind(), "typoIntro");
    EXPECT_EQ(reloaded.undoneWords()(), WordList{u"ghbdtn"});
    EXPECT_EQ(reloaded.allowedWords()(), WordList{u"ёжик"});
    EXPECT_EQ(reloaded.replacements()(), (ReplacementList{{u"brb", u"Be right back"}}));
    // The id was stored as "code.exe"; the look-up ignores case.
    EXPECT_TRUE(reloaded.isAppExcluded(u"CODE.EXE"));
    EXPECT_FALSE(reloaded.hudEnabled()());
    EXPECT_TRUE(reloaded.soundsEnabled()());
    EXPECT_EQ(reloaded.soundChoices()(), (SoundChoiceMap{{"ru", SoundChoice::file(u"/home/u/клик.wav")}}));
    EXPECT_EQ(reloaded.autoConvertHintCount(), 1);
    EXPECT_EQ(reloaded.notifiedUpdateBuild()(), 1234);
    EXPECT_EQ(reloaded.localeCode()(), "uk");
    EXPECT_EQ(reloaded.themeModeKey()(), "dark");

    reloaded.setLocaleCode(std::nullopt);  // back to following the system: the key goes
    EXPECT_FALSE(readPrefs(file()).contains("ui_locale"));
}

// A value of the wrong type must affect its own setting only. All the damaged values are in one
// file, so one that stopped the load would spoil the checks of the others.
TEST_F(AppSettingsTest, ValuesOfTheWrongTypeFallBackToDefaults) {
    // Near misses are included on purpose: "true" as a string, 1 and 0 for booleans, "3" and 2.5
    // for counters. None of them is converted. "everything" has the right type but names no known
    // option, so it falls back as well.
    writePrefs(file(), nlohmann::json::parse(R"({
        "layout_switch_hotkey": 5, "hotkey_upper": ["chord:control:1:X"], "hotkey_lower": "doubleMeta",
        "launch_at_startup": "true", "onboarding_shown": 1, "auto_convert_typing": null,
        "auto_convert_eager": "false", "typing_diagnostics": {}, "fix_typos": 0,
        "typo_code_apps": "everything", "typo_hint_count": "3", "typo_intro_attempts": 2.5,
        "elevated_notice_attempts": true, "last_notification_kind": 7,
        "undone_words": "ghbdtn", "allowed_words": {"a": 1}, "replacements": [1, 2],
        "excluded_apps": "code.exe\tVS Code", "hud_enabled": "no", "sounds_enabled": [],
        "sound_layout_en": 3, "update_notified_build": "99", "ui_locale": false, "theme_mode": 1
    })"));
    AppSettings settings;
    settings.load(file());
    EXPECT_EQ(settings.layoutSwitchHotkey()(), kDoubleShift);
    // An array is not a text at all, so upper gets its own default directly. Compare lower below,
    // whose text is read first and then collides.
    EXPECT_EQ(settings.upperHotkey()(), LayoutSwitchHotkey(defaultUpperHotkey()));
    // "doubleMeta" is a text that does not read: double Shift, which the layout switch holds,
    // so the repair gives the lower-case action its default back.
    EXPECT_EQ(settings.lowerHotkey()(), LayoutSwitchHotkey(defaultLowerHotkey()));
    EXPECT_FALSE(settings.launchAtStartup()());
    EXPECT_TRUE(settings.hasLaunchAtStartupKey());  // the key exists, whatever it holds
    EXPECT_FALSE(settings.onboardingShown());
    EXPECT_TRUE(settings.autoConvertWhileTyping()());
    EXPECT_TRUE(settings.autoConvertEager()());
    EXPECT_FALSE(settings.typingDiagnostics()());
    EXPECT_TRUE(settings.fixTypos()());
    EXPECT_EQ(settings.typoCodeApps()(), TypoCodeApps::cyrillic);
    EXPECT_EQ(settings.typoHintCount(), 0);
    EXPECT_EQ(settings.typoIntroAttempts(), 0);
    EXPECT_EQ(settings.elevatedNoticeAttempts(), 0);
    EXPECT_EQ(settings.lastNotificationKind(), std::nullopt);
    EXPECT_TRUE(settings.undoneWords()().empty());
    EXPECT_TRUE(settings.allowedWords()().empty());
    // This one is a list, but its elements are numbers, so the list is accepted and each element
    // skipped.
    EXPECT_TRUE(settings.replacements()().empty());
    EXPECT_TRUE(settings.excludedApps()().empty());
    EXPECT_TRUE(settings.hudEnabled()());
    EXPECT_FALSE(settings.soundsEnabled()());
    EXPECT_TRUE(settings.soundChoices()().empty());
    EXPECT_EQ(settings.notifiedUpdateBuild()(), 0);
    EXPECT_EQ(settings.localeCode()(), std::nullopt);
    EXPECT_EQ(settings.themeModeKey()(), "system");
}

// Before load() there is no file to write to, so setters change memory and notify. load() then
// replaces those values by what the file holds and notifies again where the value differs.
TEST_F(AppSettingsTest, BeforeLoadChangesMemoryOnlyAndLoadNotifiesWhatChanged) {
    AppSettings settings;
    std::vector<std::string> calls;
    // Both listeners write to one log, so the order of the calls is checked along with their
    // number.
    settings.fixTypos().subscribe([&](bool v) { calls.push_back(v ? "fix on" : "fix off"); });
    settings.undoneWords().subscribe(
        [&](const WordList& v) { calls.push_back("undone " + std::to_string(v.size())); });
    settings.setFixTypos(false);
    settings.setFixTypos(false);  // same value: no second notification
    settings.addUndoneWord(u"word");
    EXPECT_EQ(calls, (std::vector<std::string>{"fix off", "undone 1"}));
    EXPECT_FALSE(std::filesystem::exists(file()));

    // The file disagrees with memory twice: fix_typos is true here but false in memory, and the
    // undone words are missing here but hold one word in memory.
    writePrefs(file(), {{"fix_typos", true}});
    calls.clear();
    settings.load(file());
    EXPECT_TRUE(settings.fixTypos()());
    // A key missing from the file resets the list to empty, so the word added before load() is
    // gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"fix on", "undone 0"}));
}

// A listener that reads the file still finds the old state, so it should use the value it is
// given.
TEST_F(AppSettingsTest, ListenersRunBeforeTheWrite) {
    AppSettings settings;
    settings.load(file());
    // True is already the default, yet setting it writes the key. Coming before subscribe(), it
    // also leaves the listener with just the one change below.
    settings.setHudEnabled(true);  // creates the file
    std::string seenOnDisk;
    settings.hudEnabled().subscribe([&](bool) { seenOnDisk = readPrefs(file()).dump(); });
    settings.setHudEnabled(false);
    // During the call the file still says true; the false arrives there after the listener has
    // returned.
    EXPECT_EQ(seenOnDisk, R"({"hud_enabled":true})");
    EXPECT_EQ(readPrefs(file())["hud_enabled"], false);
}

// Adding 1 to INT64_MAX would overflow, which is undefined for signed numbers, so the counter
// stays where it is.
TEST_F(AppSettingsTest, CountersStopAtTheTopOfTheRange) {
    writePrefs(file(), {{"typo_hint_count", INT64_MAX}, {"auto_convert_hint_count", -5}});
    AppSettings settings;
    settings.load(file());
    settings.incrementTypoHintCount();
    settings.incrementAutoConvertHintCount();
    EXPECT_EQ(settings.typoHintCount(), INT64_MAX);
    // A negative count is taken as stored and counts up from there, -5 to -4; it is not reset to
    // 0.
    EXPECT_EQ(settings.autoConvertHintCount(), -4);
    EXPECT_EQ(readPrefs(file())["typo_hint_count"], INT64_MAX);
}

// Several parts of the program may write to one preferences file. They have to go through
// PrefsStore::shared(), which hands out one store for the same path, so that no writer works from
// an outdated copy.
TEST_F(AppSettingsTest, OtherWritersOfTheFileShareTheSettingsStore) {
    writePrefs(file(), {{"app_log_kit.enabled", true}});
    AppSettings settings;
    settings.load(file());
    const std::shared_ptr<PrefsStore> journalPrefs = PrefsStore::shared(file());
    // Compares the pointers: it must be the very same store, not a second one with equal content.
    EXPECT_EQ(journalPrefs, settings.prefsStore());
    // Writers on both sides keep each other's keys.
    journalPrefs->setBool("app_log_kit.enabled", false);
    // This write comes between two made through the other pointer, so a side that missed the
    // other's change would lose a key or bring back the old true.
    settings.setFixTypos(false);
    journalPrefs->setString("app_log_kit.filter", "{}");
    EXPECT_EQ(
        readPrefs(file()),
        nlohmann::json({{"app_log_kit.enabled", false}, {"fix_typos", false}, {"app_log_kit.filter", "{}"}}));
}

}  // namespace
}  // namespace vantor
