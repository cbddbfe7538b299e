#pragma once
// What the hotkey picker offers for one action: the common choices, the current chord when it
// is not one of them, "Custom shortcut…" and "Disabled", each marked with the action that
// already uses it. Choosing one is a decision with its reason, so the screen only shows it.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "keyboard_layout_kit/layout_switch_hotkey.h"
#include "vantor/l10n/app_localizations.h"
#include "vantor/services/hotkeys/hotkey_text.h"

namespace vantor {

// Hotkey identity (AppSettings::hotkeyIdentity) -> the name of the action that uses it.
using TakenHotkeys = std::map<std::string, std::string>;

struct HotkeyOption {
    std::string title;                         // with " · <owner>" when another action uses it
    std::optional<LayoutSwitchHotkey> hotkey;  // none for the capture entry
    bool current = false;

    bool captures() const { return !hotkey.has_value(); }
    bool operator==(const HotkeyOption&) const = default;
};

struct HotkeyChoice {
    enum class Outcome { store, openCapture, refuse };
    Outcome outcome = Outcome::refuse;
    std::optional<LayoutSwitchHotkey> hotkey;  // what to store
    std::string reason;                        // the toast text when refused

    bool operator==(const HotkeyChoice&) const = default;
};

class HotkeyPickerOptions {
public:
    // The Pause key alone, a preset because it is free in almost every program.
    static ChordHotkey pausePreset();

    // The other four actions' hotkeys by identity, disabled ones left out.
    static TakenHotkeys taken(HotkeyAction edited, const std::array<LayoutSwitchHotkey, 5>& hotkeys,
                              const l10n::AppLocalizations& texts);
    static std::vector<HotkeyOption> options(const LayoutSwitchHotkey& current, const TakenHotkeys& taken,
                                             const l10n::AppLocalizations& texts);
    static HotkeyChoice choose(const HotkeyOption& option, const TakenHotkeys& taken,
                               const l10n::AppLocalizations& texts);
};

}  // namespace vantor
