#pragma once
// A simulated slip of the fingers: one realistic typo in a word, as people make them on a
// keyboard (two letters swapped, one dropped, one doubled, a neighbouring key hit instead).

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor::accuracy {

enum class TypoKind { swap, drop, doubled, neighbour };

struct Typo {
    TypoKind kind = TypoKind::swap;
    std::u16string typed;  // the word with the typo, its edge punctuation kept

    bool operator==(const Typo&) const = default;
};

class TypoMaker {
public:
    // Only words whose letters the typo fixer may correct are touched: a core of at least this
    // many letters with nothing else inside.
    static constexpr std::size_t kMinLetters = 4;

    // One typo of a kind and place drawn from `random`, made on the keys of `layout`; nothing
    // when the word has no such core or no kind changes it.
    static std::optional<Typo> introduce(std::u16string_view word, const KeyboardLayout& layout,
                                         std::mt19937& random);

    // The typo of `kind` at letter `index` of the core (code points): nothing when it would
    // change nothing. `pick` chooses among neighbouring keys.
    static std::optional<std::u16string> apply(std::u16string_view word, TypoKind kind, std::size_t index,
                                               const KeyboardLayout& layout, std::size_t pick = 0);

    static const char* name(TypoKind kind);
};

}  // namespace vantor::accuracy
