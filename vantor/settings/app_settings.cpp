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

AppSettings::AppSettings() {
    hotkeys_[0].replace(DoubleModifierHotkey{DoubleModifier::shift});
    hotkeys_[1].replace(defaultUpperHotkey());
    hotkeys_[2].replace(defaultLowerHotkey());
    hotkeys_[3].replace(defaultTranslitHotkey());
    hotkeys_[4].replace(defaultAddReplacementHotkey());
}

void AppSettings::load(const std::filesystem::path& file) {
    store_ = PrefsStore::shared(file);
    PrefsStore& store = *store_;

    loadHotkeys_();
    hasLaunchAtStartupKey_ = store.contains(keys::kLaunchAtStartup);
    onboardingShown_ = store.getBool(keys::kOnboardingShown).value_or(false);
    launchAtStartup_.set(store.getBool(keys::kLaunchAtStartup).value_or(false));
    localeCode_.set(store.getString(keys::kUiLocale));
    themeModeKey_.set(store.getString(keys::kThemeMode).value_or("system"));

    autoConvertWhileTyping_.set(store.getBool(keys::kAutoConvertTyping).value_or(true));
    autoConvertEager_.set(store.getBool(keys::kAutoConvertEager).value_or(true));
    typingDiagnostics_.set(store.getBool(keys::kTypingDiagnostics).value_or(false));
    fixTypos_.set(store.getBool(keys::kFixTypos).value_or(true));
    typoCodeApps_.set(typoCodeAppsFromKey(store.getString(keys::kTypoCodeApps).value_or("")));

    typoHintCount_ = store.getInt(keys::kTypoHintCount).value_or(0);
    typoIntroShown_ = store.getBool(keys::kTypoIntroShown).value_or(false);
    typoIntroAttempts_ = store.getInt(keys::kTypoIntroAttempts).value_or(0);
    elevatedNoticeShown_ = store.getBool(keys::kElevatedNoticeShown).value_or(false);
    elevatedNoticeAttempts_ = store.getInt(keys::kElevatedNoticeAttempts).value_or(0);
    lastNotificationKind_ = store.getString(keys::kLastNotificationKind);

    loadWordLists_();
    hudEnabled_.set(store.getBool(keys::kHudEnabled).value_or(true));
    soundsEnabled_.set(store.getBool(keys::kSoundsEnabled).value_or(false));
    loadSounds_();
    notifiedUpdateBuild_.set(store.getInt(keys::kUpdateNotifiedBuild).value_or(0));
    autoConvertHintCount_ = store.getInt(keys::kAutoConvertHintCount).value_or(0);
    loadPairLists_();
    repairDuplicateHotkeys_();
}

// -- persistence: nothing reaches the file before load() has opened the store --

void AppSettings::persistBool_(std::string_view key, bool value) {
    if (store_) store_->setBool(key, value);
}

void AppSettings::persistInt_(std::string_view key, std::int64_t value) {
    if (store_) store_->setInt(key, value);
}

void AppSettings::persistString_(std::string_view key, std::string_view value) {
    if (store_) store_->setString(key, value);
}

void AppSettings::persistStrings_(std::string_view key, const std::vector<std::u16string>& values) {
    if (!store_) return;
    std::vector<std::string> utf8;
    utf8.reserve(values.size());
    for (const std::u16string& value : values) utf8.push_back(runtime::utf16ToUtf8(value));
    store_->setStringList(key, utf8);
}

void AppSettings::remove_(std::string_view key) {
    if (store_) store_->remove(key);
}

// -- switches and choices --

void AppSettings::setLaunchAtStartup(bool value) {
    launchAtStartup_.set(value);
    persistBool_(keys::kLaunchAtStartup, value);
}

void AppSettings::setAutoConvertWhileTyping(bool value) {
    autoConvertWhileTyping_.set(value);
    persistBool_(keys::kAutoConvertTyping, value);
}

void AppSettings::setAutoConvertEager(bool value) {
    autoConvertEager_.set(value);
    persistBool_(keys::kAutoConvertEager, value);
}

void AppSettings::setTypingDiagnostics(bool value) {
    typingDiagnostics_.set(value);
    persistBool_(keys::kTypingDiagnostics, value);
}

void AppSettings::setFixTypos(bool value) {
    fixTypos_.set(value);
    persistBool_(keys::kFixTypos, value);
}

void AppSettings::setTypoCodeApps(TypoCodeApps value) {
    typoCodeApps_.set(value);
    persistString_(keys::kTypoCodeApps, typoCodeAppsKey(value));
}

void AppSettings::setHudEnabled(bool value) {
    hudEnabled_.set(value);
    persistBool_(keys::kHudEnabled, value);
}

void AppSettings::setSoundsEnabled(bool value) {
    soundsEnabled_.set(value);
    persistBool_(keys::kSoundsEnabled, value);
}

void AppSettings::setThemeModeKey(std::string_view key) {
    themeModeKey_.set(std::string(key));
    persistString_(keys::kThemeMode, key);
}

void AppSettings::setLocaleCode(std::optional<std::string> code) {
    localeCode_.set(code);
    if (code) {
        persistString_(keys::kUiLocale, *code);
    } else {
        remove_(keys::kUiLocale);
    }
}

// -- remembered state --

void AppSettings::markOnboardingShown() {
    onboardingShown_ = true;
    persistBool_(keys::kOnboardingShown, true);
}

void AppSettings::markTypoIntroShown() {
    typoIntroShown_ = true;
    persistBool_(keys::kTypoIntroShown, true);
}

void AppSettings::markElevatedNoticeShown() {
    elevatedNoticeShown_ = true;
    persistBool_(keys::kElevatedNoticeShown, true);
}

void AppSettings::incrementTypoHintCount() {
    persistInt_(keys::kTypoHintCount, incremented(typoHintCount_));
}
void AppSettings::incrementTypoIntroAttempts() {
    persistInt_(keys::kTypoIntroAttempts, incremented(typoIntroAttempts_));
}
void AppSettings::incrementElevatedNoticeAttempts() {
    persistInt_(keys::kElevatedNoticeAttempts, incremented(elevatedNoticeAttempts_));
}
void AppSettings::incrementAutoConvertHintCount() {
    persistInt_(keys::kAutoConvertHintCount, incremented(autoConvertHintCount_));
}

void AppSettings::setLastNotificationKind(std::string_view kind) {
    lastNotificationKind_ = std::string(kind);
    persistString_(keys::kLastNotificationKind, kind);
}

void AppSettings::setNotifiedUpdateBuild(std::int64_t build) {
    notifiedUpdateBuild_.set(build);
    persistInt_(keys::kUpdateNotifiedBuild, build);
}

}  // namespace vantor
