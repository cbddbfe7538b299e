/*
 * Computes new word lists for the settings from old ones: a word is lower-cased, then moved or
 * added to the end, so trimming cuts the oldest words from the front. The inputs stay untouched.
 * added() and removed() return nothing when there is no change to store, while merged() returns a
 * list even if no incoming word counts.
 */
#include "vantor/settings/word_list.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <list>
#include <unordered_map>

#include "vantor/settings/list_text.h"

namespace vantor {

namespace {

void moveToEnd(WordList& list, std::u16string word) {
    if (const auto it = std::find(list.begin(), list.end(), word); it != list.end()) list.erase(it);
    list.push_back(std::move(word));
}

}  // namespace

void WordListRules::trimToLimit(WordList& list) {
    // Without the size check, end() minus kMaxWords would point before begin(). With 203 words the
    // first 3 go.
    if (list.size() > kMaxWords)
        list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kMaxWords));
}

std::optional<WordList> WordListRules::added(const WordList& list, std::u16string_view word) {
    std::u16string lower = lowerListText(word);
    if (lower.empty()) return std::nullopt;
    WordList result = list;
    moveToEnd(result, std::move(lower));
    trimToLimit(result);
    return result;
}

std::optional<WordList> WordListRules::removed(const WordList& list, std::u16string_view word) {
    const std::u16string lower = lowerListText(word);
    const auto it = std::find(list.begin(), list.end(), lower);
    if (it == list.end()) return std::nullopt;
    WordList result = list;
    // `it` belongs to the const input, so its offset is carried over to the copy.
    result.erase(result.begin() + (it - list.begin()));
    return result;
}

WordList WordListRules::merged(const WordList& list, const WordList& incoming) {
    // Same result as moveToEnd() per word, in linear time: an imported file may be large.
    // Each word keeps the positions of its copies, oldest first, so "remove the first
    // occurrence" stays exact even when a stored list holds duplicates.
    std::list<std::u16string> order(list.begin(), list.end());
    std::unordered_map<std::u16string, std::deque<std::list<std::u16string>::iterator>> copies;
    for (auto it = order.begin(); it != order.end(); ++it) copies[*it].push_back(it);
    for (const std::u16string& word : incoming) {
        std::u16string lower = lowerListText(word);
        if (lower.empty()) continue;
        // The map copies the key here, so `lower` can still be moved into the list below.
        // Iterators of std::list stay valid while other nodes are erased or inserted.
        auto& positions = copies[lower];
        if (!positions.empty()) {
            order.erase(positions.front());
            positions.pop_front();
        }
        positions.push_back(order.insert(order.end(), std::move(lower)));
    }
    WordList result(std::make_move_iterator(order.begin()), std::make_move_iterator(order.end()));
    trimToLimit(result);
    return result;
}

}  // namespace vantor
