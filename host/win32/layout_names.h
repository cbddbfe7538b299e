#pragma once
// Installed layouts often share a display name ("US" for English and for a second language that
// uses the US keys); the list makes them distinct by each entry's language.

#include <string>
#include <vector>

namespace vantor::win32 {

struct NamedLayout {
    std::u16string name;
    std::u16string language;  // the localized name of the layout's language
};

// For each pair i before j whose names are equal at that moment, i gets " (" + its language +
// ")" and j the same with its own; a third equal name is no longer equal to the first two.
std::vector<std::u16string> distinctLayoutNames(const std::vector<NamedLayout>& layouts);

}  // namespace vantor::win32
