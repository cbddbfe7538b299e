/*
 * Turns a hotkey into its on-screen text and an action into its name, using the catalogue the
 * caller passes in. Disabled and double-modifier hotkeys get translated names; a chord falls
 * through to its own display text.
 */
#include "vantor/services/hotkeys/hotkey_text.h"

namespace vantor {

std::string HotkeyText::label(const LayoutSwitchHotkey& hotkey, const l10n::AppLocalizations& texts) {
    if (hotkey.isDisabled()) return texts.hotkeyDisabled();
    if (const DoubleModifierHotkey* twice = hotkey.doubleModifier()) {
        switch (twice->modifier) {
            case DoubleModifier::shift:
                return texts.hotkeyDoubleShift();
            case DoubleModifier::control:
                return texts.hotkeyDoubleControl();
            case DoubleModifier::alt:
                return texts.hotkeyDoubleAlt();
        }
    }
    // Without a display text the label is an empty string, not an error.
    return hotkey.display().value_or(std::string());
}

std::string HotkeyText::actionName(HotkeyAction action, const l10n::AppLocalizations& texts) {
    switch (action) {
        case HotkeyAction::fixLayout:
            return texts.hotkeyLabel();
        case HotkeyAction::upper:
            return texts.opUpperLabel();
        case HotkeyAction::lower:
            return texts.opLowerLabel();
        case HotkeyAction::translit:
            return texts.opTranslitLabel();
        case HotkeyAction::addReplacement:
            return texts.opAddReplacementLabel();
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers that check
    // enum switches can point out a new action that lacks a name.
    return {};
}

}  // namespace vantor
