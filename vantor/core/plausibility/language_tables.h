#pragma once
// One language's built-in word data in a compact, read-only form: the known words in one
// contiguous UTF-16 buffer (sorted, for prefix search) with an open-addressing hash index of
// their positions, and the trigrams packed into integers in a second open-addressing set.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class LanguageTables {
public:
    // The process-wide tables of a language, built on first use (thread-safe); null for an
    // unknown language code.
    static const LanguageTables* of(std::string_view code);
    // A fresh copy built from the embedded data; `index` in table order (< 13).
    static std::unique_ptr<LanguageTables> build(std::size_t index);

    LanguageTables(const LanguageTables&) = delete;
    LanguageTables& operator=(const LanguageTables&) = delete;

    std::size_t index() const { return index_; }
    std::string_view code() const { return code_; }

    // One or more code points, each a letter of this language.
    bool matchesLetters(std::u16string_view text) const;
    bool isLetter(char32_t cp) const;

    bool contains(std::u16string_view word) const;
    // How many known words begin with `prefix`, counting no further than `limit`.
    std::size_t prefixCount(std::u16string_view prefix, std::size_t limit) const;
    bool hasTrigram(char32_t a, char32_t b, char32_t c) const;

    // The sorted distinct letters occurring in the known words.
    const std::u16string& alphabet() const { return alphabet_; }

    std::size_t wordCount() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    std::u16string_view word(std::size_t i) const {
        return std::u16string_view(text_).substr(starts_[i], starts_[i + 1] - starts_[i]);
    }
    std::size_t trigramCount() const { return trigramCount_; }

private:
    LanguageTables() = default;
    std::size_t findSlot(std::u16string_view word) const;

    std::size_t index_ = 0;
    std::string_view code_;
    std::u16string text_;                  // all words back to back, in sorted order
    std::vector<std::uint32_t> starts_;    // word i spans [starts_[i], starts_[i + 1])
    std::vector<std::uint32_t> slots_;     // hash index: tag, word number + 1; 0 when empty
    std::vector<std::uint64_t> trigrams_;  // packed trigrams, 0 for an empty slot
    std::size_t trigramCount_ = 0;
    std::u16string alphabet_;
};

}  // namespace vantor
