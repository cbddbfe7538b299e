#include "app_spell_kit/spell_text_window.h"

#include <algorithm>

namespace vantor {

bool SpellTextWindow::isSpellWhitespace(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ' || c == u'\u00A0';
}

ChangedWindow SpellTextWindow::changedWindow(std::u16string_view oldText, std::u16string_view newText) {
    const std::size_t shorter = std::min(oldText.size(), newText.size());
    std::size_t prefix = 0;
    while (prefix < shorter && oldText[prefix] == newText[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           oldText[oldText.size() - 1 - suffix] == newText[newText.size() - 1 - suffix])
        ++suffix;

    std::size_t start = prefix > kContext ? prefix - kContext : 0;
    while (start > 0 && !isSpellWhitespace(newText[start - 1])) --start;
    std::size_t k = suffix > kContext ? suffix - kContext : 0;
    while (k > 0 && !isSpellWhitespace(newText[newText.size() - k])) --k;
    return {start, newText.size() - k, oldText.size() - k};
}

std::vector<TextChunk> SpellTextWindow::chunks(std::u16string_view text, std::size_t from, std::size_t to) {
    std::vector<TextChunk> out;
    to = std::min(to, text.size());
    for (std::size_t pos = from; pos < to;) {
        std::size_t end = to;
        if (to - pos > kChunkUnits) {
            end = pos + kChunkUnits;
            while (end < to && !isSpellWhitespace(text[end])) ++end;
        }
        bool blank = std::all_of(text.begin() + pos, text.begin() + end, isSpellWhitespace);
        if (!blank) out.push_back({pos, end});
        pos = end;
    }
    return out;
}

}  // namespace vantor
