#include "vantor/fixer/replacement_matcher.h"

#include <map>

#include "runtime/text_case.h"

namespace vantor {

std::optional<ReplacementMatch> ReplacementMatcher::find(const ReplacementList& list,
                                                         std::u16string_view text,
                                                         const KeyboardLayoutConverter& converter) {
    if (list.empty() || text.empty()) return std::nullopt;
    std::map<std::u16string, const std::u16string*, std::less<>> byAbbreviation;
    for (const Replacement& pair : list) byAbbreviation[pair.abbreviation] = &pair.expansion;
    const std::u16string key = runtime::toLower(text);
    if (const auto hit = byAbbreviation.find(key); hit != byAbbreviation.end())
        return ReplacementMatch{*hit->second, nullptr};
    for (const LayoutRef& from : converter.layouts()) {
        for (const LayoutRef& to : converter.layouts()) {
            if (from->script == to->script) continue;
            const std::u16string converted = runtime::toLower(converter.convert(key, *from, *to));
            if (const auto hit = byAbbreviation.find(converted); hit != byAbbreviation.end())
                return ReplacementMatch{*hit->second, to};
        }
    }
    return std::nullopt;
}

}  // namespace vantor
