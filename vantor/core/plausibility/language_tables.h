#pragma once
// One language's word data in its final, read-only form, viewed in place in the mapped word data
// file (word_data.h): the known words in one contiguous UTF-16 buffer (sorted, for prefix search)
// with an open-addressing hash index of their numbers, and the trigrams packed into integers in a
// second open-addressing set.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vantor {

class LanguageTables {
public:
    // The arrays of one language, as the data file holds them.
    struct Arrays {
        std::span<const char16_t> text;
        std::span<const std::uint32_t> starts;
        std::span<const std::uint32_t> slots;
        std::span<const std::uint64_t> trigrams;
        std::u16string_view alphabet;
        std::size_t trigramCount = 0;
        // Further forms that are only looked up as known words (the data file's "<code>+" table).
        const LanguageTables* forms = nullptr;
        // The most frequent forms in frequency order (the data file's "<code>#" table).
        const LanguageTables* ranks = nullptr;
    };

    // The tables of a language from the installed word data (WordData::installed, which throws
    // WordDataError when the file is missing); null for an unknown language code.
    static const LanguageTables* of(std::string_view code);

    // `index` in table order; the arrays must outlive the tables. `starts` holds one entry more
    // than there are words, `slots` and `trigrams` have power-of-two sizes.
    LanguageTables(std::size_t index, std::string_view code, const Arrays& arrays);

    std::size_t index() const { return index_; }
    std::string_view code() const { return code_; }

    // One or more code points, each a letter of this language.
    bool matchesLetters(std::u16string_view text) const;
    bool isLetter(char32_t cp) const;

    bool contains(std::u16string_view word) const;
    // The word's number in the list, if it holds the word.
    std::optional<std::size_t> find(std::u16string_view word) const;
    // A word of the list or of the further forms: the question "is this a known word".
    bool knows(std::u16string_view word) const {
        return contains(word) || (forms_ && forms_->contains(word));
    }
    // An abbreviation of the language, given in capitals (ЛДПР): the further forms hold them so,
    // where no lower-cased lookup meets them.
    bool knowsAbbreviation(std::u16string_view capitals) const {
        return forms_ && forms_->contains(capitals);
    }
    // The further forms hold abbreviations (their alphabet has capitals).
    bool listsAbbreviations() const { return listsAbbreviations_; }
    // The word's frequency rank (0: the most frequent form), where the language has ranks and
    // the word is among its ranked forms.
    std::optional<std::size_t> rankOf(std::u16string_view word) const {
        return ranks_ ? ranks_->find(word) : std::nullopt;
    }
    std::size_t rankedCount() const { return ranks_ ? ranks_->wordCount() : 0; }
    // How many known words begin with `prefix`, counting no further than `limit`.
    std::size_t prefixCount(std::u16string_view prefix, std::size_t limit) const;
    bool hasTrigram(char32_t a, char32_t b, char32_t c) const;
    // A trigram of the further forms only (names and rare forms the base list lacks).
    bool hasFormTrigram(char32_t a, char32_t b, char32_t c) const {
        return forms_ && forms_->hasTrigram(a, b, c);
    }

    // The sorted distinct letters occurring in the known words.
    std::u16string_view alphabet() const { return alphabet_; }

    std::size_t wordCount() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    // Word i; empty if the file's offsets are out of order.
    std::u16string_view word(std::size_t i) const {
        const std::uint32_t begin = starts_[i], end = starts_[i + 1];
        if (begin > end || end > text_.size()) return {};
        return {text_.data() + begin, end - begin};
    }
    std::size_t trigramCount() const { return trigramCount_; }

private:
    std::uint32_t numberOf(std::u16string_view word) const;

    std::size_t index_ = 0;
    std::string_view code_;
    std::span<const char16_t> text_;
    std::span<const std::uint32_t> starts_;
    std::span<const std::uint32_t> slots_;
    std::span<const std::uint64_t> trigrams_;
    std::u16string_view alphabet_;
    std::size_t trigramCount_ = 0;
    const LanguageTables* forms_ = nullptr;
    bool listsAbbreviations_ = false;
    const LanguageTables* ranks_ = nullptr;
};

}  // namespace vantor
