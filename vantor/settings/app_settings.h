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
#include "vantor/core/judgement/typo_policy.h"
#include "vantor/settings/excluded_app_list.h"
#include "vantor/settings/key_sound_assignment.h"
#include "vantor/settings/observable.h"
#include "vantor/settings/replacement_list.h"
#include "vantor/settings/sound_choice.h"
#include "vantor/settings/store/prefs_store.h"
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
    using HotkeyObservable = Observable<LayoutSwitchHotkey>;

    // The one instance of the process, with built-in defaults until load().
    static AppSettings& instance();

    AppSettings();  // built-in defaults; tests and tools make their own
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    // Opens the store of `file` (shared), fills every field, then repairs duplicate hotkeys.
    void load(const std::filesystem::path& file = PrefsStore::defaultFilePath());
    bool isLoaded() const { return _store != nullptr; }
    // The store load() opened (the same one PrefsStore::shared() gives for its file); null
    // before load().
    std::shared_ptr<PrefsStore> prefsStore() const { return _store; }

    // -- hotkeys: layout switch, upper, lower, transliteration, add replacement --
    const HotkeyObservable& layoutSwitchHotkey() const { return _hotkeys[0]; }
    const HotkeyObservable& upperHotkey() const { return _hotkeys[1]; }
    const HotkeyObservable& lowerHotkey() const { return _hotkeys[2]; }
    const HotkeyObservable& translitHotkey() const { return _hotkeys[3]; }
    const HotkeyObservable& addReplacementHotkey() const { return _hotkeys[4]; }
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
    const Observable<bool>& launchAtStartup() const { return _launchAtStartup; }
    bool hasLaunchAtStartupKey() const { return _hasLaunchAtStartupKey; }
    const Observable<bool>& autoConvertWhileTyping() const { return _autoConvertWhileTyping; }
    const Observable<bool>& autoConvertEager() const { return _autoConvertEager; }
    const Observable<bool>& typingDiagnostics() const { return _typingDiagnostics; }
    const Observable<bool>& fixTypos() const { return _fixTypos; }
    const Observable<TypoCodeApps>& typoCodeApps() const { return _typoCodeApps; }
    const Observable<bool>& hudEnabled() const { return _hudEnabled; }
    const Observable<bool>& soundsEnabled() const { return _soundsEnabled; }
    const Observable<std::optional<std::string>>& localeCode() const { return _localeCode; }
    const Observable<std::string>& themeModeKey() const { return _themeModeKey; }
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
    bool onboardingShown() const { return _onboardingShown; }
    bool typoIntroShown() const { return _typoIntroShown; }
    bool elevatedNoticeShown() const { return _elevatedNoticeShown; }
    std::int64_t typoHintCount() const { return _typoHintCount; }
    std::int64_t typoIntroAttempts() const { return _typoIntroAttempts; }
    std::int64_t elevatedNoticeAttempts() const { return _elevatedNoticeAttempts; }
    std::int64_t autoConvertHintCount() const { return _autoConvertHintCount; }
    const std::optional<std::string>& lastNotificationKind() const { return _lastNotificationKind; }
    const Observable<std::int64_t>& notifiedUpdateBuild() const { return _notifiedUpdateBuild; }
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
    const Observable<WordList>& undoneWords() const { return _undoneWords; }
    const Observable<WordList>& allowedWords() const { return _allowedWords; }
    void addAllowedWord(std::u16string_view word);  // also leaves the exceptions
    void addUndoneWord(std::u16string_view word);   // also leaves the dictionary
    void removeAllowedWord(std::u16string_view word);
    void removeUndoneWord(std::u16string_view word);
    void clearAllowedWords();
    void clearUndoneWords();
    void importAllowedWords(const WordList& words);
    void importUndoneWords(const WordList& words);

    // -- replacements --
    const Observable<ReplacementList>& replacements() const { return _replacements; }
    void addReplacement(std::u16string_view abbreviation, std::u16string_view expansion);
    void updateReplacement(std::u16string_view oldAbbreviation, std::u16string_view newAbbreviation,
                           std::u16string_view expansion);
    void removeReplacement(std::u16string_view abbreviation);
    void clearReplacements();
    void importReplacements(const ReplacementList& pairs);

    // -- excluded apps --
    const Observable<ExcludedAppList>& excludedApps() const { return _excludedApps; }
    void addExcludedApp(std::u16string_view appId, std::u16string_view displayName);
    void removeExcludedApp(std::u16string_view appId);
    void clearExcludedApps();
    bool isAppExcluded(std::u16string_view appId) const;

    // -- key sounds --
    const Observable<SoundChoiceMap>& soundChoices() const { return _soundChoices; }
    SoundChoiceMap effectiveSoundChoices(const std::vector<std::string>& layoutIds) const;
    // Returns the other layouts silenced because they played the same sound.
    std::vector<std::string> setSoundChoice(const std::string& layoutId, const SoundChoice& choice,
                                            const std::vector<std::string>& layoutIds);

private:
    void _loadHotkeys();
    void _loadWordLists();
    void _loadPairLists();
    std::optional<std::vector<std::u16string>> _readStrings(std::string_view key) const;
    void _loadSounds();
    void _repairDuplicateHotkeys();
    void _setHotkeyAt(std::size_t index, const LayoutSwitchHotkey& hotkey);

    void _persistBool(std::string_view key, bool value);
    void _persistInt(std::string_view key, std::int64_t value);
    void _persistString(std::string_view key, std::string_view value);
    void _persistStrings(std::string_view key, const std::vector<std::u16string>& values);
    void _remove(std::string_view key);

    void _storeWords(Observable<WordList>& list, std::string_view key, WordList words);
    void _clearWords(Observable<WordList>& list, std::string_view key);
    void _storeReplacements(ReplacementList list);
    void _storeExcludedApps(ExcludedAppList list);

    std::array<HotkeyObservable, kHotkeyCount> _hotkeys;
    Observable<bool> _launchAtStartup{false};
    bool _hasLaunchAtStartupKey = false;
    bool _onboardingShown = false;
    Observable<bool> _autoConvertWhileTyping{true};
    Observable<bool> _autoConvertEager{true};
    Observable<bool> _typingDiagnostics{false};
    Observable<bool> _fixTypos{true};
    Observable<TypoCodeApps> _typoCodeApps{TypoCodeApps::cyrillic};
    std::int64_t _typoHintCount = 0;
    bool _typoIntroShown = false;
    std::int64_t _typoIntroAttempts = 0;
    bool _elevatedNoticeShown = false;
    std::int64_t _elevatedNoticeAttempts = 0;
    std::optional<std::string> _lastNotificationKind;
    Observable<WordList> _undoneWords;
    Observable<WordList> _allowedWords;
    Observable<ReplacementList> _replacements;
    Observable<ExcludedAppList> _excludedApps;
    Observable<bool> _hudEnabled{true};
    Observable<bool> _soundsEnabled{false};
    Observable<SoundChoiceMap> _soundChoices;
    std::int64_t _autoConvertHintCount = 0;
    Observable<std::int64_t> _notifiedUpdateBuild{0};
    Observable<std::optional<std::string>> _localeCode;
    Observable<std::string> _themeModeKey{"system"};
    std::shared_ptr<PrefsStore> _store;
};

}  // namespace vantor
