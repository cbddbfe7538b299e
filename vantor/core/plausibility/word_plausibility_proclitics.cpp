// Hebrew and Arabic write their conjunctions, prepositions and article onto the next word:
// ו + ה + נתבע is והנתבע, ش + גזל is שגזל, ك + محمية is كمحمية. The frequency lists and the word
// lists of the OCR models hold only some of these combinations, so a known word behind such
// letters counts as known.
#include <span>

#include "vantor/core/plausibility/language_tables.h"
#include "vantor/core/plausibility/word_chars.h"
#include "vantor/core/plausibility/word_plausibility.h"
#include "vantor/core/plausibility/word_text.h"

namespace vantor {

namespace {

// The letters written before a word, slot by slot in the order they stand; each slot may be
// left out, or filled by one of its items.
using Slot = std::span<const std::u16string_view>;

// Hebrew: ו (and), then ש or כש (that, when), then one of ב כ ל מ (in, as, to, from), then ה (the).
constexpr std::u16string_view kHebrewAnd[] = {u"\u05D5"};
constexpr std::u16string_view kHebrewThat[] = {u"\u05E9", u"\u05DB\u05E9"};
constexpr std::u16string_view kHebrewPreposition[] = {u"\u05D1", u"\u05DB", u"\u05DC", u"\u05DE"};
constexpr std::u16string_view kHebrewThe[] = {u"\u05D4"};
constexpr Slot kHebrew[] = {kHebrewAnd, kHebrewThat, kHebrewPreposition, kHebrewThe};

// Arabic: و or ف (and), then one of ب ك ل (in, as, to), then ال (the); ل before ال is written لل.
constexpr std::u16string_view kArabicAnd[] = {u"\u0648", u"\u0641"};
constexpr std::u16string_view kArabicPreposition[] = {u"\u0628", u"\u0643", u"\u0644\u0644", u"\u0644"};
constexpr std::u16string_view kArabicThe[] = {u"\u0627\u0644"};
constexpr Slot kArabic[] = {kArabicAnd, kArabicPreposition, kArabicThe};

// A shorter word behind the letters is too often a chance match.
constexpr std::size_t kMinStemLetters = 3;

std::span<const Slot> slotsOf(std::string_view code) {
    if (code == "he") return kHebrew;
    if (code == "ar") return kArabic;
    return {};
}

// Some of the slots from `slot` on fill the start of `text` (at `at`, after `taken` letters
// before it) and a known word of at least kMinStemLetters follows.
bool knownBehind(const LanguageTables& tables, std::span<const Slot> slots, std::size_t slot,
                 std::u16string_view text, std::size_t at) {
    if (at > 0 && text.size() - at >= kMinStemLetters && tables.knows(text.substr(at))) return true;
    for (std::size_t s = slot; s < slots.size(); ++s) {
        for (std::u16string_view item : slots[s])
            if (text.substr(at).starts_with(item) &&
                knownBehind(tables, slots, s + 1, text, at + item.size()))
                return true;
    }
    return false;
}

}  // namespace

bool WordPlausibility::isKnownWithProclitics(std::u16string_view word, Script script, LanguageCode language) {
    if (word.empty() || word_chars::hasDigit(word)) return false;
    std::u16string text;
    for (const LanguageTables* tables : word_text::LanguageSet(script, language)) {
        const std::span<const Slot> slots = slotsOf(tables->code());
        if (slots.empty()) continue;
        if (text.empty()) text = word_text::normalize(word);
        // The letters of both languages are single UTF-16 units.
        if (tables->matchesLetters(text) && knownBehind(*tables, slots, 0, text, 0)) return true;
    }
    return false;
}

}  // namespace vantor
