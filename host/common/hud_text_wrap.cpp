#include "host/common/hud_text_wrap.h"

namespace vantor {

namespace {

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte length of the longest prefix of `word` that fits, at least one whole code point.
std::size_t fittingPrefix(std::string_view word, int maxWidth, const TextWidthFn& widthOf) {
    std::size_t fits = 0;
    std::size_t end = 0;
    while (end < word.size()) {
        std::size_t next = end + 1;
        while (next < word.size() && continuationByte(word[next])) ++next;
        if (fits > 0 && widthOf(word.substr(0, next)) > maxWidth) break;
        fits = next;
        end = next;
    }
    return fits;
}

void wrapParagraph(std::string_view paragraph, int maxWidth, const TextWidthFn& widthOf,
                   std::vector<std::string>& lines) {
    std::string line;
    bool any = false;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        any = true;
        if (!line.empty()) {
            const std::string joined = line + " " + std::string(word);
            if (widthOf(joined) <= maxWidth) {
                line = joined;
                continue;
            }
            lines.push_back(line);
            line.clear();
        }
        while (widthOf(word) > maxWidth) {
            const std::size_t cut = fittingPrefix(word, maxWidth, widthOf);
            if (cut >= word.size()) break;
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        line = std::string(word);
    }
    if (!line.empty() || !any) lines.push_back(line);
}

}  // namespace

std::vector<std::string> wrapHudText(std::string_view text, int maxWidth, const TextWidthFn& widthOf) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        wrapParagraph(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
            maxWidth, widthOf, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace vantor
