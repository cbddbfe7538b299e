#pragma once
// How a hotkey and the action it belongs to are named on screen, in the tray menu and in
// notices, in the interface language.

#include <array>
#include <string>

#include "keyboard_layout_kit/layout_switch_hotkey.h"
#include "vantor/l10n/app_localizations.h"

namespace vantor {

// The five actions that own a hotkey, in the settings' order (which is also the tray's).
enum class HotkeyAction { fixLayout, upper, lower, translit, addReplacement };

inline constexpr std::array<HotkeyAction, 5> kHotkeyActions = {HotkeyAction::fixLayout, HotkeyAction::upper,
                                                               HotkeyAction::lower, HotkeyAction::translit,
                                                               HotkeyAction::addReplacement};

class HotkeyText {
public:
    // "Double Shift", "Disabled", or the chord's "Ctrl+Alt+Shift+Win+<key>".
    static std::string label(const LayoutSwitchHotkey& hotkey, const l10n::AppLocalizations& texts);
    // "Fix layout", "Convert to uppercase", ...
    static std::string actionName(HotkeyAction action, const l10n::AppLocalizations& texts);
};

}  // namespace vantor
