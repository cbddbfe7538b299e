// Splitting any UTF-16 text (lone surrogates and control characters included) must never
// crash, and its pieces must always put the text back together with letters only in the core.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "keyboard_layout_kit/builtin_layouts.h"
#include "vantor/core/typing/word_end.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

    const vantor::WordSplit split = vantor::WordEnd::split(text);
    check(split.lead + split.core + split.tail == text);
    check(!vantor::WordEnd::hasLetter(split.lead) || split.core.empty());
    check(!vantor::WordEnd::hasLetter(split.tail));
    check(split.core.empty() == !vantor::WordEnd::hasLetter(text));

    const vantor::WordEnd end(vantor::WordEndKind::space, text);
    const auto candidates = end.candidates();
    check(candidates.size() <= 4);
    for (const auto& c : candidates) check(c.head + c.part + c.tail == text);

    static const auto en = vantor::BuiltinLayouts::byId("en");
    static const auto ru = vantor::BuiltinLayouts::byId("ru");
    if (en && ru) {
        const std::u16string mapped = vantor::WordEnd::mapEdge(split.tail, *en, *ru);
        check(vantor::WordEnd::hasLetter(mapped) == vantor::WordEnd::hasLetter(split.tail));
    }
    return 0;
}
