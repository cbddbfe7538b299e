/*
 * Builds the rows of the hotkey picker and decides what picking one leads to. taken maps the other
 * actions' hotkeys to their names; options uses that map to mark rows, and choose uses it again to
 * refuse a row that has an owner, so both need the same map. Owners are found by identity, while
 * the current row is found by serialized form.
 */
#include "vantor/services/hotkeys/hotkey_picker_options.h"

#include "vantor/settings/app_settings.h"

namespace vantor {

ChordHotkey HotkeyPickerOptions::pausePreset() {
    ChordHotkey pause;
    pause.usage = 0x70048;
    pause.label = "Pause";
    return pause;
}

TakenHotkeys HotkeyPickerOptions::taken(HotkeyAction edited, const std::array<LayoutSwitchHotkey, 5>& hotkeys,
                                        const l10n::AppLocalizations& texts) {
    TakenHotkeys result;
    // hotkeys is read in step with kHotkeyActions, so the caller must fill it in that order. If
    // two actions share an identity, emplace keeps the first, and the earlier action is named as
    // the owner.
    for (std::size_t i = 0; i < kHotkeyActions.size(); ++i) {
        if (kHotkeyActions[i] == edited) continue;
        if (const auto identity = AppSettings::hotkeyIdentity(hotkeys[i]))
            result.emplace(*identity, HotkeyText::actionName(kHotkeyActions[i], texts));
    }
    return result;
}

std::vector<HotkeyOption> HotkeyPickerOptions::options(const LayoutSwitchHotkey& current,
                                                       const TakenHotkeys& taken,
                                                       const l10n::AppLocalizations& texts) {
    std::vector<LayoutSwitchHotkey> values = {DoubleModifierHotkey{DoubleModifier::shift},
                                              DoubleModifierHotkey{DoubleModifier::control},
                                              DoubleModifierHotkey{DoubleModifier::alt}, pausePreset()};
    const ChordHotkey* chord = current.chord();
    // Pause is a chord too but already has a row, so it must not be added again. With Ctrl+Shift+U
    // current there are 4 presets, 1 chord and 2 closing rows, 7 in all; with Pause current there
    // are 6.
    const bool customChord = chord && AppSettings::hotkeyIdentity(current) !=
                                          AppSettings::hotkeyIdentity(LayoutSwitchHotkey(pausePreset()));
    if (customChord) values.push_back(current);

    std::vector<HotkeyOption> result;
    for (const LayoutSwitchHotkey& value : values) {
        std::string title = HotkeyText::label(value, texts);
        if (const auto identity = AppSettings::hotkeyIdentity(value)) {
            if (const auto owner = taken.find(*identity); owner != taken.end())
                title += " · " + owner->second;
        }
        result.push_back({title, value, value.serialize() == current.serialize()});
    }
    result.push_back({texts.hotkeyCustom(), std::nullopt, false});
    result.push_back({texts.hotkeyDisabled(), LayoutSwitchHotkey(DisabledHotkey{}), current.isDisabled()});
    return result;
}

HotkeyChoice HotkeyPickerOptions::choose(const HotkeyOption& option, const TakenHotkeys& taken,
                                         const l10n::AppLocalizations& texts) {
    // Has to come first: the capture row holds no hotkey, and the next step dereferences it.
    if (option.captures()) return {HotkeyChoice::Outcome::openCapture, std::nullopt, {}};
    // A disabled hotkey has no identity, so it is stored however many other actions are disabled.
    if (const auto identity = AppSettings::hotkeyIdentity(*option.hotkey)) {
        if (const auto owner = taken.find(*identity); owner != taken.end())
            return {HotkeyChoice::Outcome::refuse, std::nullopt, texts.hotkeyTaken(owner->second)};
    }
    return {HotkeyChoice::Outcome::store, option.hotkey, {}};
}

}  // namespace vantor
