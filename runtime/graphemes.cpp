#include "runtime/graphemes.h"

namespace runtime {

std::size_t graphemeStartBefore(std::u16string_view text, std::size_t offset) {
    std::size_t start = 0;
    for (const std::size_t end : graphemeEnds(text.substr(0, offset)))
        if (end < offset) start = end;
    return start;
}

}  // namespace runtime
