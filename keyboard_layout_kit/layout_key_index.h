#pragma once
// Constant-time lookup of a character's key on one layout: which position, which layer, and
// whether it is a Shift symbol no other layout of the same script has.

#include <array>
#include <cstdint>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor {

class LayoutKeyIndex {
public:
    // Entry bits: the low bits hold position + 1 (0 = the character is on neither layer).
    static constexpr std::uint16_t kPositionMask = 0x0FFF;
    static constexpr std::uint16_t kShifted = 0x1000;       // first occurrence is on the Shift layer
    static constexpr std::uint16_t kOnShiftLayer = 0x2000;  // present on the Shift layer at all
    static constexpr std::uint16_t kDistinctive = 0x4000;   // see markDistinctive

    explicit LayoutKeyIndex(const KeyboardLayout& layout);

    std::uint16_t entry(char32_t c) const {
        if (c > 0xFFFF) return 0;
        return entries_[static_cast<std::size_t>(pageOf_[c >> 8]) * 256 + (c & 0xFF)];
    }
    bool contains(char32_t c) const { return (entry(c) & kPositionMask) != 0; }
    bool onShiftLayer(char32_t c) const { return (entry(c) & kOnShiftLayer) != 0; }

    // Marks each Shift-layer character that none of `others` has on its Shift layer.
    void markDistinctive(const std::vector<const LayoutKeyIndex*>& others);

    // Every character the layout has on its Shift layer.
    const std::vector<char16_t>& shiftLayerChars() const { return shiftLayerChars_; }

private:
    std::uint16_t& slot(char16_t c);

    std::array<std::uint16_t, 256> pageOf_{};  // page 0 of entries_ is all zeros
    std::vector<std::uint16_t> entries_;
    std::vector<char16_t> shiftLayerChars_;
};

}  // namespace vantor
