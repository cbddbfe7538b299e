#pragma once
// Every user preference and every small piece of remembered state of the app, held in memory
// (observable where screens and services follow it) and persisted in the preferences store.
// Writes change memory and notify first, then persist; before load() they change memory only.
// Runs on the app's event loop thread.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_layout_kit/layout_switch_hotkey.h"
#include "prefs_kit/prefs_store.h"
#include "runtime/observable.h"
#include "vantor/core/judgement/typo_policy.h"
#include "vantor/settings/excluded_app_list.h"
#include "vantor/settings/key_sound_assignment.h"
#include "vantor/settings/replacement_list.h"
#include "vantor/settings/sound_choice.h"
#include "vantor/settings/word_list.h"

namespace vantor {

// Ctrl+Shift+<key> chords, keys as USB HID usages of the keyboard page.
ChordHotkey defaultUpperHotkey();           // U, 0x70018
ChordHotkey defaultLowerHotkey();           // L, 0x7000F
ChordHotkey defaultTranslitHotkey();        // T, 0x70017
ChordHotkey defaultAddReplacementHotkey();  // R, 0x70015

class AppSettings {
public:
    static constexpr std::size_t kHotkeyCount = 5;
    using HotkeyObservable = runtime::Observable<LayoutSwitchHotkey>;

    // Built-in defaults until load(). The program makes one and hands it to whoever needs it.
    AppSettings();
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    // Opens the store of `file` (shared), fills every field, then repairs duplicate hotkeys.
    void load(const std::filesystem::path& file = PrefsStore::defaultFilePath());
    bool isLoaded() const { return store_ != nullptr; }
    // The store load() opened (the same one PrefsStore::shared() gives for its file); null
    // before load().
    std::shared_ptr<PrefsStore> prefsStore() const { return store_; }

    // -- hotkeys: layout switch, upper, lower, transliteration, add replacement --
    const HotkeyObservable& layoutSwitchHotkey() const { return hotkeys_[0]; }
    const HotkeyObservable& upperHotkey() const { return hotkeys_[1]; }
    const HotkeyObservable& lowerHotkey() const { return hotkeys_[2]; }
    const HotkeyObservable& translitHotkey() const { return hotkeys_[3]; }
    const HotkeyObservable& addReplacementHotkey() const { return hotkeys_[4]; }
    // The five in this order, which is also the priority of the duplicate repair.
    std::array<const HotkeyObservable*, kHotkeyCount> hotkeyNotifiers() const;
    void setHotkey(const LayoutSwitchHotkey& hotkey);
    void setUpperHotkey(const LayoutSwitchHotkey& hotkey);
    void setLowerHotkey(const LayoutSwitchHotkey& hotkey);
    void setTranslitHotkey(const LayoutSwitchHotkey& hotkey);
    void setAddReplacementHotkey(const LayoutSwitchHotkey& hotkey);
    // What makes two hotkeys the same keys: nothing for a disabled one; "doubleShift" etc.;
    // "chord:" + modifiers + ":" + usage for a chord (the label does not count).
    static std::optional<std::string> hotkeyIdentity(const LayoutSwitchHotkey& hotkey);

    // -- switches and choices --
    const runtime::Observable<bool>& launchAtStartup() const { return launchAtStartup_; }
    bool hasLaunchAtStartupKey() const { return hasLaunchAtStartupKey_; }
    const runtime::Observable<bool>& autoConvertWhileTyping() const { return autoConvertWhileTyping_; }
    const runtime::Observable<bool>& autoConvertEager() const { return autoConvertEager_; }
    const runtime::Observable<bool>& typingDiagnostics() const { return typingDiagnostics_; }
    const runtime::Observable<bool>& fixTypos() const { return fixTypos_; }
    const runtime::Observable<TypoCodeApps>& typoCodeApps() const { return typoCodeApps_; }
    const runtime::Observable<bool>& hudEnabled() const { return hudEnabled_; }
    const runtime::Observable<bool>& soundsEnabled() const { return soundsEnabled_; }
    const runtime::Observable<std::optional<std::string>>& localeCode() const { return localeCode_; }
    const runtime::Observable<std::string>& themeModeKey() const { return themeModeKey_; }
    void setLaunchAtStartup(bool value);
    void setAutoConvertWhileTyping(bool value);
    void setAutoConvertEager(bool value);
    void setTypingDiagnostics(bool value);
    void setFixTypos(bool value);
    void setTypoCodeApps(TypoCodeApps value);
    void setHudEnabled(bool value);
    void setSoundsEnabled(bool value);
    void setThemeModeKey(std::string_view key);
    void setLocaleCode(std::optional<std::string> code);  // nothing follows the system

    // -- remembered state --
    bool onboardingShown() const { return onboardingShown_; }
    bool typoIntroShown() const { return typoIntroShown_; }
    bool elevatedNoticeShown() const { return elevatedNoticeShown_; }
    std::int64_t typoHintCount() const { return typoHintCount_; }
    std::int64_t typoIntroAttempts() const { return typoIntroAttempts_; }
    std::int64_t elevatedNoticeAttempts() const { return elevatedNoticeAttempts_; }
    std::int64_t autoConvertHintCount() const { return autoConvertHintCount_; }
    const std::optional<std::string>& lastNotificationKind() const { return lastNotificationKind_; }
    const runtime::Observable<std::int64_t>& notifiedUpdateBuild() const { return notifiedUpdateBuild_; }
    void markOnboardingShown();
    void markTypoIntroShown();
    void markElevatedNoticeShown();
    void incrementTypoHintCount();
    void incrementTypoIntroAttempts();
    void incrementElevatedNoticeAttempts();
    void incrementAutoConvertHintCount();
    void setLastNotificationKind(std::string_view kind);
    void setNotifiedUpdateBuild(std::int64_t build);

    // -- word lists: auto-fix exceptions and the personal dictionary --
    const runtime::Observable<WordList>& undoneWords() const { return undoneWords_; }
    const runtime::Observable<WordList>& allowedWords() const { return allowedWords_; }
    void addAllowedWord(std::u16string_view word);  // also leaves the exceptions
    void addUndoneWord(std::u16string_view word);   // also leaves the dictionary
    void removeAllowedWord(std::u16string_view word);
    void removeUndoneWord(std::u16string_view word);
    void clearAllowedWords();
    void clearUndoneWords();
    void importAllowedWords(const WordList& words);
    void importUndoneWords(const WordList& words);

    // -- replacements --
    const runtime::Observable<ReplacementList>& replacements() const { return replacements_; }
    void addReplacement(std::u16string_view abbreviation, std::u16string_view expansion);
    void updateReplacement(std::u16string_view oldAbbreviation, std::u16string_view newAbbreviation,
                           std::u16string_view expansion);
    void removeReplacement(std::u16string_view abbreviation);
    void clearReplacements();
    void importReplacements(const ReplacementList& pairs);

    // -- excluded apps --
    const runtime::Observable<ExcludedAppList>& excludedApps() const { return excludedApps_; }
    void addExcludedApp(std::u16string_view appId, std::u16string_view displayName);
    void removeExcludedApp(std::u16string_view appId);
    void clearExcludedApps();
    bool isAppExcluded(std::u16string_view appId) const;

    // -- key sounds --
    const runtime::Observable<SoundChoiceMap>& soundChoices() const { return soundChoices_; }
    SoundChoiceMap effectiveSoundChoices(const std::vector<std::string>& layoutIds) const;
    // Returns the other layouts silenced because they played the same sound.
    std::vector<std::string> setSoundChoice(const std::string& layoutId, const SoundChoice& choice,
                                            const std::vector<std::string>& layoutIds);

private:
    void loadHotkeys_();
    void loadWordLists_();
    void loadPairLists_();
    std::optional<std::vector<std::u16string>> readStrings_(std::string_view key) const;
    void loadSounds_();
    void repairDuplicateHotkeys_();
    void setHotkeyAt_(std::size_t index, const LayoutSwitchHotkey& hotkey);

    void persistBool_(std::string_view key, bool value);
    void persistInt_(std::string_view key, std::int64_t value);
    void persistString_(std::string_view key, std::string_view value);
    void persistStrings_(std::string_view key, const std::vector<std::u16string>& values);
    void remove_(std::string_view key);

    void storeWords_(runtime::Observable<WordList>& list, std::string_view key, WordList words);
    void clearWords_(runtime::Observable<WordList>& list, std::string_view key);
    void storeReplacements_(ReplacementList list);
    void storeExcludedApps_(ExcludedAppList list);

    std::array<HotkeyObservable, kHotkeyCount> hotkeys_;
    runtime::Observable<bool> launchAtStartup_{false};
    bool hasLaunchAtStartupKey_ = false;
    bool onboardingShown_ = false;
    runtime::Observable<bool> autoConvertWhileTyping_{true};
    runtime::Observable<bool> autoConvertEager_{true};
    runtime::Observable<bool> typingDiagnostics_{false};
    runtime::Observable<bool> fixTypos_{true};
    runtime::Observable<TypoCodeApps> typoCodeApps_{TypoCodeApps::cyrillic};
    std::int64_t typoHintCount_ = 0;
    bool typoIntroShown_ = false;
    std::int64_t typoIntroAttempts_ = 0;
    bool elevatedNoticeShown_ = false;
    std::int64_t elevatedNoticeAttempts_ = 0;
    std::optional<std::string> lastNotificationKind_;
    runtime::Observable<WordList> undoneWords_;
    runtime::Observable<WordList> allowedWords_;
    runtime::Observable<ReplacementList> replacements_;
    runtime::Observable<ExcludedAppList> excludedApps_;
    runtime::Observable<bool> hudEnabled_{true};
    runtime::Observable<bool> soundsEnabled_{false};
    runtime::Observable<SoundChoiceMap> soundChoices_;
    std::int64_t autoConvertHintCount_ = 0;
    runtime::Observable<std::int64_t> notifiedUpdateBuild_{0};
    runtime::Observable<std::optional<std::string>> localeCode_;
    runtime::Observable<std::string> themeModeKey_{"system"};
    std::shared_ptr<PrefsStore> store_;
};

}  // namespace vantor
