#pragma once
// Text helpers shared by the word judgement's queries: normalising, joiner parts, code-point
// offsets, trigram checks and the choice of languages for a query.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_layout_kit/script.h"
#include "vantor/core/plausibility/language_tables.h"

namespace vantor::word_text {

// The text without the runs of non-letters at its start and end.
std::u16string_view stripEdges(std::u16string_view text);
// Lower-cased, without the marks Armenian sets inside words, then edges stripped.
std::u16string normalize(std::u16string_view word);
// The text split at joiners; empty parts are kept.
std::vector<std::u16string_view> splitAtJoiners(std::u16string_view text);
// The UTF-16 offset of every code point, followed by the text's length.
std::vector<std::size_t> codePointOffsets(std::u16string_view text);

// Every trigram of "^" + part (+ "$" when closed) is in the language's set.
bool trigramsKnown(const LanguageTables& tables, std::u16string_view part, bool closed);
// Start positions in "^" + text + "$" of the trigrams missing from the language's set (and, with
// `withForms`, from its further forms' set too).
std::vector<int> missingTrigrams(const LanguageTables& tables, std::u16string_view text, bool closed,
                                 bool withForms = false);

// The languages a query consults: the given one only, or all languages of the script.
class LanguageSet {
public:
    LanguageSet(Script script, std::string_view language);
    const LanguageTables* const* begin() const { return items_.data(); }
    const LanguageTables* const* end() const { return items_.data() + size_; }
    bool empty() const { return size_ == 0; }

private:
    std::array<const LanguageTables*, 4> items_{};
    std::size_t size_ = 0;
};

// The language codes of a script, in the fixed order.
std::span<const std::string_view> languageCodesOf(Script script);

}  // namespace vantor::word_text
