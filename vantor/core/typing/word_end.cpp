#include "vantor/core/typing/word_end.h"

#include <algorithm>
#include <utility>

#include "keyboard_layout_kit/script.h"
#include "runtime/utf.h"

namespace vantor {

WordEnd::WordEnd(WordEndKind kind, std::u16string typed, std::optional<std::int64_t> heldId)
    : kind_(kind), typed_(std::move(typed)), split_(split(typed_)), heldId_(heldId) {}

std::optional<WordEnd> WordEnd::classify(std::u16string_view bufferText, std::u16string_view chars,
                                         std::optional<std::int64_t> heldId) {
    if (bufferText.empty()) return std::nullopt;
    if (heldId) return WordEnd(WordEndKind::held, std::u16string(bufferText), heldId);
    if (chars == u" ") return WordEnd(WordEndKind::space, std::u16string(bufferText));
    return std::nullopt;
}

WordEnd WordEnd::withTyped(std::u16string typed) const {
    return WordEnd(kind_, std::move(typed), heldId_);
}

WordSplit WordEnd::split(std::u16string_view text) {
    std::size_t first = text.size();
    std::size_t last = 0;  // end offset of the last letter
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        if (!isLetter(cp.value)) continue;
        if (first == text.size()) first = cp.offset;
        last = cp.offset + cp.length;
    }
    if (first == text.size()) return {std::u16string(text), {}, {}};
    return {std::u16string(text.substr(0, first)), std::u16string(text.substr(first, last - first)),
            std::u16string(text.substr(last))};
}

std::vector<ConversionCandidate> WordEnd::candidates() const {
    std::vector<ConversionCandidate> out;
    if (core().empty()) return out;
    auto add = [&out](ConversionCandidate c) {
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(std::move(c));
    };
    add({{}, typed_, {}});
    add({{}, lead() + core(), tail()});
    add({lead(), core() + tail(), {}});
    add({lead(), core(), tail()});
    return out;
}

bool WordEnd::hasLetter(std::u16string_view text) {
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (isLetter(cp.value)) return true;
    return false;
}

bool WordEnd::isAllLetters(std::u16string_view text) {
    if (text.empty()) return false;
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (!isLetter(cp.value)) return false;
    return true;
}

std::optional<char16_t> WordEnd::glyphAt(char32_t cp, const KeyboardLayout& source,
                                         const KeyboardLayout& target) {
    if (&source == &target) return std::nullopt;
    // A key holds one UTF-16 unit; U+0000 marks an empty key, never a character to look up.
    if (cp == 0 || cp > 0xFFFF) return std::nullopt;
    const auto unit = static_cast<char16_t>(cp);
    auto from = [unit](const std::u16string& sourceRow,
                       const std::u16string& targetRow) -> std::optional<char16_t> {
        const std::size_t pos = sourceRow.find(unit);
        if (pos == std::u16string::npos) return std::nullopt;
        if (pos >= targetRow.size() || targetRow[pos] == kNoChar) return kNoChar;
        return targetRow[pos];
    };
    auto found = from(source.chars, target.chars);
    if (!found) found = from(source.shiftChars, target.shiftChars);
    if (!found || *found == kNoChar) return std::nullopt;
    return found;
}

std::u16string WordEnd::mapEdge(std::u16string_view text, const KeyboardLayout& source,
                                const KeyboardLayout& target) {
    std::u16string out;
    out.reserve(text.size());
    for (runtime::CodePoint cp : runtime::CodePoints(text)) {
        auto glyph = glyphAt(cp.value, source, target);
        if (glyph && (!isLetter(*glyph) || isScriptPunctuation(*glyph)))
            out.push_back(*glyph);
        else
            out.append(text.substr(cp.offset, cp.length));
    }
    return out;
}

}  // namespace vantor
