#pragma once
// One way to cut a finished word for conversion: `part` is judged or replaced, `head` and
// `tail` stay as typed around it.

#include <string>

namespace vantor {

struct ConversionCandidate {
    std::u16string head;
    std::u16string part;
    std::u16string tail;

    bool operator==(const ConversionCandidate&) const = default;
};

}  // namespace vantor
