#include "vantor/core/plausibility/language_tables.h"

#include <array>
#include <mutex>
#include <stdexcept>

#include "runtime/utf.h"
#include "vantor/core/plausibility/embedded_words.h"
#include "vantor/core/plausibility/word_chars.h"

namespace vantor {
namespace {

constexpr std::size_t kLanguageCount = 13;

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

// A power of two with load factor at most two thirds.
std::size_t tableSize(std::size_t count) {
    std::size_t size = 16;
    while (size * 2 < count * 3) size *= 2;
    return size;
}

// A slot holds the word number + 1 in its low half and a tag from the hash in its high half, so
// that most probes of an absent word end without touching the text.
constexpr std::size_t kMaxWords = 0xFFFE;
std::uint32_t slotTag(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 48) << 16;
}

std::u16string joinPieces(const std::string_view* pieces, std::size_t count) {
    std::string utf8;
    for (std::size_t i = 0; i < count; ++i) utf8 += pieces[i];
    return runtime::utf8ToUtf16Lossy(utf8);
}

// Calls `visit` for every space-separated item of `text`.
template <typename Visit>
void forEachItem(std::u16string_view text, Visit visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(u' ', start);
        if (end == std::u16string_view::npos) end = text.size();
        if (end > start) visit(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::unique_ptr<LanguageTables> LanguageTables::build(std::size_t index) {
    const auto languages = embeddedLanguages();
    if (index >= languages.size()) throw std::out_of_range("no such language table");
    const EmbeddedLanguage& data = languages[index];
    std::unique_ptr<LanguageTables> t(new LanguageTables());
    t->index_ = index;
    t->code_ = data.code;

    const std::u16string words = joinPieces(data.wordPieces, data.wordPieceCount);
    t->text_.reserve(words.size());
    t->starts_.reserve(data.wordCount + 1);
    forEachItem(words, [&](std::u16string_view w) {
        t->starts_.push_back(static_cast<std::uint32_t>(t->text_.size()));
        t->text_ += w;
    });
    t->starts_.push_back(static_cast<std::uint32_t>(t->text_.size()));
    t->text_.shrink_to_fit();
    t->starts_.shrink_to_fit();

    if (t->wordCount() > kMaxWords) throw std::length_error("word list too long for its index");
    t->slots_.assign(tableSize(t->wordCount()), 0);
    const std::size_t mask = t->slots_.size() - 1;
    for (std::size_t i = 0; i < t->wordCount(); ++i) {
        const std::uint64_t hash = hashUnits(t->word(i));
        std::size_t slot = hash & mask;
        while (t->slots_[slot] != 0) slot = (slot + 1) & mask;
        t->slots_[slot] = slotTag(hash) | static_cast<std::uint32_t>(i + 1);
    }

    std::vector<bool> seen(0x10000, false);
    for (char16_t u : t->text_)
        if (t->isLetter(u)) seen[u] = true;
    for (std::size_t u = 0; u < seen.size(); ++u)
        if (seen[u]) t->alphabet_.push_back(static_cast<char16_t>(u));

    const std::u16string trigrams = joinPieces(data.trigramPieces, data.trigramPieceCount);
    t->trigrams_.assign(tableSize(data.trigramCount), 0);
    const std::size_t tmask = t->trigrams_.size() - 1;
    forEachItem(trigrams, [&](std::u16string_view tri) {
        std::array<char32_t, 3> cps{};
        std::size_t n = 0;
        for (runtime::CodePoint cp : runtime::CodePoints(tri)) {
            if (n == 3) return;
            cps[n++] = cp.value;
        }
        if (n != 3) return;
        const std::uint64_t key = packTrigram(cps[0], cps[1], cps[2]);
        std::size_t slot = mixKey(key) & tmask;
        while (t->trigrams_[slot] != 0 && t->trigrams_[slot] != key) slot = (slot + 1) & tmask;
        if (t->trigrams_[slot] == 0) {
            t->trigrams_[slot] = key;
            ++t->trigramCount_;
        }
    });
    return t;
}

const LanguageTables* LanguageTables::of(std::string_view code) {
    const auto index = word_chars::languageIndex(code);
    if (!index) return nullptr;
    static std::array<std::once_flag, kLanguageCount> once;
    static std::array<std::unique_ptr<LanguageTables>, kLanguageCount> tables;
    std::call_once(once[*index], [&] { tables[*index] = build(*index); });
    return tables[*index].get();
}

bool LanguageTables::isLetter(char32_t cp) const {
    return word_chars::isLanguageLetter(index_, cp);
}

bool LanguageTables::matchesLetters(std::u16string_view text) const {
    if (text.empty()) return false;
    for (runtime::CodePoint cp : runtime::CodePoints(text))
        if (!isLetter(cp.value)) return false;
    return true;
}

std::size_t LanguageTables::findSlot(std::u16string_view word) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t hash = hashUnits(word);
    const std::uint32_t tag = slotTag(hash);
    std::size_t slot = hash & mask;
    while (slots_[slot] != 0) {
        const std::uint32_t entry = slots_[slot];
        if ((entry & 0xFFFF0000u) == tag && this->word((entry & 0xFFFFu) - 1) == word) return slot;
        slot = (slot + 1) & mask;
    }
    return slots_.size();
}

bool LanguageTables::contains(std::u16string_view word) const {
    return !word.empty() && findSlot(word) != slots_.size();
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
    while (trigrams_[slot] != 0) {
        if (trigrams_[slot] == key) return true;
        slot = (slot + 1) & mask;
    }
    return false;
}

}  // namespace vantor
