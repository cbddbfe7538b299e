#pragma once
// The capture dialog's judgement of one key press: ignore it, refuse it with the error line,
// or take it as the new chord.

#include <cstdint>
#include <optional>
#include <string>

#include "keyboard_layout_kit/layout_switch_hotkey.h"
#include "vantor/l10n/app_localizations.h"
#include "vantor/services/hotkeys/hotkey_picker_options.h"

namespace vantor {

// One key press as the dialog sees it; the screen fills it from its toolkit's key event.
struct CapturedKey {
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;
    bool modifierOnly = false;  // Shift, Ctrl, Alt, Win, Caps Lock, Fn pressed on its own
    bool escape = false;
    std::int64_t usage = 0;  // USB HID usage with its page
    std::string label;       // the key's printed label; "Space" for the space bar

    bool operator==(const CapturedKey&) const = default;
};

struct CaptureVerdict {
    enum class Outcome { ignore, cancel, refuse, accept };
    Outcome outcome = Outcome::ignore;
    std::optional<ChordHotkey> chord;  // when accepted
    std::string errorLine;             // when refused

    bool operator==(const CaptureVerdict&) const = default;
};

class HotkeyCapture {
public:
    static CaptureVerdict judge(const CapturedKey& key, const TakenHotkeys& taken,
                                const l10n::AppLocalizations& texts);
};

}  // namespace vantor
