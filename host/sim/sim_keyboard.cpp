/*
 * Converts both ways between physical keys and the characters they give in a layout, without
 * keeping any state. One table of key positions is the shared index: an entry's place in it is
 * also the offset into the layout's plain and shifted character strings. Both directions flip
 * Shift by the same Caps Lock test, so the key found for a character gives that character back
 * under the same layout and Caps Lock state.
 */
#include "host/sim/sim_keyboard.h"

#include <array>

#include "runtime/text_case.h"

namespace vantor {

namespace {

struct Position {
    int vk;
    int scan;
};

// US-keyboard order, the same as the 47 characters of a layout record.
constexpr std::array<Position, kKeyPositions> kPositions = {{
    {0xC0, 0x29}, {'1', 0x02},  {'2', 0x03},  {'3', 0x04},  {'4', 0x05},  {'5', 0x06},  {'6', 0x07},
    {'7', 0x08},  {'8', 0x09},  {'9', 0x0A},  {'0', 0x0B},  {0xBD, 0x0C}, {0xBB, 0x0D}, {'Q', 0x10},
    {'W', 0x11},  {'E', 0x12},  {'R', 0x13},  {'T', 0x14},  {'Y', 0x15},  {'U', 0x16},  {'I', 0x17},
    {'O', 0x18},  {'P', 0x19},  {0xDB, 0x1A}, {0xDD, 0x1B}, {0xDC, 0x2B}, {'A', 0x1E},  {'S', 0x1F},
    {'D', 0x20},  {'F', 0x21},  {'G', 0x22},  {'H', 0x23},  {'J', 0x24},  {'K', 0x25},  {'L', 0x26},
    {0xBA, 0x27}, {0xDE, 0x28}, {'Z', 0x2C},  {'X', 0x2D},  {'C', 0x2E},  {'V', 0x2F},  {'B', 0x30},
    {'N', 0x31},  {'M', 0x32},  {0xBC, 0x33}, {0xBE, 0x34}, {0xBF, 0x35},
}};

// A layer string shorter than the table reads as kNoChar past its end, so a short layout record
// leaves those keys silent.
char16_t at(const std::u16string& layer, std::size_t position) {
    return position < layer.size() ? layer[position] : kNoChar;
}

// Caps Lock acts on a key whose plain and shifted characters are the two cases of a letter.
bool capsApplies(char16_t plain, char16_t shifted) {
    // 'a' with 'A' qualifies; '1' with '!' does not, so Caps Lock leaves digits alone.
    return plain != kNoChar && runtime::hasCase(plain) && runtime::upperOf(plain) == shifted;
}

}  // namespace

int SimKeyboard::vkAt(std::size_t position) {
    // The checked access throws std::out_of_range for a position of 47 or more.
    return kPositions.at(position).vk;
}
int SimKeyboard::scanAt(std::size_t position) {
    return kPositions.at(position).scan;
}

std::optional<std::size_t> SimKeyboard::positionOfVk(int vk) {
    for (std::size_t i = 0; i < kPositions.size(); ++i)
        if (kPositions[i].vk == vk) return i;
    return std::nullopt;
}

std::u16string SimKeyboard::charsOf(const KeyboardLayout& layout, int vk, bool shift, bool capsLock) {
    switch (vk) {
        case 8:
            return u"\b";
        case 9:
            return u"\t";
        case 13:
            return u"\r";
        case 27:
            return u"\x1b";
        case 32:
            return u" ";
        default:
            break;
    }
    const auto position = positionOfVk(vk);
    if (!position) return {};
    const char16_t plain = at(layout.chars, *position);
    const char16_t shifted = at(layout.shiftChars, *position);
    // With Caps Lock on, Shift+A has its shift turned back to false and gives 'a'.
    if (capsLock && capsApplies(plain, shifted)) shift = !shift;
    const char16_t unit = shift ? shifted : plain;
    if (unit == kNoChar) return {};
    return std::u16string(1, unit);
}

std::optional<SimKey> SimKeyboard::keyFor(const KeyboardLayout& layout, char16_t unit, bool capsLock) {
    if (unit == u' ') return SimKey{32, 0x39, false};
    if (unit == kNoChar) return std::nullopt;
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        const char16_t plain = at(layout.chars, i);
        const char16_t shifted = at(layout.shiftChars, i);
        bool shift;
        // The plain layer is tested first and the lowest position wins when a character occurs
        // more than once.
        if (plain == unit)
            shift = false;
        else if (shifted == unit)
            shift = true;
        else
            continue;
        // For 'a' under Caps Lock the match is on the plain layer, yet the key must go out with
        // Shift.
        if (capsLock && capsApplies(plain, shifted)) shift = !shift;
        return SimKey{kPositions[i].vk, kPositions[i].scan, shift};
    }
    return std::nullopt;
}

}  // namespace vantor
