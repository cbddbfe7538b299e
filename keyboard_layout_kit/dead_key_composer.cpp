/*
 * Holds at most one dead key between calls and clears it on the next key that gives characters,
 * whether or not they compose.
 */
#include "keyboard_layout_kit/dead_key_composer.h"

#include "keyboard_layout_kit/dead_keys.h"

namespace vantor {

std::u16string DeadKeyComposer::next(const DeadKey* dead, std::u16string chars) {
    if (dead) {
        // A second dead key replaces the waiting one.
        pending_ = *dead;
        return {};
    }
    if (chars.empty() || !pending_) return chars;
    const std::optional<char16_t> composed =
        chars.size() == 1 ? dead_keys::compose(*pending_, chars[0]) : std::nullopt;
    pending_.reset();
    return composed ? std::u16string(1, *composed) : chars;
}

}  // namespace vantor
