#include "host/win32/layout_names.h"

namespace vantor::win32 {

std::vector<std::u16string> distinctLayoutNames(const std::vector<NamedLayout>& layouts) {
    std::vector<std::u16string> names;
    names.reserve(layouts.size());
    for (const auto& layout : layouts) names.push_back(layout.name);
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (names[i] != names[j]) continue;
            names[i] += u" (" + layouts[i].language + u")";
            names[j] += u" (" + layouts[j].language + u")";
        }
    }
    return names;
}

}  // namespace vantor::win32
