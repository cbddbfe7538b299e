/*
 * Finds the first key of the earlier list that the later one lacks; positions are ignored, so a
 * moved entry does not count.
 */
#include "vantor/ui/model/list_eviction.h"

#include <algorithm>

namespace vantor::ui {

std::optional<std::u16string> ListEviction::evicted(const std::vector<std::u16string>& before,
                                                    const std::vector<std::u16string>& after) {
    for (const std::u16string& key : before)
        if (std::find(after.begin(), after.end(), key) == after.end()) return key;
    return std::nullopt;
}

}  // namespace vantor::ui
