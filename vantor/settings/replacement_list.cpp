#include "vantor/settings/replacement_list.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <unordered_map>

#include "vantor/settings/list_text.h"

namespace vantor {

namespace {

void trimToLimit(ReplacementList& list) {
    const std::size_t limit = ReplacementListRules::kMaxReplacements;
    if (list.size() > limit) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(limit));
}

void removeAbbreviation(ReplacementList& list, const std::u16string& abbreviation) {
    std::erase_if(list, [&](const Replacement& entry) { return entry.abbreviation == abbreviation; });
}

}  // namespace

std::optional<ReplacementList> ReplacementListRules::added(const ReplacementList& list,
                                                           std::u16string_view abbreviation,
                                                           std::u16string_view expansion) {
    std::u16string lower = lowerListText(abbreviation);
    if (lower.empty() || expansion.empty()) return std::nullopt;
    ReplacementList result = list;
    removeAbbreviation(result, lower);
    result.push_back({std::move(lower), std::u16string(expansion)});
    trimToLimit(result);
    return result;
}

std::optional<ReplacementList> ReplacementListRules::updated(const ReplacementList& list,
                                                             std::u16string_view oldAbbreviation,
                                                             std::u16string_view newAbbreviation,
                                                             std::u16string_view expansion) {
    const std::u16string newLower = lowerListText(newAbbreviation);
    if (newLower.empty() || expansion.empty()) return std::nullopt;
    const std::u16string oldLower = lowerListText(oldAbbreviation);
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const Replacement& entry) { return entry.abbreviation == oldLower; });
    if (it == list.end()) return added(list, newLower, expansion);

    ReplacementList result;
    result.reserve(list.size());
    const auto edited = it - list.begin();
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(list.size()); ++i) {
        if (i == edited) {
            result.push_back({newLower, std::u16string(expansion)});
        } else if (newLower == oldLower || list[i].abbreviation != newLower) {
            result.push_back(list[i]);
        }
    }
    return result;
}

std::optional<ReplacementList> ReplacementListRules::removed(const ReplacementList& list,
                                                             std::u16string_view abbreviation) {
    const std::u16string lower = lowerListText(abbreviation);
    ReplacementList result = list;
    removeAbbreviation(result, lower);
    if (result.size() == list.size()) return std::nullopt;
    return result;
}

ReplacementList ReplacementListRules::imported(const ReplacementList& list, const ReplacementList& incoming) {
    // Linear in the sizes (an imported file may be large): entries are indexed by abbreviation
    // so that "remove every entry with it" needs no scan.
    std::list<Replacement> order(list.begin(), list.end());
    std::unordered_map<std::u16string, std::vector<std::list<Replacement>::iterator>> byAbbreviation;
    for (auto it = order.begin(); it != order.end(); ++it) byAbbreviation[it->abbreviation].push_back(it);
    for (const Replacement& pair : incoming) {
        std::u16string lower = lowerListText(pair.abbreviation);
        if (lower.empty() || pair.expansion.empty()) continue;
        auto& entries = byAbbreviation[lower];
        for (const auto& entry : entries) order.erase(entry);
        entries.clear();
        entries.push_back(order.insert(order.end(), Replacement{std::move(lower), pair.expansion}));
    }
    ReplacementList result(std::make_move_iterator(order.begin()), std::make_move_iterator(order.end()));
    trimToLimit(result);
    return result;
}

std::vector<std::u16string> ReplacementListRules::encode(const ReplacementList& list) {
    std::vector<std::u16string> elements;
    elements.reserve(list.size());
    for (const Replacement& entry : list)
        elements.push_back(encodeTabPair(entry.abbreviation, entry.expansion));
    return elements;
}

ReplacementList ReplacementListRules::decode(const std::vector<std::u16string>& elements) {
    ReplacementList list;
    for (const std::u16string& element : elements) {
        if (auto pair = decodeTabPair(element))
            list.push_back({std::move(pair->first), std::move(pair->second)});
    }
    return list;
}

}  // namespace vantor
