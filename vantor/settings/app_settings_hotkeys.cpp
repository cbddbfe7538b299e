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
    return {&hotkeys_[0], &hotkeys_[1], &hotkeys_[2], &hotkeys_[3], &hotkeys_[4]};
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

void AppSettings::loadHotkeys_() {
    for (std::size_t i = 0; i < kHotkeyCount; ++i) {
        const std::optional<std::string> text = store_->getString(kHotkeyKeys[i]);
        hotkeys_[i].set(text ? LayoutSwitchHotkey::parse(*text) : defaultHotkeyAt(i));
    }
}

void AppSettings::setHotkeyAt_(std::size_t index, const LayoutSwitchHotkey& hotkey) {
    hotkeys_[index].set(hotkey);
    persistString_(kHotkeyKeys[index], hotkey.serialize());
}

void AppSettings::setHotkey(const LayoutSwitchHotkey& hotkey) {
    setHotkeyAt_(0, hotkey);
}
void AppSettings::setUpperHotkey(const LayoutSwitchHotkey& hotkey) {
    setHotkeyAt_(1, hotkey);
}
void AppSettings::setLowerHotkey(const LayoutSwitchHotkey& hotkey) {
    setHotkeyAt_(2, hotkey);
}
void AppSettings::setTranslitHotkey(const LayoutSwitchHotkey& hotkey) {
    setHotkeyAt_(3, hotkey);
}
void AppSettings::setAddReplacementHotkey(const LayoutSwitchHotkey& hotkey) {
    setHotkeyAt_(4, hotkey);
}

void AppSettings::repairDuplicateHotkeys_() {
    // Earlier actions win; a later one on the same keys falls back to its default, or to
    // nothing when the default is taken as well.
    std::set<std::string> taken;
    for (std::size_t i = 0; i < kHotkeyCount; ++i) {
        const LayoutSwitchHotkey current = hotkeys_[i].value();
        const std::optional<std::string> identity = hotkeyIdentity(current);
        if (!identity) continue;
        if (taken.insert(*identity).second) continue;

        LayoutSwitchHotkey replacement = defaultHotkeyAt(i);
        const std::optional<std::string> defaultIdentity = hotkeyIdentity(replacement);
        if (!defaultIdentity || taken.contains(*defaultIdentity)) replacement = DisabledHotkey{};
        runtime::debugPrint("[Settings] duplicate hotkey #" + std::to_string(i) + " " + current.serialize() +
                            " -> " + replacement.serialize());
        setHotkeyAt_(i, replacement);
        if (auto replacementIdentity = hotkeyIdentity(replacement)) taken.insert(*replacementIdentity);
    }
}

}  // namespace vantor
