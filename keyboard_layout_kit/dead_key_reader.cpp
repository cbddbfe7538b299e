/*
 * Tries each dead key against the letters of both rows through the compose callback, and builds
 * `bases` and `composed` as parallel strings: the letter at index i of one makes the letter at
 * index i of the other.
 */
#include "keyboard_layout_kit/dead_key_reader.h"

#include "keyboard_layout_kit/script.h"

namespace vantor {

std::vector<DeadKey> readDeadKeys(const std::u16string& chars, const std::u16string& shiftChars,
                                  const std::vector<KeyPlace>& deadPlaces, const ComposeKeys& compose) {
    std::vector<DeadKey> keys;
    for (const KeyPlace& dead : deadPlaces) {
        DeadKey key{dead.position, dead.shift, {}, {}};
        for (const bool shift : {false, true}) {
            const std::u16string& row = shift ? shiftChars : chars;
            for (std::size_t position = 0; position < row.size() && position < kKeyPositions; ++position) {
                const char16_t base = row[position];
                // A letter already kept from the plain row is not asked again, so each base
                // appears once and a lookup has one answer.
                if (base == kNoChar || !isLetter(base) || key.bases.find(base) != std::u16string::npos)
                    continue;
                const std::optional<char16_t> letter = compose(dead, KeyPlace{position, shift});
                // Getting the base back means the dead key changed nothing.
                if (!letter || *letter == kNoChar || *letter == base) continue;
                key.bases.push_back(base);
                key.composed.push_back(*letter);
            }
        }
        if (!key.bases.empty()) keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace vantor
