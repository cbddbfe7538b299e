#pragma once
// Pure text arithmetic of the spell-check service: where a text changed against the last
// checked one, and how a long stretch is cut into chunks for the plug-in.

#include <cstddef>
#include <string_view>
#include <vector>

namespace vantor {

struct ChangedWindow {
    std::size_t start = 0;
    std::size_t newEnd = 0;  // end of the window in the new text
    std::size_t oldEnd = 0;  // end of the window in the old text

    bool operator==(const ChangedWindow&) const = default;
};

struct TextChunk {
    std::size_t start = 0;
    std::size_t end = 0;

    bool operator==(const TextChunk&) const = default;
};

class SpellTextWindow {
public:
    static constexpr std::size_t kContext = 48;
    static constexpr std::size_t kChunkUnits = 1500;

    // Tab, line feed, carriage return, space and no-break space.
    static bool isSpellWhitespace(char16_t c);

    // The stretch that differs between the texts (common prefix and suffix by UTF-16 unit),
    // widened by 48 units on each side and then out to whitespace.
    static ChangedWindow changedWindow(std::u16string_view oldText, std::u16string_view newText);

    // [from, to) cut into chunks: the rest when at most 1500 units remain, else up to the first
    // whitespace at or after 1500 units (or `to`). Chunks of whitespace only are left out.
    static std::vector<TextChunk> chunks(std::u16string_view text, std::size_t from, std::size_t to);
};

}  // namespace vantor
