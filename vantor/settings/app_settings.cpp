#include "vantor/settings/app_settings.h"

#include <limits>

#include "runtime/utf.h"
#include "vantor/settings/settings_keys.h"

namespace vantor {

namespace keys = settings_keys;

namespace {

ChordHotkey ctrlShiftChord(std::int64_t usage, const char* label) {
    ChordHotkey chord;
    chord.control = true;
    chord.shift = true;
    chord.usage = usage;
    chord.label = label;
    return chord;
}

// A count read from the file may already be at the top of the range: stay there.
std::int64_t incremented(std::int64_t& count) {
    if (count < std::numeric_limits<std::int64_t>::max()) ++count;
    return count;
}

}  // namespace

ChordHotkey defaultUpperHotkey() {
    return ctrlShiftChord(0x70018, "U");
}
ChordHotkey defaultLowerHotkey() {
    return ctrlShiftChord(0x7000F, "L");
}
ChordHotkey defaultTranslitHotkey() {
    return ctrlShiftChord(0x70017, "T");
}
ChordHotkey defaultAddReplacementHotkey() {
    return ctrlShiftChord(0x70015, "R");
}

AppSettings& AppSettings::instance() {
    static AppSettings settings;
    return settings;
}

AppSettings::AppSettings() {
    _hotkeys[0].replace(DoubleModifierHotkey{DoubleModifier::shift});
    _hotkeys[1].replace(defaultUpperHotkey());
    _hotkeys[2].replace(defaultLowerHotkey());
    _hotkeys[3].replace(defaultTranslitHotkey());
    _hotkeys[4].replace(defaultAddReplacementHotkey());
}

void AppSettings::load(const std::filesystem::path& file) {
    _store = PrefsStore::shared(file);
    PrefsStore& store = *_store;

    _loadHotkeys();
    _hasLaunchAtStartupKey = store.contains(keys::kLaunchAtStartup);
    _onboardingShown = store.getBool(keys::kOnboardingShown).value_or(false);
    _launchAtStartup.set(store.getBool(keys::kLaunchAtStartup).value_or(false));
    _localeCode.set(store.getString(keys::kUiLocale));
    _themeModeKey.set(store.getString(keys::kThemeMode).value_or("system"));

    _autoConvertWhileTyping.set(store.getBool(keys::kAutoConvertTyping).value_or(true));
    _autoConvertEager.set(store.getBool(keys::kAutoConvertEager).value_or(true));
    _typingDiagnostics.set(store.getBool(keys::kTypingDiagnostics).value_or(false));
    _fixTypos.set(store.getBool(keys::kFixTypos).value_or(true));
    _typoCodeApps.set(typoCodeAppsFromKey(store.getString(keys::kTypoCodeApps).value_or("")));

    _typoHintCount = store.getInt(keys::kTypoHintCount).value_or(0);
    _typoIntroShown = store.getBool(keys::kTypoIntroShown).value_or(false);
    _typoIntroAttempts = store.getInt(keys::kTypoIntroAttempts).value_or(0);
    _elevatedNoticeShown = store.getBool(keys::kElevatedNoticeShown).value_or(false);
    _elevatedNoticeAttempts = store.getInt(keys::kElevatedNoticeAttempts).value_or(0);
    _lastNotificationKind = store.getString(keys::kLastNotificationKind);

    _loadWordLists();
    _hudEnabled.set(store.getBool(keys::kHudEnabled).value_or(true));
    _soundsEnabled.set(store.getBool(keys::kSoundsEnabled).value_or(false));
    _loadSounds();
    _notifiedUpdateBuild.set(store.getInt(keys::kUpdateNotifiedBuild).value_or(0));
    _autoConvertHintCount = store.getInt(keys::kAutoConvertHintCount).value_or(0);
    _loadPairLists();
    _repairDuplicateHotkeys();
}

// -- persistence: nothing reaches the file before load() has opened the store --

void AppSettings::_persistBool(std::string_view key, bool value) {
    if (_store) _store->setBool(key, value);
}

void AppSettings::_persistInt(std::string_view key, std::int64_t value) {
    if (_store) _store->setInt(key, value);
}

void AppSettings::_persistString(std::string_view key, std::string_view value) {
    if (_store) _store->setString(key, value);
}

void AppSettings::_persistStrings(std::string_view key, const std::vector<std::u16string>& values) {
    if (!_store) return;
    std::vector<std::string> utf8;
    utf8.reserve(values.size());
    for (const std::u16string& value : values) utf8.push_back(runtime::utf16ToUtf8(value));
    _store->setStringList(key, utf8);
}

void AppSettings::_remove(std::string_view key) {
    if (_store) _store->remove(key);
}

// -- switches and choices --

void AppSettings::setLaunchAtStartup(bool value) {
    _launchAtStartup.set(value);
    _persistBool(keys::kLaunchAtStartup, value);
}

void AppSettings::setAutoConvertWhileTyping(bool value) {
    _autoConvertWhileTyping.set(value);
    _persistBool(keys::kAutoConvertTyping, value);
}

void AppSettings::setAutoConvertEager(bool value) {
    _autoConvertEager.set(value);
    _persistBool(keys::kAutoConvertEager, value);
}

void AppSettings::setTypingDiagnostics(bool value) {
    _typingDiagnostics.set(value);
    _persistBool(keys::kTypingDiagnostics, value);
}

void AppSettings::setFixTypos(bool value) {
    _fixTypos.set(value);
    _persistBool(keys::kFixTypos, value);
}

void AppSettings::setTypoCodeApps(TypoCodeApps value) {
    _typoCodeApps.set(value);
    _persistString(keys::kTypoCodeApps, typoCodeAppsKey(value));
}

void AppSettings::setHudEnabled(bool value) {
    _hudEnabled.set(value);
    _persistBool(keys::kHudEnabled, value);
}

void AppSettings::setSoundsEnabled(bool value) {
    _soundsEnabled.set(value);
    _persistBool(keys::kSoundsEnabled, value);
}

void AppSettings::setThemeModeKey(std::string_view key) {
    _themeModeKey.set(std::string(key));
    _persistString(keys::kThemeMode, key);
}

void AppSettings::setLocaleCode(std::optional<std::string> code) {
    _localeCode.set(code);
    if (code) {
        _persistString(keys::kUiLocale, *code);
    } else {
        _remove(keys::kUiLocale);
    }
}

// -- remembered state --

void AppSettings::markOnboardingShown() {
    _onboardingShown = true;
    _persistBool(keys::kOnboardingShown, true);
}

void AppSettings::markTypoIntroShown() {
    _typoIntroShown = true;
    _persistBool(keys::kTypoIntroShown, true);
}

void AppSettings::markElevatedNoticeShown() {
    _elevatedNoticeShown = true;
    _persistBool(keys::kElevatedNoticeShown, true);
}

void AppSettings::incrementTypoHintCount() {
    _persistInt(keys::kTypoHintCount, incremented(_typoHintCount));
}
void AppSettings::incrementTypoIntroAttempts() {
    _persistInt(keys::kTypoIntroAttempts, incremented(_typoIntroAttempts));
}
void AppSettings::incrementElevatedNoticeAttempts() {
    _persistInt(keys::kElevatedNoticeAttempts, incremented(_elevatedNoticeAttempts));
}
void AppSettings::incrementAutoConvertHintCount() {
    _persistInt(keys::kAutoConvertHintCount, incremented(_autoConvertHintCount));
}

void AppSettings::setLastNotificationKind(std::string_view kind) {
    _lastNotificationKind = std::string(kind);
    _persistString(keys::kLastNotificationKind, kind);
}

void AppSettings::setNotifiedUpdateBuild(std::int64_t build) {
    _notifiedUpdateBuild.set(build);
    _persistInt(keys::kUpdateNotifiedBuild, build);
}

}  // namespace vantor
