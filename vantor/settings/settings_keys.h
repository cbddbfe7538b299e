#pragma once
// The names under which settings live in the preferences store.

#include <string_view>

namespace vantor::settings_keys {

inline constexpr std::string_view kLayoutSwitchHotkey = "layout_switch_hotkey";
inline constexpr std::string_view kHotkeyUpper = "hotkey_upper";
inline constexpr std::string_view kHotkeyLower = "hotkey_lower";
inline constexpr std::string_view kHotkeyTranslit = "hotkey_translit";
inline constexpr std::string_view kHotkeyAddReplacement = "hotkey_add_replacement";
inline constexpr std::string_view kLaunchAtStartup = "launch_at_startup";
inline constexpr std::string_view kOnboardingShown = "onboarding_shown";
inline constexpr std::string_view kAutoConvertTyping = "auto_convert_typing";
inline constexpr std::string_view kAutoConvertEager = "auto_convert_eager";
inline constexpr std::string_view kTypingDiagnostics = "typing_diagnostics";
inline constexpr std::string_view kFixTypos = "fix_typos";
inline constexpr std::string_view kTypoCodeApps = "typo_code_apps";
inline constexpr std::string_view kTypoHintCount = "typo_hint_count";
inline constexpr std::string_view kTypoIntroShown = "typo_intro_shown";
inline constexpr std::string_view kTypoIntroAttempts = "typo_intro_attempts";
inline constexpr std::string_view kElevatedNoticeShown = "elevated_notice_shown";
inline constexpr std::string_view kElevatedNoticeAttempts = "elevated_notice_attempts";
inline constexpr std::string_view kLastNotificationKind = "last_notification_kind";
inline constexpr std::string_view kUndoneWords = "undone_words";
inline constexpr std::string_view kAllowedWords = "allowed_words";
inline constexpr std::string_view kReplacements = "replacements";
inline constexpr std::string_view kExcludedApps = "excluded_apps";
inline constexpr std::string_view kHudEnabled = "hud_enabled";
inline constexpr std::string_view kSoundsEnabled = "sounds_enabled";
inline constexpr std::string_view kSoundLayoutPrefix = "sound_layout_";
inline constexpr std::string_view kLegacySoundFilePrefix = "sound_file_";  // an earlier version's form
inline constexpr std::string_view kAutoConvertHintCount = "auto_convert_hint_count";
inline constexpr std::string_view kUpdateNotifiedBuild = "update_notified_build";
inline constexpr std::string_view kUiLocale = "ui_locale";
inline constexpr std::string_view kThemeMode = "theme_mode";

}  // namespace vantor::settings_keys
