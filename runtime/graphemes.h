#pragma once
// User-perceived characters (extended grapheme clusters): a letter with its marks, an emoji
// sequence, a Hangul syllable in jamo, a flag. ICU's character breaks on Linux; on Windows the
// cluster rules the engine relies on, over the system's character types.

#include <cstddef>
#include <string_view>
#include <vector>

namespace runtime {

// Where each cluster ends, in order; the last entry is text.size() (none for an empty text).
std::vector<std::size_t> graphemeEnds(std::u16string_view text);
// The start of the cluster just before `offset` (0 when there is none).
std::size_t graphemeStartBefore(std::u16string_view text, std::size_t offset);

}  // namespace runtime
