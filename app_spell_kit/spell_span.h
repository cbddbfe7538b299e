#pragma once
// A stretch of text (UTF-16 code units, end exclusive) and the corrections offered for it.
// Spans found by checking carry no suggestions.

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

struct SpellSpan {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::vector<std::u16string> suggestions;

    bool operator==(const SpellSpan&) const = default;
};

struct SpellRange {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

}  // namespace vantor
