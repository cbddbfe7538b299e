#pragma once
// A finished word: how it ended, what was typed, and where its letters begin and end, so that
// punctuation typed around the letters can be kept out of a conversion.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"
#include "vantor/core/typing/conversion_candidate.h"

namespace vantor {

enum class WordEndKind {
    space,  // a single space typed by the user
    held,   // Tab or Enter, held back by the host until the word is decided
};

// A text cut at its first and last letter; lead + core + tail is the text.
struct WordSplit {
    std::u16string lead;  // non-letters before the first letter
    std::u16string core;  // first letter to last letter inclusive
    std::u16string tail;  // non-letters after the last letter

    bool operator==(const WordSplit&) const = default;
};

class WordEnd {
public:
    WordEnd(WordEndKind kind, std::u16string typed, std::optional<std::int64_t> heldId = std::nullopt);

    WordEndKind kind() const { return kind_; }
    const std::u16string& typed() const { return typed_; }
    const std::u16string& lead() const { return split_.lead; }
    const std::u16string& core() const { return split_.core; }
    const std::u16string& tail() const { return split_.tail; }
    std::optional<std::int64_t> heldId() const { return heldId_; }

    bool operator==(const WordEnd&) const = default;

    // The end that a key makes of the word in the buffer, if any: none for an empty buffer;
    // `held` whenever the host holds the key; `space` for exactly one space; otherwise none.
    static std::optional<WordEnd> classify(std::u16string_view bufferText, std::u16string_view chars,
                                           std::optional<std::int64_t> heldId);

    // The same kind and held key for another typed text, split anew.
    WordEnd withTyped(std::u16string typed) const;

    // Without letters: the whole text as lead, empty core and tail.
    static WordSplit split(std::u16string_view text);

    // The ways to cut this word for conversion, most inclusive first, without duplicates;
    // empty when the word has no letter.
    std::vector<ConversionCandidate> candidates() const;

    static bool hasLetter(std::u16string_view text);
    // Not empty and nothing but letters.
    static bool isAllLetters(std::u16string_view text);

    // The character on the same key of `target`: looked up in the plain row of `source` first,
    // then in its Shift row, and taken from the same row of `target`, letter or not. Nothing
    // when both are the same layout, the character is on no key, or the target key is empty.
    static std::optional<char16_t> glyphAt(char32_t cp, const KeyboardLayout& source,
                                           const KeyboardLayout& target);

    // Maps the non-letters of a word's edge to `target`; a code point stays as it is when it
    // has no counterpart or when its counterpart is a letter.
    static std::u16string mapEdge(std::u16string_view text, const KeyboardLayout& source,
                                  const KeyboardLayout& target);

private:
    WordEndKind kind_;
    std::u16string typed_;
    WordSplit split_;
    std::optional<std::int64_t> heldId_;
};

}  // namespace vantor
