/*
 * Covers the hotkey that triggers a layout switch, a value that is either a double press of one
 * modifier, a chord of modifiers plus a key, or disabled. Stored text goes through parse to become
 * such a value and serialize turns it back; display gives readable text for chords, and the match
 * functions compare the hotkey with incoming keys. Parse reports no error: text it cannot read
 * becomes double Shift, so a damaged setting still leaves a usable hotkey.
 */
#include "keyboard_layout_kit/layout_switch_hotkey.h"

#include <gtest/gtest.h>

#include <string>

namespace vantor {
namespace {

// Also the expected result for each unreadable text below.
const LayoutSwitchHotkey kDoubleShift = DoubleModifierHotkey{DoubleModifier::shift};

// The flags go control, shift, alt, meta, whereas matchesEventWithModifiers takes alt, control,
// meta, shift. All are plain bools, so a mix-up compiles without complaint.
ChordHotkey chord(bool control, bool shift, bool alt, bool meta, std::int64_t usage, std::string label) {
    ChordHotkey c;
    c.control = control;
    c.shift = shift;
    c.alt = alt;
    c.meta = meta;
    c.usage = usage;
    c.label = std::move(label);
    return c;
}

// A chord is stored as chord:modifiers:usage:label. Only the first three colons separate, so the
// label may contain more of them: "chord:control:458773:a:b" has the label "a:b". The modifier
// list may be empty, and its order and repeats do not matter, but the label needs at least one
// character. The usage is a decimal 64-bit number with at most one sign and no spaces or trailing
// characters.
TEST(LayoutSwitchHotkey, ParseStoredTexts) {
    const struct {
        // A std::string rather than a C string so that the last row can hold a NUL: its 17
        // characters are the 16 of "chord:control:4:" plus the NUL, which counts as a label.
        std::string text;
        LayoutSwitchHotkey hotkey;
    } cases[] = {
        {"doubleShift", kDoubleShift},
        {"doubleControl", DoubleModifierHotkey{DoubleModifier::control}},
        {"doubleAlt", DoubleModifierHotkey{DoubleModifier::alt}},
        {"disabled", DisabledHotkey{}},
        {"chord:control+shift:458773:R", chord(true, true, false, false, 458773, "R")},
        {"chord::458773:R", chord(false, false, false, false, 458773, "R")},
        {"chord:control:458773:a:b", chord(true, false, false, false, 458773, "a:b")},
        {"chord:meta+alt+shift+control:4:A", chord(true, true, true, true, 4, "A")},
        {"chord:control+hyper+control:4:A",
         chord(true, false, false, false, 4, "A")},  // unknown names ignored
        {"chord:control:+4:A", chord(true, false, false, false, 4, "A")},
        {"chord:control:-4:A", chord(true, false, false, false, -4, "A")},
        {"chord:control:4::", chord(true, false, false, false, 4, ":")},
        // Everything unreadable is double Shift.
        {"chord:control+alt:44:", kDoubleShift},  // empty label
        {"chord:control:x:U", kDoubleShift},      // no number
        {"chord:control:4", kDoubleShift},        // three pieces
        {"chord:", kDoubleShift},
        {"chord:control::A", kDoubleShift},
        {"chord:control:4x:A", kDoubleShift},
        {"chord:control: 4:A", kDoubleShift},
        {"chord:control:+-4:A", kDoubleShift},
        {"chord:control:99999999999999999999:A", kDoubleShift},  // beyond 64 bits
        {"doubleMeta", kDoubleShift},
        {"DoubleShift", kDoubleShift},
        {"disabled ", kDoubleShift},
        {"Chord:control:4:A", kDoubleShift},
        {"", kDoubleShift},
        {std::string("chord:control:4:\0", 17), chord(true, false, false, false, 4, std::string("\0", 1))},
    };
    for (const auto& c : cases) EXPECT_EQ(LayoutSwitchHotkey::parse(c.text), c.hotkey) << c.text;
}

// Modifiers are written in the fixed order control, shift, alt, meta and the usage in decimal, so
// 0x0007002C becomes 458796. Stored settings depend on this exact text.
TEST(LayoutSwitchHotkey, SerializeAndReadBack) {
    const struct {
        LayoutSwitchHotkey hotkey;
        std::string text;
    } cases[] = {
        {kDoubleShift, "doubleShift"},
        {DoubleModifierHotkey{DoubleModifier::control}, "doubleControl"},
        {DoubleModifierHotkey{DoubleModifier::alt}, "doubleAlt"},
        {DisabledHotkey{}, "disabled"},
        {chord(true, true, false, false, 458773, "R"), "chord:control+shift:458773:R"},
        {chord(false, false, false, false, 458773, "R"), "chord::458773:R"},
        {chord(true, true, true, true, 0x0007002C, "Space"), "chord:control+shift+alt+meta:458796:Space"},
        {chord(false, false, true, false, 4, "a:b"), "chord:alt:4:a:b"},
        {chord(false, false, false, true, 0x000C00CD, "Play/Pause"), "chord:meta:786637:Play/Pause"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.hotkey.serialize(), c.text);
        // The same row is read back, so a change to the written form that parse does not follow
        // fails here.
        EXPECT_EQ(LayoutSwitchHotkey::parse(c.text), c.hotkey) << c.text;
    }
}

// The order shown is Ctrl, Alt, Shift, Win, with Alt before Shift, unlike the stored form, where
// shift precedes alt.
TEST(LayoutSwitchHotkey, DisplayOfChordsOnly) {
    EXPECT_EQ(LayoutSwitchHotkey(chord(true, true, false, false, 458773, "R")).display(), "Ctrl+Shift+R");
    EXPECT_EQ(chord(true, true, true, true, 4, "A").display(), "Ctrl+Alt+Shift+Win+A");
    EXPECT_EQ(chord(false, false, true, false, 4, "A").display(), "Alt+A");
    EXPECT_EQ(chord(false, false, false, false, 4, "A").display(), "A");
    // Hotkeys other than chords have no display text, so a caller must be ready for an empty
    // answer and supply its own wording.
    EXPECT_FALSE(kDoubleShift.display());
    EXPECT_FALSE(LayoutSwitchHotkey(DisabledHotkey{}).display());
}

// Each modifier accepts its left, right and generic key and rejects the keys of the other
// modifiers.
TEST(LayoutSwitchHotkey, DoubleModifierMatchesEitherSideAndTheGenericKey) {
    const struct {
        DoubleModifier modifier;
        LogicalKey key;
        bool matches;
    } cases[] = {
        {DoubleModifier::shift, LogicalKey::shiftLeft, true},
        {DoubleModifier::shift, LogicalKey::shiftRight, true},
        {DoubleModifier::shift, LogicalKey::shift, true},
        {DoubleModifier::shift, LogicalKey::controlLeft, false},
        {DoubleModifier::shift, LogicalKey::capsLock, false},
        {DoubleModifier::control, LogicalKey::controlLeft, true},
        {DoubleModifier::control, LogicalKey::controlRight, true},
        {DoubleModifier::control, LogicalKey::control, true},
        {DoubleModifier::control, LogicalKey::altLeft, false},
        {DoubleModifier::alt, LogicalKey::altLeft, true},
        {DoubleModifier::alt, LogicalKey::altRight, true},
        {DoubleModifier::alt, LogicalKey::alt, true},
        {DoubleModifier::alt, LogicalKey::metaLeft, false},
        {DoubleModifier::alt, LogicalKey::shiftLeft, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoubleModifierHotkey{c.modifier}.matches(c.key), c.matches)
            << static_cast<int>(c.modifier) << " " << logicalKeyLabel(c.key);
    // The host's generic codes arrive through the virtual-key table.
    EXPECT_TRUE(DoubleModifierHotkey{DoubleModifier::shift}.matches(*logicalKeyOfVirtualKey(16)));
    // The table turns 17 into controlLeft, not the generic control, so the match comes through the
    // left key. Dereferencing without a check relies on 16 and 17 being in that table.
    EXPECT_TRUE(DoubleModifierHotkey{DoubleModifier::control}.matches(*logicalKeyOfVirtualKey(17)));
}

// The caller passes in which modifiers are held. They must equal the chord's set exactly, so an
// extra one rejects the event just as a missing one does, and only a key going down can match.
TEST(LayoutSwitchHotkey, ChordMatchesPhysicalKeyAndExactModifiers) {
    const ChordHotkey ctrlShiftU = chord(true, true, false, false, 0x00070018, "U");
    // In order: whether the key went down, the logical key, and the physical usage. Either key may
    // be absent, but without a usage nothing matches, even if the logical key is U.
    const KeyTransition uDown{true, LogicalKey::keyU, 0x00070018};
    const struct {
        KeyTransition transition;
        // Same order as the parameters of matchesEventWithModifiers, not that of chord().
        bool alt, control, meta, shift;
        bool matches;
    } cases[] = {
        // Caps Lock and Num Lock are no modifiers of a chord: Ctrl+Shift+U matches whatever they are.
        {uDown, false, true, false, true, true},
        // The physical key decides, whatever the layout made of it.
        {{true, LogicalKey::keyG, 0x00070018}, false, true, false, true, true},
        {{true, std::nullopt, 0x00070018}, false, true, false, true, true},
        {uDown, true, true, false, true, false},                                    // Alt also held
        {uDown, false, true, true, true, false},                                    // Win also held
        {uDown, false, true, false, false, false},                                  // Shift missing
        {uDown, false, false, false, true, false},                                  // Control missing
        {{false, LogicalKey::keyU, 0x00070018}, false, true, false, true, false},   // release
        {{true, LogicalKey::keyU, 0x00070015}, false, true, false, true, false},    // another key
        {{true, LogicalKey::keyU, std::nullopt}, false, true, false, true, false},  // unmapped scan code
    };
    // Counted by index because a row has no name to print; the case number in a failure starts at
    // 0.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(ctrlShiftU.matchesEventWithModifiers(c.transition, c.alt, c.control, c.meta, c.shift),
                  c.matches)
            << "case " << i;
    }
    // Ctrl+Alt+Shift+R does not match Ctrl+Shift+R.
    const KeyTransition rDown{true, LogicalKey::keyR, *physicalKeyOfScanCode(19)};
    // Scan code 19 maps to 458773, the chord's own usage, so Alt alone makes the difference
    // between this check and the next.
    EXPECT_TRUE(chord(true, true, false, false, 458773, "R")
                    .matchesEventWithModifiers(rDown, false, true, false, true));
    EXPECT_FALSE(chord(true, true, false, false, 458773, "R")
                     .matchesEventWithModifiers(rDown, true, true, false, true));
}

TEST(LayoutSwitchHotkey, ArbitraryTextNeverBreaks) {
    std::string big = "chord:control:4:";
    // All 102400 colons belong to the label, because splitting stops after the third separator.
    big.append(100 * 1024, ':');
    const LayoutSwitchHotkey parsed = LayoutSwitchHotkey::parse(big);
    // ASSERT, since the next line dereferences the chord, which is absent for the other kinds of
    // hotkey.
    ASSERT_TRUE(parsed.chord());
    EXPECT_EQ(parsed.chord()->label.size(), 100u * 1024);
    EXPECT_EQ(LayoutSwitchHotkey::parse(parsed.serialize()), parsed);

    std::string plus = "chord:";
    // The plus signs enclose only empty modifier names, which are ignored like unknown ones,
    // leaving a chord without modifiers.
    plus.append(100 * 1024, '+');
    plus += ":1:x";
    EXPECT_EQ(LayoutSwitchHotkey::parse(plus), LayoutSwitchHotkey(chord(false, false, false, false, 1, "x")));
    // Neither byte sequence is valid UTF-8. In the modifier list it is just an unknown name and is
    // dropped; in the label the bytes are kept unchanged.
    EXPECT_EQ(LayoutSwitchHotkey::parse("chord:\xff\xfe:1:\xed\xa0\x80"),
              LayoutSwitchHotkey(chord(false, false, false, false, 1, "\xed\xa0\x80")));
}

}  // namespace
}  // namespace vantor
