// Arbitrary UTF-16 (surrogates and NULs included) through convert, autoConvert and the mixed
// inversion, checking what must hold for any text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "keyboard_layout_kit/keyboard_layout_converter.h"

namespace {

using vantor::BuiltinLayouts;
using vantor::KeyboardLayoutConverter;

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

// The first two bytes pick the layouts, and may pick the same one twice. The rest is read as
// little-endian pairs, so 3F 04 becomes U+043F, and an odd last byte is dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the converters are built once per process and not for every input.
    static const KeyboardLayoutConverter all(BuiltinLayouts::all());
    static const KeyboardLayoutConverter defaults = KeyboardLayoutConverter::defaultSet();
    if (size < 2) return 0;
    const auto& layouts = BuiltinLayouts::all();
    const auto& from = *layouts[data[0] % layouts.size()];
    const auto& to = *layouts[data[1] % layouts.size()];
    std::u16string text;
    for (std::size_t i = 2; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

    const std::u16string converted = all.convert(text, from, to);
    // Hangul is left out because composing joins several jamo into one syllable, which changes the
    // length.
    if (from.script != vantor::Script::hangul && to.script != vantor::Script::hangul)
        check(converted.size() == text.size());  // one unit per unit between plain layouts

    for (const KeyboardLayoutConverter* converter : {&all, &defaults}) {
        // No result is a valid answer for any text; a result that is returned must change the text
        // and name two different layouts.
        if (auto result = converter->autoConvert(text)) {
            check(result->text != text);
            check(result->from && result->to && result->from != result->to);
        }
        if (auto mixed = converter->invertMixed(text)) check(mixed->text != text);
    }
    return 0;
}
