#pragma once
// The read-only view through which the word judgement consults the user's two lists: the
// exceptions (never convert) and the personal dictionary (fine as typed or as a target).
// Matching is loose: a Russian word matches its other inflected forms, and keys typed on the
// English layout match a stored word typed on the same keys when both read as Russian.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout_converter.h"

namespace vantor {

class PersonalLexicon {
public:
    using ListSource = std::function<std::vector<std::u16string>()>;
    using SetSource = std::function<std::unordered_set<std::u16string>()>;

    // The sources are read on every query, so the lexicon always sees the current lists.
    // The converter must outlive the lexicon. Empty sources read as empty lists.
    PersonalLexicon(ListSource blockedSource, ListSource allowedSource, SetSource fieldRejectedSource,
                    const KeyboardLayoutConverter& converter);

    // A lexicon with empty lists.
    static PersonalLexicon empty(const KeyboardLayoutConverter& converter);

    // Exceptions followed by the words rejected in the current field.
    std::vector<std::u16string> blockedWords() const;
    std::vector<std::u16string> allowedWords() const;

    bool blocks(std::u16string_view word) const;
    bool allows(std::u16string_view word) const;
    bool knows(std::u16string_view word) const { return blocks(word) || allows(word); }
    // Some personal-dictionary word begins with the lower-cased prefix (exact matching).
    bool allowsPrefix(std::u16string_view prefix) const;
    // The word being typed could still become, or already contains, a word the user taught.
    bool touchesPrefix(std::u16string_view prefix) const;

    // Letters of one script, more than two of them, and no other characters than hyphens
    // and apostrophes.
    static bool learnable(std::u16string_view word);

    // Loose membership of `word` in `list`.
    bool has(const std::vector<std::u16string>& list, std::u16string_view word) const;
    // The keys of `word` on the first Russian layout, when they read as a Russian word typed on
    // the first English layout.
    std::optional<std::u16string> projectRu(std::u16string_view word) const;

private:
    ListSource blockedSource_;
    ListSource allowedSource_;
    SetSource fieldRejectedSource_;
    const KeyboardLayoutConverter* converter_;
    LayoutRef english_;
    LayoutRef russian_;
    // Projections of list entries, which are asked for on every query. A projection depends
    // only on the entry, so remembering it is safe while the lists change. Event-loop only.
    mutable std::unordered_map<std::u16string, std::optional<std::u16string>> entryProjections_;
    mutable std::unordered_map<std::u16string, std::optional<std::u16string>> stems_;

    const std::optional<std::u16string>& projectionOf(const std::u16string& entry) const;
    const std::optional<std::u16string>& stemOf(const std::u16string& word) const;
    // RuStem::sameLemma with the stems remembered.
    bool sameLemma(const std::u16string& a, const std::u16string& b) const;
};

}  // namespace vantor
