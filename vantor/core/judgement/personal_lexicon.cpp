/*
 * Matches words against the user's blocked and allowed lists. The lists are fetched from their
 * sources on each query, so answers follow their current content. `has` goes beyond exact matches:
 * it compares Russian words by stem, and other words by what their keys give on the Russian
 * layout. The prefix queries compare literally. Projections of list entries and stems are
 * remembered between calls, even in const methods.
 */
#include "vantor/core/judgement/personal_lexicon.h"

#include <algorithm>

#include "keyboard_layout_kit/script.h"
#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/judgement/ru_stem.h"

namespace vantor {

namespace {

// The first match in the converter's order wins. A null result is allowed and switches projection
// off in `projectRu`.
LayoutRef firstOfLanguage(const KeyboardLayoutConverter& converter, std::string_view language) {
    for (const LayoutRef& layout : converter.layouts())
        if (layout->lang == language) return layout;
    return nullptr;
}

int letterCount(std::u16string_view text) {
    int n = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (isLetter(cp.value)) ++n;
    return n;
}

}  // namespace

// Only the converter's address is kept, so the converter must outlive the lexicon.
PersonalLexicon::PersonalLexicon(ListSource blockedSource, ListSource allowedSource,
                                 SetSource fieldRejectedSource, const KeyboardLayoutConverter& converter)
    : blockedSource_(std::move(blockedSource)),
      allowedSource_(std::move(allowedSource)),
      fieldRejectedSource_(std::move(fieldRejectedSource)),
      converter_(&converter),
      english_(firstOfLanguage(converter, "en")),
      russian_(firstOfLanguage(converter, "ru")) {}

PersonalLexicon PersonalLexicon::empty(const KeyboardLayoutConverter& converter) {
    return PersonalLexicon({}, {}, {}, converter);
}

std::vector<std::u16string> PersonalLexicon::blockedWords() const {
    std::vector<std::u16string> words = blockedSource_ ? blockedSource_() : std::vector<std::u16string>{};
    if (fieldRejectedSource_) {
        // Words rejected in a field count as blocked too. Duplicates between the two sources do no
        // harm, since the list is only searched.
        std::unordered_set<std::u16string> rejected = fieldRejectedSource_();
        words.insert(words.end(), rejected.begin(), rejected.end());
    }
    return words;
}

std::vector<std::u16string> PersonalLexicon::allowedWords() const {
    return allowedSource_ ? allowedSource_() : std::vector<std::u16string>{};
}

// Reads the word's keys as if pressed on the Russian layout: "ghbdtn" becomes "привет". There is
// no projection if either layout is absent or the result is not a Cyrillic word.
std::optional<std::u16string> PersonalLexicon::projectRu(std::u16string_view word) const {
    if (!english_ || !russian_) return std::nullopt;
    std::u16string projected = converter_->convert(word, *english_, *russian_);
    if (!RuStem::isCyrillicWord(projected)) return std::nullopt;
    return projected;
}

const std::optional<std::u16string>& PersonalLexicon::projectionOf(const std::u16string& entry) const {
    auto it = entryProjections_.find(entry);
    // A failed projection is stored as well, so an entry that has none is not converted again on
    // each query.
    if (it == entryProjections_.end()) it = entryProjections_.emplace(entry, projectRu(entry)).first;
    return it->second;
}

const std::optional<std::u16string>& PersonalLexicon::stemOf(const std::u16string& word) const {
    auto it = stems_.find(word);
    if (it == stems_.end()) it = stems_.emplace(word, RuStem::stem(word)).first;
    return it->second;
}

bool PersonalLexicon::sameLemma(const std::u16string& a, const std::u16string& b) const {
    // Either word may be the inflected one, so derivation is tried both ways; equal words need no
    // stem.
    return a == b || RuStem::derives(a, stemOf(b)) || RuStem::derives(b, stemOf(a));
}

bool PersonalLexicon::has(const std::vector<std::u16string>& list, std::u16string_view word) const {
    if (list.empty()) return false;
    // Only the queried word is lowered. List entries are compared as they stand, so they have to
    // be in lower case to match.
    std::u16string a = runtime::toLower(word);
    if (std::find(list.begin(), list.end(), a) != list.end()) return true;
    // Remembered projections and stems depend only on their word; the bound keeps a long
    // session with many different typed words from growing without end.
    constexpr std::size_t kMaxRemembered = 4096;
    // Clearing comes before the comparisons because `projectionOf` and `stemOf` return references
    // into these maps, which clearing would invalidate.
    if (entryProjections_.size() > kMaxRemembered) entryProjections_.clear();
    if (stems_.size() > kMaxRemembered) stems_.clear();
    // A Cyrillic word is compared only with Cyrillic entries; entries in other letters are not
    // projected to meet it.
    if (RuStem::isCyrillicWord(a)) {
        return std::any_of(list.begin(), list.end(), [&](const std::u16string& b) {
            return RuStem::isCyrillicWord(b) && sameLemma(a, b);
        });
    }
    // The typed word's projection stays local; only those of the list entries are remembered.
    std::optional<std::u16string> pa = projectRu(a);
    if (!pa) return false;
    return std::any_of(list.begin(), list.end(), [&](const std::u16string& b) {
        // Both sides must be projections, so "ghbdtn" does not match an entry written as "привет".
        if (RuStem::isCyrillicWord(b)) return false;
        const std::optional<std::u16string>& pb = projectionOf(b);
        return pb && sameLemma(*pa, *pb);
    });
}

bool PersonalLexicon::blocks(std::u16string_view word) const {
    return has(blockedWords(), word);
}

bool PersonalLexicon::allows(std::u16string_view word) const {
    return has(allowedWords(), word);
}

bool PersonalLexicon::allowsPrefix(std::u16string_view prefix) const {
    std::u16string p = runtime::toLower(prefix);
    std::vector<std::u16string> words = allowedWords();
    // An empty prefix matches as soon as the list has a word, so callers such as `heldByLexicon`
    // rule it out first.
    return std::any_of(words.begin(), words.end(), [&](const std::u16string& w) { return w.starts_with(p); });
}

bool PersonalLexicon::touchesPrefix(std::u16string_view prefix) const {
    std::u16string p = runtime::toLower(prefix);
    auto touches = [&](const std::u16string& w) {
        // A one-letter word guards only its continuations, or every prefix would contain one.
        return w.starts_with(p) || (letterCount(w) >= 2 && p.starts_with(w));
    };
    std::vector<std::u16string> blocked = blockedWords();
    if (std::any_of(blocked.begin(), blocked.end(), touches)) return true;
    std::vector<std::u16string> allowed = allowedWords();
    return std::any_of(allowed.begin(), allowed.end(), touches);
}

bool PersonalLexicon::learnable(std::u16string_view word) {
    std::optional<Script> script;
    int letters = 0;
    for (runtime::CodePoint cp : runtime::CodePoints(word)) {
        std::optional<Script> s = scriptOfRune(cp.value);
        if (!s) {
            // A hyphen or apostrophe is accepted but not counted, so "don't" has four letters and
            // "a-b" only two, which is too few.
            if (cp.value != U'-' && cp.value != U'\'' && cp.value != U'\u02BC') return false;
            continue;
        }
        // Each letter must share the script of the one before it, so a word mixing Latin and
        // Cyrillic is not learned.
        if (script && *script != *s) return false;
        script = s;
        ++letters;
    }
    return letters > 2;
}

}  // namespace vantor
