// Single edits between a typed word and a candidate, and which of them are keyboard slips.
#include <cmath>

#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/ru_stem.h"
#include "vantor/core/judgement/typo_policy.h"

namespace vantor {

namespace {

std::u32string codePoints(std::u16string_view text) {
    std::u32string out;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) out.push_back(cp.value);
    return out;
}

std::u16string toUtf16(std::u32string_view cps) {
    std::u16string out;
    for (char32_t c : cps) runtime::appendCodePoint(out, c);
    return out;
}

struct KeyPosition {
    int row;
    double column;
};

// Four rows of 13, 13, 11 and 10 keys, each shifted right as on a physical keyboard.
KeyPosition positionOf(std::size_t index) {
    constexpr std::size_t firsts[] = {0, 13, 26, 37};
    constexpr double offsets[] = {0.0, 1.5, 1.75, 2.25};
    int row = 3;
    while (row > 0 && index < firsts[row]) --row;
    return {row, offsets[row] + static_cast<double>(index - firsts[row])};
}

std::optional<std::size_t> keyOf(char32_t c, const KeyboardLayout& layout) {
    if (c > 0xFFFF) return std::nullopt;
    char32_t lower = runtime::lowerOf(c);
    if (lower <= 0xFFFF) {
        std::size_t i = layout.chars.find(static_cast<char16_t>(lower));
        if (i != std::u16string::npos) return i;
    }
    std::size_t i = layout.shiftChars.find(static_cast<char16_t>(c));
    if (i != std::u16string::npos) return i;
    return std::nullopt;
}

}  // namespace

std::optional<TypoEdit> TypoPolicy::singleEdit(std::u16string_view typed, std::u16string_view candidate) {
    std::u32string t = codePoints(typed);
    std::u32string c = codePoints(candidate);
    std::size_t longer = std::max(t.size(), c.size());
    if (longer - std::min(t.size(), c.size()) > 1) return std::nullopt;
    std::size_t i = 0;
    while (i < t.size() && i < c.size() && t[i] == c[i]) ++i;
    std::size_t tEnd = t.size();
    std::size_t cEnd = c.size();
    while (tEnd > i && cEnd > i && t[tEnd - 1] == c[cEnd - 1]) {
        --tEnd;
        --cEnd;
    }
    std::u32string_view tr = std::u32string_view(t).substr(i, tEnd - i);
    std::u32string_view cr = std::u32string_view(c).substr(i, cEnd - i);
    TypoEditKind kind;
    if (tr.size() == 1 && cr.size() == 1) {
        kind = TypoEditKind::substitution;
    } else if (tr.empty() && cr.size() == 1) {
        kind = TypoEditKind::omission;
    } else if (tr.size() == 1 && cr.empty()) {
        kind = TypoEditKind::extra;
    } else if (tr.size() == 2 && cr.size() == 2 && tr[0] == cr[1] && tr[1] == cr[0]) {
        kind = TypoEditKind::transposition;
    } else {
        return std::nullopt;
    }
    return TypoEdit{toUtf16(cr), i, kind, toUtf16(tr)};
}

bool TypoPolicy::neighbourKeys(char32_t a, char32_t b, const KeyboardLayout& layout) {
    if (layout.chars.size() != kKeyPositions || layout.shiftChars.size() != kKeyPositions) return false;
    std::optional<std::size_t> ka = keyOf(a, layout);
    std::optional<std::size_t> kb = keyOf(b, layout);
    if (!ka || !kb) return false;
    KeyPosition pa = positionOf(*ka);
    KeyPosition pb = positionOf(*kb);
    double distance = std::abs(pa.column - pb.column);
    if (pa.row == pb.row) return distance == 1.0;
    if (std::abs(pa.row - pb.row) == 1) return distance < 1.0;
    return false;
}

bool TypoPolicy::isSlip(const TypoEdit& edit, const std::u32string& typed, const KeyboardLayout& layout) {
    switch (edit.kind) {
        case TypoEditKind::substitution: {
            std::u32string t = codePoints(edit.typed);
            std::u32string f = codePoints(edit.fixed);
            return t.size() == 1 && f.size() == 1 && neighbourKeys(t[0], f[0], layout);
        }
        case TypoEditKind::omission:
            return false;
        case TypoEditKind::extra: {
            if (edit.index >= typed.size()) return false;
            char32_t extra = typed[edit.index];
            auto near = [&](char32_t other) {
                return runtime::lowerOf(other) == runtime::lowerOf(extra) ||
                       neighbourKeys(extra, other, layout);
            };
            if (edit.index > 0 && near(typed[edit.index - 1])) return true;
            return edit.index + 1 < typed.size() && near(typed[edit.index + 1]);
        }
        case TypoEditKind::transposition:
            return true;
    }
    return false;
}

bool TypoPolicy::sameWordForm(std::u16string_view a, std::u16string_view b, Script script) {
    if (script == Script::cyrillic) return RuStem::sameLemma(a, b);
    std::u32string ca = codePoints(a);
    std::u32string cb = codePoints(b);
    const std::u32string& shorter = ca.size() <= cb.size() ? ca : cb;
    const std::u32string& longer = ca.size() <= cb.size() ? cb : ca;
    if (longer.size() - shorter.size() > 1 || shorter.size() < 3) return false;
    return std::u32string_view(longer).starts_with(
        std::u32string_view(shorter).substr(0, shorter.size() - 1));
}

bool TypoPolicy::startsSentence(const std::optional<std::u16string>& lastText) {
    if (!lastText || lastText->empty()) return true;
    std::u16string_view text = *lastText;
    constexpr std::u16string_view closing = u")\"'»”’]}";
    std::size_t end = text.size();
    while (end > 0 && closing.find(text[end - 1]) != std::u16string_view::npos) --end;
    if (end == 0) return false;
    char16_t last = text[end - 1];
    return last == u'.' || last == u'!' || last == u'?' || last == u'…';
}

}  // namespace vantor
