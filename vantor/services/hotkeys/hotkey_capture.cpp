/*
 * Sorts one key press into cancel, ignore, refuse or accept through a chain of early returns, so
 * the first rule that matches decides. A press that passes the modifier rules becomes a chord,
 * whose identity is then looked up among the hotkeys already in use.
 */
#include "vantor/services/hotkeys/hotkey_capture.h"

#include "vantor/settings/app_settings.h"

namespace vantor {

CaptureVerdict HotkeyCapture::judge(const CapturedKey& key, const TakenHotkeys& taken,
                                    const l10n::AppLocalizations& texts) {
    using Outcome = CaptureVerdict::Outcome;
    // Tested before the modifiers, so Escape with Ctrl held cancels too instead of becoming a
    // chord.
    if (key.escape) return {Outcome::cancel, std::nullopt, {}};
    if (key.modifierOnly) return {Outcome::ignore, std::nullopt, {}};
    // Shift is left out on purpose of the test: Shift+A alone is still refused.
    if (!key.control && !key.alt && !key.meta)
        return {Outcome::refuse, std::nullopt, texts.hotkeyCaptureNeedModifier()};
    // Ctrl+Alt is AltGr on many layouts: such a chord would swallow characters people type.
    if (key.control && key.alt) return {Outcome::refuse, std::nullopt, texts.hotkeyCaptureCtrlAlt()};

    ChordHotkey chord{key.control, key.shift, key.alt,
                      key.meta,    key.usage, key.label.empty() ? "?" : key.label};
    // A chord that has no identity skips the lookup and is accepted.
    if (const auto identity = AppSettings::hotkeyIdentity(LayoutSwitchHotkey(chord))) {
        if (const auto owner = taken.find(*identity); owner != taken.end())
            return {Outcome::refuse, std::nullopt, texts.hotkeyTaken(owner->second)};
    }
    return {Outcome::accept, chord, {}};
}

}  // namespace vantor
