/*
 * Builds a two-level table from a layout's two character strings, so that a lookup takes two array
 * reads. The constructor records each character's key and layer; `markDistinctive` runs later,
 * once the indexes it compares with are built.
 */
#include "keyboard_layout_kit/layout_key_index.h"

#include <algorithm>

namespace vantor {

LayoutKeyIndex::LayoutKeyIndex(const KeyboardLayout& layout) : entries_(256, 0) {
    // Positions beyond the entry's range cannot be indexed; real layouts have 47.
    const std::size_t limit = kPositionMask - 1;
    const auto add = [&](const std::u16string& layer, bool shifted) {
        for (std::size_t i = 0; i < layer.size() && i < limit; ++i) {
            const char16_t c = layer[i];
            if (c == kNoChar) continue;  // "no character on this key" is not a character to find
            std::uint16_t& e = slot(c);
            // The plain layer is added first and the first key found is kept. A character on both
            // layers therefore keeps its unshifted key and still gets kOnShiftLayer below.
            if ((e & kPositionMask) == 0) e = static_cast<std::uint16_t>((i + 1) | (shifted ? kShifted : 0));
            if (shifted && !(e & kOnShiftLayer)) {
                e |= kOnShiftLayer;
                shiftLayerChars_.push_back(c);
            }
        }
    };
    add(layout.chars, false);
    add(layout.shiftChars, true);
}

std::uint16_t& LayoutKeyIndex::slot(char16_t c) {
    // Page 0 stands for "no page yet" and must stay zero, so the first new page is 256 / 256 = 1.
    // Growing `entries_` invalidates references from earlier calls.
    std::uint16_t& page = pageOf_[c >> 8];
    if (page == 0) {
        page = static_cast<std::uint16_t>(entries_.size() / 256);
        entries_.resize(entries_.size() + 256, 0);
    }
    return entries_[static_cast<std::size_t>(page) * 256 + (c & 0xFF)];
}

void LayoutKeyIndex::markDistinctive(const std::vector<const LayoutKeyIndex*>& others) {
    for (char16_t c : shiftLayerChars_) {
        const bool shared = std::any_of(others.begin(), others.end(),
                                        [c](const LayoutKeyIndex* other) { return other->onShiftLayer(c); });
        if (!shared) slot(c) |= kDistinctive;
    }
}

}  // namespace vantor
