/*
 * Reads and writes the layout-switch hotkey as one line of text and tests keys against it. `parse`
 * turns the text into a double modifier, a chord or the disabled state, and `serialize` writes the
 * form that `parse` reads back. The match methods look at one key or one transition at a time and
 * keep no state, so the timing of a double press is not judged here.
 */
#include "keyboard_layout_kit/layout_switch_hotkey.h"

#include <charconv>
#include <vector>

namespace vantor {
namespace {

// Empty pieces are kept: "a::b" gives three pieces and an empty text gives one. The pieces are
// views into `text` and are valid only as long as it is.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// A whole decimal integer with an optional sign that fits 64 bits; nothing else reads.
std::optional<std::int64_t> readInteger(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // std::from_chars accepts a minus but no plus, so the plus is removed by hand. Without this
    // test "+-5" would then read as -5.
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A value too large for 64 bits sets `ec`; trailing characters, as in "12a", leave `ptr`
    // before the end.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

// Either side's key counts, and so does the key without a side.
bool DoubleModifierHotkey::matches(LogicalKey key) const {
    switch (modifier) {
        case DoubleModifier::shift:
            return key == LogicalKey::shiftLeft || key == LogicalKey::shiftRight || key == LogicalKey::shift;
        case DoubleModifier::control:
            return key == LogicalKey::controlLeft || key == LogicalKey::controlRight ||
                   key == LogicalKey::control;
        case DoubleModifier::alt:
            return key == LogicalKey::altLeft || key == LogicalKey::altRight || key == LogicalKey::alt;
    }
    return false;
}

std::string ChordHotkey::display() const {
    std::string out;
    for (auto [set, name] : {std::pair{control, "Ctrl"}, {alt, "Alt"}, {shift, "Shift"}, {meta, "Win"}}) {
        if (!set) continue;
        out += name;
        out += '+';
    }
    return out + label;
}

bool ChordHotkey::matchesEventWithModifiers(const KeyTransition& transition, bool altDown, bool controlDown,
                                            bool metaDown, bool shiftDown) const {
    // Modifiers must match exactly: Ctrl+Shift with the key does not trigger a chord that asks for
    // Ctrl alone. A release or a transition without a physical key does not match.
    return transition.down && transition.physicalKey &&
           static_cast<std::int64_t>(*transition.physicalKey) == usage && altDown == alt &&
           controlDown == control && metaDown == meta && shiftDown == shift;
}

// Text that cannot be read gives double Shift, not the disabled state, which needs the exact word
// "disabled".
LayoutSwitchHotkey LayoutSwitchHotkey::parse(std::string_view text) {
    if (text == "doubleShift") return DoubleModifierHotkey{DoubleModifier::shift};
    if (text == "doubleControl") return DoubleModifierHotkey{DoubleModifier::control};
    if (text == "doubleAlt") return DoubleModifierHotkey{DoubleModifier::alt};
    if (text == "disabled") return DisabledHotkey{};
    const LayoutSwitchHotkey fallback = DoubleModifierHotkey{DoubleModifier::shift};
    if (!text.starts_with("chord:")) return fallback;

    const std::vector<std::string_view> pieces = splitAt(text, ':');
    if (pieces.size() < 4) return fallback;
    const std::optional<std::int64_t> usage = readInteger(pieces[2]);
    // The label is everything after the third colon, colons included.
    const std::string_view label = text.substr(pieces[0].size() + pieces[1].size() + pieces[2].size() + 3);
    if (!usage || label.empty()) return fallback;

    ChordHotkey chord;
    // Unknown names are ignored and an empty list is accepted, so "chord::4:A" is a chord without
    // modifiers.
    for (std::string_view name : splitAt(pieces[1], '+')) {
        if (name == "control") chord.control = true;
        if (name == "shift") chord.shift = true;
        if (name == "alt") chord.alt = true;
        if (name == "meta") chord.meta = true;
    }
    chord.usage = *usage;
    chord.label = std::string(label);
    return chord;
}

std::string LayoutSwitchHotkey::serialize() const {
    if (const auto* d = doubleModifier()) {
        switch (d->modifier) {
            case DoubleModifier::shift:
                return "doubleShift";
            case DoubleModifier::control:
                return "doubleControl";
            case DoubleModifier::alt:
                return "doubleAlt";
        }
    }
    if (const auto* c = chord()) {
        std::string names;
        for (auto [set, name] :
             {std::pair{c->control, "control"}, {c->shift, "shift"}, {c->alt, "alt"}, {c->meta, "meta"}}) {
            if (!set) continue;
            if (!names.empty()) names += '+';
            names += name;
        }
        // The label goes last and unescaped, which works because `parse` takes everything after
        // the third colon as the label.
        return "chord:" + names + ":" + std::to_string(c->usage) + ":" + c->label;
    }
    return "disabled";
}

// Only a chord has a text of its own here; for the other kinds the caller gets nothing.
std::optional<std::string> LayoutSwitchHotkey::display() const {
    if (const auto* c = chord()) return c->display();
    return std::nullopt;
}

}  // namespace vantor
