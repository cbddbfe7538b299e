#pragma once
// Cutting UTF-8 read in chunks at code point boundaries.

#include <cstddef>
#include <string_view>

namespace vantor::text_tool {

// The length of the longest beginning of `bytes` that does not end inside a UTF-8 sequence.
inline std::size_t completeUtf8Prefix(std::string_view bytes) {
    const std::size_t n = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
        const auto c = static_cast<unsigned char>(bytes[n - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return need > back ? n - back : n;
    }
    return n;
}

// `at` moved back to the start of the code point it falls in.
inline std::size_t codePointStart(std::string_view bytes, std::size_t at) {
    while (at > 0 && at < bytes.size() && (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80) --at;
    return at;
}

// The UTF-8 length of a code point.
inline std::size_t utf8Length(char32_t cp) {
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

}  // namespace vantor::text_tool
