// Arbitrary UTF-16 through Hangul compose and decompose. Inputs are biased towards the jamo
// block so that most units are keys the composer acts on.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "keyboard_layout_kit/hangul.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

bool isSyllable(char16_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        // Low bit of the first byte picks "any unit" or "a jamo or syllable near the blocks".
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        text.push_back((data[i] & 1) ? unit : static_cast<char16_t>(0x3131 + (unit % 0x40)));
    }
    const std::u16string composed = vantor::Hangul::compose(text);
    check(composed.size() <= text.size());

    const std::u16string keys = vantor::Hangul::decompose(text);
    for (char16_t c : keys) check(!isSyllable(c));

    // Text made only of syllables survives the round trip.
    std::u16string syllables;
    for (char16_t c : text)
        if (isSyllable(c)) syllables.push_back(c);
    check(vantor::Hangul::compose(vantor::Hangul::decompose(syllables)) == syllables);
    return 0;
}
