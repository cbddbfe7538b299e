/*
 * Checks two lookups: one turns a Windows virtual-key code into a logical key with a printable
 * label, the other turns a scan code into a USB HID usage. Both take a 64-bit integer and answer
 * with an optional. For each there is a table of codes that must map, a list of codes that must
 * give nothing, and a sweep over a range of codes that catches two of them landing on the same
 * result. The tests share no state.
 */
#include "keyboard_layout_kit/key_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>

namespace vantor {
namespace {

// The generic Shift and Control codes, 16 and 17, give the left key, just as 160 and 162 do, so
// the result does not tell which code came in.
TEST(LogicalKeyOfVirtualKey, CodesOtherPartsRelyOn) {
    const struct {
        std::int64_t code;
        LogicalKey key;
        std::string_view label;
    } cases[] = {
        {8, LogicalKey::backspace, "Backspace"},
        {9, LogicalKey::tab, "Tab"},
        {13, LogicalKey::enter, "Enter"},
        {32, LogicalKey::space, "Space"},
        {33, LogicalKey::pageUp, "Page Up"},
        {34, LogicalKey::pageDown, "Page Down"},
        {35, LogicalKey::end, "End"},
        {36, LogicalKey::home, "Home"},
        {37, LogicalKey::arrowLeft, "Arrow Left"},
        {38, LogicalKey::arrowUp, "Arrow Up"},
        {39, LogicalKey::arrowRight, "Arrow Right"},
        {40, LogicalKey::arrowDown, "Arrow Down"},
        {16, LogicalKey::shiftLeft, "Shift Left"},
        {160, LogicalKey::shiftLeft, "Shift Left"},
        {161, LogicalKey::shiftRight, "Shift Right"},
        {17, LogicalKey::controlLeft, "Control Left"},
        {162, LogicalKey::controlLeft, "Control Left"},
        {163, LogicalKey::controlRight, "Control Right"},
        {164, LogicalKey::altLeft, "Alt Left"},
        {165, LogicalKey::altRight, "Alt Right"},
        {20, LogicalKey::capsLock, "Caps Lock"},
        {91, LogicalKey::metaLeft, "Meta Left"},
        {92, LogicalKey::metaRight, "Meta Right"},
        {0x52, LogicalKey::keyR, "R"},
        {0x30, LogicalKey::digit0, "Digit 0"},
        {0x87, LogicalKey::f24, "F24"},
        {0xBA, LogicalKey::semicolon, "Semicolon"},
        {0xDE, LogicalKey::quote, "Quote"},
        {0x2E, LogicalKey::del, "Delete"},
        {0x1B, LogicalKey::escape, "Escape"},
    };
    for (const auto& c : cases) {
        auto key = logicalKeyOfVirtualKey(c.code);
        // ASSERT, because the lines below dereference the optional; a missing code ends the test
        // here and later rows go unchecked.
        ASSERT_TRUE(key) << c.code;
        EXPECT_EQ(*key, c.key) << c.code;
        EXPECT_EQ(logicalKeyLabel(*key), c.label) << c.code;
    }
}

// The larger and negative values catch a lookup that narrows its argument: 0x1A0 has the low byte
// 0xA0, which is 160, left Shift.
TEST(LogicalKeyOfVirtualKey, CodesOutsideTheTable) {
    // 18 is the generic Alt code; 1, 2, 4 are mouse buttons; 0x0A, 0x3A, 0x88 are unassigned.
    for (std::int64_t code : std::initializer_list<std::int64_t>{
             0, 18, 1, 2, 4, 0x0A, 0x3A, 0x40, 0x5E, 0x88, 0xFF, 256, 0x1A0, -1, -160, INT64_MAX, INT64_MIN})
        EXPECT_FALSE(logicalKeyOfVirtualKey(code)) << code;
}

TEST(LogicalKeyOfVirtualKey, EveryKeyHasItsOwnLabel) {
    // The set holds views, not copies, so the label text must outlive each pass of the loop.
    std::set<std::string_view> labels;
    for (std::int64_t code = 0; code <= 0xFF; ++code) {
        auto key = logicalKeyOfVirtualKey(code);
        if (!key) continue;
        auto label = logicalKeyLabel(*key);
        EXPECT_NE(label, "Unknown") << code;
        // 16 and 17 share their keys, and so their labels, with 160 and 162; inserting them too
        // would report a duplicate.
        if (code != 16 && code != 17) {
            EXPECT_TRUE(labels.insert(label).second) << label;
        }
    }
    // The generic keys are never produced by the table, but still print.
    EXPECT_EQ(logicalKeyLabel(LogicalKey::shift), "Shift");
    EXPECT_EQ(logicalKeyLabel(LogicalKey::alt), "Alt");
}

// A usage holds the HID page in its upper 16 bits and the key in the lower: 458773 is 0x00070015,
// page 7, key 0x15. Extended keys carry 0xE0 in the scan code's high byte, which is what separates
// 0x1D, left Control, from 0xE01D, right Control.
TEST(PhysicalKeyOfScanCode, StandardUsages) {
    const struct {
        std::int64_t scan;
        PhysicalKey usage;
    } cases[] = {
        {19, 458773},          // R
        {0x10, 0x00070014},    // Q
        {0x1E, 0x00070004},    // A
        {0x02, 0x0007001E},    // 1
        {0x0B, 0x00070027},    // 0
        {0x01, 0x00070029},    // Escape
        {0x0E, 0x0007002A},    // Backspace
        {0x1C, 0x00070028},    // Enter
        {0x39, 0x0007002C},    // Space
        {0x1D, 0x000700E0},    // Control Left
        {0xE01D, 0x000700E4},  // Control Right
        {0x2A, 0x000700E1},    // Shift Left
        {0x36, 0x000700E5},    // Shift Right
        {0x38, 0x000700E2},    // Alt Left
        {0xE038, 0x000700E6},  // Alt Right
        {0xE05B, 0x000700E3},  // Meta Left
        {0x3A, 0x00070039},    // Caps Lock
        {0xE01C, 0x00070058},  // Numpad Enter
        {0xE048, 0x00070052},  // Arrow Up
        {0xE053, 0x0007004C},  // Delete
        {0x56, 0x00070064},    // Intl Backslash
        {0x57, 0x00070044},    // F11
        {0xE045, 0x00070053},  // Num Lock
        {0xE022, 0x000C00CD},  // Media Play Pause
    };
    for (const auto& c : cases) {
        auto usage = physicalKeyOfScanCode(c.scan);
        // Codes print in hex without a prefix, so a failure on 19 reads 13.
        ASSERT_TRUE(usage) << std::hex << c.scan;
        EXPECT_EQ(*usage, c.usage) << std::hex << c.scan;
    }
}

// Three of these lie close to R, scan code 0x13: 0xE013 adds the extended prefix, 0x10013 has the
// same low 16 bits, and -19 is its negative. None may fall back to R.
TEST(PhysicalKeyOfScanCode, UnmappedCodes) {
    for (std::int64_t scan : std::initializer_list<std::int64_t>{0, 0x55, 0x7F, 0xFF, 0xE000, 0xE013, 0xE0FF,
                                                                 0x10013, -19, INT64_MAX, INT64_MIN})
        EXPECT_FALSE(physicalKeyOfScanCode(scan)) << std::hex << scan;
}

TEST(PhysicalKeyOfScanCode, NoTwoPlainKeysShareAUsage) {
    // Pause and Print Screen are the only keys Windows reports under two codes.
    std::set<PhysicalKey> seen;
    for (std::int64_t scan = 1; scan <= 0xFFFF; ++scan) {
        auto usage = physicalKeyOfScanCode(scan);
        // One code of each doubled key is left out, so the other still has to be unique.
        if (!usage || scan == 0xE046 || scan == 0x54) continue;
        EXPECT_TRUE(seen.insert(*usage).second) << std::hex << scan;
    }
}

}  // namespace
}  // namespace vantor
