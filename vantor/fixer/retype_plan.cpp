#include "vantor/fixer/retype_plan.h"

#include <memory>

#include "runtime/graphemes.h"
#include "runtime/utf.h"

namespace vantor {

namespace {

// Parts of emoji sequences: pictographs, skin tones, flags' letters, joiners, variation and
// tag characters.
bool isEmojiPart(char32_t cp) {
    return cp >= 0x1F000 || cp == 0x200D || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0x2600 && cp <= 0x27BF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}

// Whether `cluster` is an emoji sequence of several code points.
bool isEmojiSequence(std::u16string_view cluster) {
    if (runtime::codePointCount(cluster) < 2) return false;
    for (const runtime::CodePoint cp : runtime::CodePoints(cluster))
        if (isEmojiPart(cp.value)) return true;
    return false;
}

// Whether some user-perceived character of `text` is an emoji made of several code points.
// Letters with combining marks (Thai, Arabic, accents) are erased a code point per press by
// the editors we type into; emoji sequences are not erased alike everywhere.
bool hasEmojiSequence(std::u16string_view text) {
    if (runtime::codePointCount(text) < 2) return false;
    std::size_t start = 0;
    for (const std::size_t end : runtime::graphemeEnds(text)) {
        if (isEmojiSequence(text.substr(start, end - start))) return true;
        start = end;
    }
    return false;
}

}  // namespace

std::size_t RetypePlanner::commonPrefixLength(std::u16string_view a, std::u16string_view b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    if (n > 0 && n < a.size() && a[n - 1] >= 0xD800 && a[n - 1] <= 0xDBFF) --n;
    return n;
}

std::optional<RetypePlan> RetypePlanner::plan(std::u16string_view old, std::u16string_view replacement,
                                              int extraBackspaces) {
    const std::size_t kept = commonPrefixLength(old, replacement);
    const std::u16string_view erased = old.substr(kept);
    if (hasEmojiSequence(erased)) return std::nullopt;
    RetypePlan plan;
    plan.kept = kept;
    plan.backspaces = extraBackspaces + static_cast<int>(runtime::codePointCount(erased));
    plan.typed = std::u16string(replacement.substr(kept));
    return plan;
}

}  // namespace vantor
