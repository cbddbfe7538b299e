#include "vantor/core/plausibility/language_tables.h"

#include "runtime/text_case.h"
#include "runtime/utf.h"
#include "vantor/core/plausibility/word_chars.h"
#include "vantor/core/plausibility/word_data.h"
#include "vantor/core/plausibility/word_data_format.h"

namespace vantor {
namespace {

// These hashes must match the ones tools/word_tables/generate.py builds the file with.
std::uint64_t hashUnits(std::u16string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
    for (char16_t u : text) {
        h ^= u;
        h *= 0x100000001b3ull;
    }
    return h ^ (h >> 29);
}

// 21 bits per code point: every trigram packs into one non-zero integer.
std::uint64_t packTrigram(char32_t a, char32_t b, char32_t c) {
    return (std::uint64_t{a} << 42) | (std::uint64_t{b} << 21) | std::uint64_t{c};
}

std::uint64_t mixKey(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    return key;
}

// A slot's tag is the hash's top byte, so that most probes of an absent word end without
// touching the text.
std::uint32_t slotTag(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 56) << word_data_format::kWordBits;
}

}  // namespace

LanguageTables::LanguageTables(std::size_t index, std::string_view code, const Arrays& arrays)
    : index_(index),
      code_(code),
      text_(arrays.text),
      starts_(arrays.starts),
      slots_(arrays.slots),
      trigrams_(arrays.trigrams),
      alphabet_(arrays.alphabet),
      trigramCount_(arrays.trigramCount),
      forms_(arrays.forms),
      ranks_(arrays.ranks) {
    if (forms_)
        for (char16_t c : forms_->alphabet())
            if (runtime::lowerOf(c) != c) listsAbbreviations_ = true;
}

const LanguageTables* LanguageTables::of(std::string_view code) {
    const auto index = word_chars::languageIndex(code);
    if (!index) return nullptr;
    return WordData::installed().language(*index);
}

bool LanguageTables::isLetter(char32_t cp) const {
    return word_chars::isLanguageLetter(index_, cp);
}

bool LanguageTables::matchesLetters(std::u16string_view text) const {
    if (text.empty()) return false;
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (!isLetter(cp.value) &&
            !(cp.value == word_chars::kGershayim && word_chars::isAcronymMark(text, cp.offset)))
            return false;
    return true;
}

// The word's number + 1 in the list, 0 when the list does not hold it.
std::uint32_t LanguageTables::numberOf(std::u16string_view word) const {
    if (word.empty()) return 0;
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t hash = hashUnits(word);
    const std::uint32_t tag = slotTag(hash);
    std::size_t slot = hash & mask;
    // Bounded by the table size, so that even a damaged file cannot make the probe loop forever.
    for (std::size_t probes = 0; probes < slots_.size() && slots_[slot] != 0; ++probes) {
        const std::uint32_t entry = slots_[slot];
        const std::uint32_t number = entry & word_data_format::kWordMask;
        if ((entry & ~word_data_format::kWordMask) == tag && number <= wordCount() &&
            this->word(number - 1) == word)
            return number;
        slot = (slot + 1) & mask;
    }
    return 0;
}

// The hot path of every known-word question: a loop of its own, which the compiler keeps tight
// (sharing numberOf's cost 6% on eager typing).
bool LanguageTables::contains(std::u16string_view word) const {
    if (word.empty()) return false;
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t hash = hashUnits(word);
    const std::uint32_t tag = slotTag(hash);
    std::size_t slot = hash & mask;
    for (std::size_t probes = 0; probes < slots_.size() && slots_[slot] != 0; ++probes) {
        const std::uint32_t entry = slots_[slot];
        const std::uint32_t number = entry & word_data_format::kWordMask;
        if ((entry & ~word_data_format::kWordMask) == tag && number <= wordCount() &&
            this->word(number - 1) == word)
            return true;
        slot = (slot + 1) & mask;
    }
    return false;
}

std::optional<std::size_t> LanguageTables::find(std::u16string_view word) const {
    const std::uint32_t number = numberOf(word);
    if (number == 0) return std::nullopt;
    return number - 1;
}

std::size_t LanguageTables::prefixCount(std::u16string_view prefix, std::size_t limit) const {
    // std::u16string_view compares by code units, the order the list is stored in.
    std::size_t lo = 0, hi = wordCount();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (word(mid) < prefix)
            lo = mid + 1;
        else
            hi = mid;
    }
    std::size_t count = 0;
    for (std::size_t i = lo; i < wordCount() && count < limit && word(i).starts_with(prefix); ++i) ++count;
    return count;
}

bool LanguageTables::hasTrigram(char32_t a, char32_t b, char32_t c) const {
    if (a > 0x1FFFFF || b > 0x1FFFFF || c > 0x1FFFFF) return false;
    const std::uint64_t key = packTrigram(a, b, c);
    const std::size_t mask = trigrams_.size() - 1;
    std::size_t slot = mixKey(key) & mask;
    for (std::size_t probes = 0; probes < trigrams_.size() && trigrams_[slot] != 0; ++probes) {
        if (trigrams_[slot] == key) return true;
        slot = (slot + 1) & mask;
    }
    return false;
}

}  // namespace vantor
