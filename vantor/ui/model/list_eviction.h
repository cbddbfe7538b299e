#pragma once
// Lists keep at most a fixed number of entries and drop the oldest to make room. The user is
// told which entry went, so that nothing disappears unnoticed.

#include <optional>
#include <string>
#include <vector>

namespace vantor::ui {

class ListEviction {
public:
    // The entry of `before` that an addition pushed out of `after`, compared by key; none when
    // the addition only added or moved an entry.
    static std::optional<std::u16string> evicted(const std::vector<std::u16string>& before,
                                                 const std::vector<std::u16string>& after);
};

}  // namespace vantor::ui
