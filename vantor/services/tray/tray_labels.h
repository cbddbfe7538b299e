#pragma once
// Everything the tray menu shows, rebuilt whenever the language, a hotkey or the program's
// state changes. A value: the view compares it to decide whether to redraw.

#include <array>
#include <optional>
#include <string>

#include "keyboard_layout_kit/layout_switch_hotkey.h"
#include "vantor/l10n/app_localizations.h"
#include "vantor/services/hotkeys/hotkey_text.h"

namespace vantor {

// The text operations the menu offers, in menu order; the same order as the hotkeys.
using TrayOp = HotkeyAction;

struct TrayEntry {
    TrayOp op = TrayOp::fixLayout;
    std::string label;
    std::string hotkeyLabel;  // empty when the operation's hotkey is disabled

    bool operator==(const TrayEntry&) const = default;
};

// What the program is worried about; each adds an entry at the top of the menu.
struct TrayStatus {
    bool keyboardAccessProblem = false;
    bool competitorRunning = false;
    std::optional<std::string> updateVersion;  // "1.4.0 (81)", or a store's display version

    bool needsAttention() const { return keyboardAccessProblem || competitorRunning || updateVersion; }
    bool flashes() const { return updateVersion.has_value(); }
    bool operator==(const TrayStatus&) const = default;
};

struct TrayLabels {
    std::array<TrayEntry, 5> entries;
    std::string settingsLabel;
    std::string quitLabel;
    std::string title;
    std::optional<std::string> noAccessLabel;
    std::optional<std::string> competitorLabel;
    std::optional<std::string> updateLabel;

    static TrayLabels build(const l10n::AppLocalizations& texts,
                            const std::array<LayoutSwitchHotkey, 5>& hotkeys, const TrayStatus& status);
    bool operator==(const TrayLabels&) const = default;
};

// "fixLayout", "upper", ...: the operation's name in the journal and as its menu item's key.
const char* trayOpName(TrayOp op);

}  // namespace vantor
