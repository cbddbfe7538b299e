#pragma once
// Small text helpers shared by the judgement sources.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"
#include "keyboard_layout_kit/script.h"

namespace vantor::judgement_text {

// Some code point is not a letter of any script.
bool hasNonLetter(std::u16string_view text);
// Ends with a full stop, "!", "?" or "…".
bool endsSentence(std::u16string_view text);
// The script's words begin a sentence with a capital (Latin, Cyrillic, Greek, Armenian; Georgian
// keeps its capitals for titles in capitals).
bool capitalisesSentences(Script script);
// Every code point is a letter of `script` (false for an empty text).
bool allInScript(std::u16string_view text, Script script);
// Some letter is a capital.
bool hasCapital(std::u16string_view text);
// A capital right after a small letter (jiSTmo, iPhone).
bool capitalInside(std::u16string_view text);
// Two to five letters, all capitals, nothing else (ЦСУ, IPC).
bool isCapsAbbreviation(std::u16string_view text);
// The number of letters.
std::size_t letterCount(std::u16string_view text);
// Pieces between occurrences of `separator`, empty ones kept.
std::vector<std::u16string> splitAt(std::u16string_view text, char16_t separator);
// The non-empty runs of letters between runs of non-letters.
std::vector<std::u16string> letterRuns(std::u16string_view text);
// The non-empty pieces between runs of Unicode white space.
std::vector<std::u16string_view> whitespacePieces(std::u16string_view text);
bool hasWhitespace(std::u16string_view text);

}  // namespace vantor::judgement_text
