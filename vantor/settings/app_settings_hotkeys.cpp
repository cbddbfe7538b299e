// Hotkeys: reading, setting, identity and the repair of two actions on the same keys.
#include <set>

#include "runtime/debug_print.h"
#include "vantor/settings/app_settings.h"
#include "vantor/settings/settings_keys.h"

namespace vantor {

namespace keys = settings_keys;

namespace {

constexpr std::array<std::string_view, AppSettings::kHotkeyCount> kHotkeyKeys{
    keys::kLayoutSwitchHotkey, keys::kHotkeyUpper, keys::kHotkeyLower, keys::kHotkeyTranslit,
    keys::kHotkeyAddReplacement};

LayoutSwitchHotkey defaultHotkeyAt(std::size_t index) {
    switch (index) {
        case 1:
            return defaultUpperHotkey();
        case 2:
            return defaultLowerHotkey();
        case 3:
            return defaultTranslitHotkey();
        case 4:
            return defaultAddReplacementHotkey();
        default:
            return DoubleModifierHotkey{DoubleModifier::shift};
    }
}

}  // namespace

std::array<const AppSettings::HotkeyObservable*, AppSettings::kHotkeyCount> AppSettings::hotkeyNotifiers()
    const {
    return {&_hotkeys[0], &_hotkeys[1], &_hotkeys[2], &_hotkeys[3], &_hotkeys[4]};
}

std::optional<std::string> AppSettings::hotkeyIdentity(const LayoutSwitchHotkey& hotkey) {
    if (hotkey.isDisabled()) return std::nullopt;
    if (const DoubleModifierHotkey* tap = hotkey.doubleModifier()) {
        switch (tap->modifier) {
            case DoubleModifier::control:
                return "doubleControl";
            case DoubleModifier::alt:
                return "doubleAlt";
            case DoubleModifier::shift:
                break;
        }
        return "doubleShift";
    }
    const ChordHotkey& chord = *hotkey.chord();
    std::string modifiers;
    for (auto [set, name] : {std::pair{chord.control, "control"}, std::pair{chord.shift, "shift"},
                             std::pair{chord.alt, "alt"}, std::pair{chord.meta, "meta"}}) {
        if (!set) continue;
        if (!modifiers.empty()) modifiers += '+';
        modifiers += name;
    }
    return "chord:" + modifiers + ":" + std::to_string(chord.usage);
}

void AppSettings::_loadHotkeys() {
    for (std::size_t i = 0; i < kHotkeyCount; ++i) {
        const std::optional<std::string> text = _store->getString(kHotkeyKeys[i]);
        _hotkeys[i].set(text ? LayoutSwitchHotkey::parse(*text) : defaultHotkeyAt(i));
    }
}

void AppSettings::_setHotkeyAt(std::size_t index, const LayoutSwitchHotkey& hotkey) {
    _hotkeys[index].set(hotkey);
    _persistString(kHotkeyKeys[index], hotkey.serialize());
}

void AppSettings::setHotkey(const LayoutSwitchHotkey& hotkey) {
    _setHotkeyAt(0, hotkey);
}
void AppSettings::setUpperHotkey(const LayoutSwitchHotkey& hotkey) {
    _setHotkeyAt(1, hotkey);
}
void AppSettings::setLowerHotkey(const LayoutSwitchHotkey& hotkey) {
    _setHotkeyAt(2, hotkey);
}
void AppSettings::setTranslitHotkey(const LayoutSwitchHotkey& hotkey) {
    _setHotkeyAt(3, hotkey);
}
void AppSettings::setAddReplacementHotkey(const LayoutSwitchHotkey& hotkey) {
    _setHotkeyAt(4, hotkey);
}

void AppSettings::_repairDuplicateHotkeys() {
    // Earlier actions win; a later one on the same keys falls back to its default, or to
    // nothing when the default is taken as well.
    std::set<std::string> taken;
    for (std::size_t i = 0; i < kHotkeyCount; ++i) {
        const LayoutSwitchHotkey current = _hotkeys[i].value();
        const std::optional<std::string> identity = hotkeyIdentity(current);
        if (!identity) continue;
        if (taken.insert(*identity).second) continue;

        LayoutSwitchHotkey replacement = defaultHotkeyAt(i);
        const std::optional<std::string> defaultIdentity = hotkeyIdentity(replacement);
        if (!defaultIdentity || taken.contains(*defaultIdentity)) replacement = DisabledHotkey{};
        runtime::debugPrint("[Settings] duplicate hotkey #" + std::to_string(i) + " " + current.serialize() +
                            " -> " + replacement.serialize());
        _setHotkeyAt(i, replacement);
        if (auto replacementIdentity = hotkeyIdentity(replacement)) taken.insert(*replacementIdentity);
    }
}

}  // namespace vantor
