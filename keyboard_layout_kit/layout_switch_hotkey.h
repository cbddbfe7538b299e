#pragma once
// The value of every hotkey the user can assign: a double tap of a modifier, a key chord, or
// nothing. Immutable, compared by value, stored as a short text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "keyboard_layout_kit/key_codes.h"
#include "keyboard_layout_kit/key_transition.h"

namespace vantor {

enum class DoubleModifier { shift, control, alt };

struct DoubleModifierHotkey {
    DoubleModifier modifier = DoubleModifier::shift;

    // Either side's key of the modifier, or its generic key.
    bool matches(LogicalKey key) const;

    bool operator==(const DoubleModifierHotkey&) const = default;
};

struct ChordHotkey {
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;       // the Windows key
    std::int64_t usage = 0;  // physical key, USB HID usage with its page (0x00070015 is R)
    std::string label;       // the key's name for display, such as "R"

    // "Ctrl+Alt+Shift+Win+R" for the modifiers that are set.
    std::string display() const;

    // A press of the chord's physical key with exactly the chord's modifiers down.
    bool matchesEventWithModifiers(const KeyTransition& transition, bool altDown, bool controlDown,
                                   bool metaDown, bool shiftDown) const;

    bool operator==(const ChordHotkey&) const = default;
};

struct DisabledHotkey {
    bool operator==(const DisabledHotkey&) const = default;
};

class LayoutSwitchHotkey {
public:
    using Value = std::variant<DoubleModifierHotkey, ChordHotkey, DisabledHotkey>;

    LayoutSwitchHotkey() : value_(DoubleModifierHotkey{}) {}  // double Shift, the default
    LayoutSwitchHotkey(DoubleModifierHotkey value) : value_(value) {}
    LayoutSwitchHotkey(ChordHotkey value) : value_(std::move(value)) {}
    LayoutSwitchHotkey(DisabledHotkey value) : value_(value) {}

    // Reads the stored text; anything unreadable is double Shift.
    static LayoutSwitchHotkey parse(std::string_view text);
    // "doubleShift", "doubleControl", "doubleAlt", "disabled", "chord:control+shift:458773:R".
    std::string serialize() const;
    // The chord's display text; double modifiers and the disabled hotkey have none.
    std::optional<std::string> display() const;

    const Value& value() const { return value_; }
    const DoubleModifierHotkey* doubleModifier() const { return std::get_if<DoubleModifierHotkey>(&value_); }
    const ChordHotkey* chord() const { return std::get_if<ChordHotkey>(&value_); }
    bool isDisabled() const { return std::holds_alternative<DisabledHotkey>(value_); }

    bool operator==(const LayoutSwitchHotkey&) const = default;

private:
    Value value_;
};

}  // namespace vantor
