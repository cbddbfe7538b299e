/*
 * Searches a layout's dead keys by place, by base letter or by composed letter. Returned pointers
 * point into the layout's own `deadKeys`, so they hold only while that vector lives unchanged.
 */
#include "keyboard_layout_kit/dead_keys.h"

namespace vantor::dead_keys {

const DeadKey* at(const KeyboardLayout& layout, std::size_t position, bool shift) {
    for (const DeadKey& key : layout.deadKeys)
        if (key.position == position && key.shift == shift) return &key;
    return nullptr;
}

const DeadKey* onKeyOf(char16_t c, const KeyboardLayout& source, const KeyboardLayout& target) {
    if (c == kNoChar || target.deadKeys.empty()) return nullptr;
    // The plain row decides once it contains `c`: without a dead key there the result is null, and
    // the shifted row is not tried.
    if (const std::size_t i = source.chars.find(c); i != std::u16string::npos) return at(target, i, false);
    if (const std::size_t i = source.shiftChars.find(c); i != std::u16string::npos)
        return at(target, i, true);
    return nullptr;
}

std::optional<char16_t> compose(const DeadKey& key, char16_t base) {
    const std::size_t i = key.bases.find(base);
    if (i == std::u16string::npos || i >= key.composed.size()) return std::nullopt;
    return key.composed[i];
}

std::optional<Strokes> strokesOf(const KeyboardLayout& layout, char32_t composed) {
    // Without the upper bound the cast below would cut U+100E9 to U+00E9 and match é.
    if (composed == kNoChar || composed > 0xFFFF) return std::nullopt;
    for (const DeadKey& key : layout.deadKeys) {
        const std::size_t i = key.composed.find(static_cast<char16_t>(composed));
        if (i != std::u16string::npos && i < key.bases.size()) return Strokes{&key, key.bases[i]};
    }
    return std::nullopt;
}

}  // namespace vantor::dead_keys
