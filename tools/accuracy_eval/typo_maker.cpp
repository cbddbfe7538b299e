/*
 * Makes one deliberate typing slip in a word and leaves its surrounding punctuation alone.
 * introduce() checks that the word qualifies, then draws a kind, a place and a neighbour choice
 * and hands them to apply(), retrying while apply() reports no change. Nothing is kept between
 * calls except the state of the caller's generator, so the same seed and the same sequence of
 * calls give the same typos.
 */
#include "tools/accuracy_eval/typo_maker.h"

#include <vector>

#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/typo_policy.h"
#include "vantor/core/typing/word_end.h"

namespace vantor::accuracy {

namespace {

// Edits work on whole code points, so an index counts letters and a change can't split a surrogate
// pair.
std::u32string codePoints(std::u16string_view text) {
    std::u32string out;
    for (runtime::CodePoint cp : runtime::CodePoints(text)) out.push_back(cp.value);
    return out;
}

std::u16string utf16(const std::u32string& text) {
    std::u16string out;
    for (char32_t cp : text) runtime::appendCodePoint(out, cp);
    return out;
}

// The letters on keys next to the key of `letter`, in the letter's case.
std::vector<char32_t> neighbours(char32_t letter, const KeyboardLayout& layout) {
    // The comparison is done in lower case because the table scanned is the unshifted one; the
    // case is put back on each letter found.
    const char32_t lower = runtime::lowerOf(letter);
    const bool upper = lower != letter;
    std::vector<char32_t> found;
    for (char16_t key : layout.chars) {
        if (key == kNoChar || key == lower || !runtime::hasCase(key)) continue;
        if (!TypoPolicy::neighbourKeys(lower, key, layout)) continue;
        const char32_t shifted = upper ? runtime::upperOf(key) : key;
        found.push_back(shifted);
    }
    return found;
}

}  // namespace

// These strings are also the keys of the per-kind counts in TypoScore.
const char* TypoMaker::name(TypoKind kind) {
    switch (kind) {
        case TypoKind::swap:
            return "swap";
        case TypoKind::drop:
            return "drop";
        case TypoKind::doubled:
            return "double";
        case TypoKind::neighbour:
            break;
    }
    return "neighbour";
}

std::optional<std::u16string> TypoMaker::apply(std::u16string_view word, TypoKind kind, std::size_t index,
                                               const KeyboardLayout& layout, std::size_t pick) {
    const WordSplit split = WordEnd::split(word);
    std::u32string core = codePoints(split.core);
    if (core.size() < kMinLetters || !WordEnd::isAllLetters(split.core) || index >= core.size())
        return std::nullopt;
    const std::u32string before = core;
    // With "hall", index 1: swap gives "hlal", drop "hll", doubled "haall". A swap needs a letter
    // after the index, so the last letter has none.
    switch (kind) {
        case TypoKind::swap:
            if (index + 1 >= core.size()) return std::nullopt;
            std::swap(core[index], core[index + 1]);
            break;
        case TypoKind::drop:
            core.erase(index, 1);
            break;
        case TypoKind::doubled:
            core.insert(index, 1, core[index]);
            break;
        case TypoKind::neighbour: {
            const std::vector<char32_t> near = neighbours(core[index], layout);
            if (near.empty()) return std::nullopt;
            // The remainder keeps any pick in range: pick 7 among 3 neighbours takes entry 1.
            core[index] = near[pick % near.size()];
            break;
        }
    }
    // Catches edits without effect, such as swapping the two l's of "hall", so a returned word
    // always differs from the one given.
    if (core == before) return std::nullopt;
    return split.lead + utf16(core) + split.tail;
}

std::optional<Typo> TypoMaker::introduce(std::u16string_view word, const KeyboardLayout& layout,
                                         std::mt19937& random) {
    const WordSplit split = WordEnd::split(word);
    const std::size_t letters = codePoints(split.core).size();
    if (letters < kMinLetters || !WordEnd::isAllLetters(split.core)) return std::nullopt;
    // A few draws: a swap of two equal letters or a key without a letter beside it changes
    // nothing, and another place or kind is tried.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // All three numbers are drawn on every attempt, even when the kind ignores pick. The 4
        // must match the number of TypoKind values.
        const auto kind = static_cast<TypoKind>(random() % 4);
        const std::size_t index = random() % letters;
        const std::size_t pick = random() % 8;
        if (auto typed = apply(word, kind, index, layout, pick)) return Typo{kind, std::move(*typed)};
    }
    return std::nullopt;
}

}  // namespace vantor::accuracy
