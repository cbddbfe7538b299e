#pragma once
// The rules of the list of applications where automatic fixing is off: ids are trimmed,
// lower-cased and unique; the list has no length limit.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct ExcludedApp {
    std::u16string appId;
    std::u16string displayName;

    bool operator==(const ExcludedApp&) const = default;
};

using ExcludedAppList = std::vector<ExcludedApp>;

class ExcludedAppListRules {
public:
    // Replaces the entries of the id and appends the pair; an empty name becomes the id.
    // Nothing for an empty id.
    static std::optional<ExcludedAppList> added(const ExcludedAppList& list, std::u16string_view appId,
                                                std::u16string_view displayName);
    // Without every entry of the (lower-cased) id; nothing when there was none.
    static std::optional<ExcludedAppList> removed(const ExcludedAppList& list, std::u16string_view appId);
    static bool contains(const ExcludedAppList& list, std::u16string_view appId);

    // Stored as "id<TAB>name" elements; malformed elements are dropped on reading.
    static std::vector<std::u16string> encode(const ExcludedAppList& list);
    static ExcludedAppList decode(const std::vector<std::u16string>& elements);
};

}  // namespace vantor
