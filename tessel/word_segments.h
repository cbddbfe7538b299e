#pragma once
// Splits a text into the words a spell checker should look at.

#include <cstddef>
#include <string_view>
#include <vector>

namespace vantor {

struct WordSegment {
    std::size_t start = 0;   // UTF-16 code units
    std::size_t length = 0;  // UTF-16 code units

    bool operator==(const WordSegment&) const = default;
};

// The words of a text by the Unicode word-break rules (so "don't" stays one word), keeping only
// those that contain at least one letter; numbers, spaces and punctuation are left out.
std::vector<WordSegment> wordSegments(std::u16string_view text);

}  // namespace vantor
