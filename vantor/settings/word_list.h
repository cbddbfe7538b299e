#pragma once
// The rules of the two word lists (auto-fix exceptions and the personal dictionary): words
// are lower-cased, unique, oldest first, and at most kMaxWords long.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

using WordList = std::vector<std::u16string>;

class WordListRules {
public:
    static constexpr std::size_t kMaxWords = 200;

    // The list with `word` (lower-cased) moved or added to the end, trimmed to the newest
    // kMaxWords; nothing for an empty word.
    static std::optional<WordList> added(const WordList& list, std::u16string_view word);
    // The list without the first occurrence of `word` (lower-cased); nothing when absent.
    static std::optional<WordList> removed(const WordList& list, std::u16string_view word);
    // Each incoming word in order, lower-cased, non-empty, moved or added to the end; then
    // trimmed to the newest kMaxWords.
    static WordList merged(const WordList& list, const WordList& incoming);
    // Drops the oldest words beyond kMaxWords.
    static void trimToLimit(WordList& list);
};

}  // namespace vantor
