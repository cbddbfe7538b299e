#include "vantor/settings/excluded_app_list.h"

#include <algorithm>

#include "vantor/settings/list_text.h"

namespace vantor {

std::optional<ExcludedAppList> ExcludedAppListRules::added(const ExcludedAppList& list,
                                                           std::u16string_view appId,
                                                           std::u16string_view displayName) {
    std::u16string id = lowerListText(trimmedListText(appId));
    if (id.empty()) return std::nullopt;
    std::u16string name = trimmedListText(displayName);
    if (name.empty()) name = id;
    ExcludedAppList result = list;
    std::erase_if(result, [&](const ExcludedApp& entry) { return entry.appId == id; });
    result.push_back({std::move(id), std::move(name)});
    return result;
}

std::optional<ExcludedAppList> ExcludedAppListRules::removed(const ExcludedAppList& list,
                                                             std::u16string_view appId) {
    const std::u16string id = lowerListText(appId);
    ExcludedAppList result = list;
    std::erase_if(result, [&](const ExcludedApp& entry) { return entry.appId == id; });
    if (result.size() == list.size()) return std::nullopt;
    return result;
}

bool ExcludedAppListRules::contains(const ExcludedAppList& list, std::u16string_view appId) {
    if (appId.empty()) return false;
    const std::u16string id = lowerListText(appId);
    return std::any_of(list.begin(), list.end(), [&](const ExcludedApp& entry) { return entry.appId == id; });
}

std::vector<std::u16string> ExcludedAppListRules::encode(const ExcludedAppList& list) {
    std::vector<std::u16string> elements;
    elements.reserve(list.size());
    for (const ExcludedApp& entry : list) elements.push_back(encodeTabPair(entry.appId, entry.displayName));
    return elements;
}

ExcludedAppList ExcludedAppListRules::decode(const std::vector<std::u16string>& elements) {
    ExcludedAppList list;
    for (const std::u16string& element : elements) {
        if (auto pair = decodeTabPair(element))
            list.push_back({std::move(pair->first), std::move(pair->second)});
    }
    return list;
}

}  // namespace vantor
