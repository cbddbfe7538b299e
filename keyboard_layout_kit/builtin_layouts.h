#pragma once
// The built-in catalogue of 17 keyboard layouts, used when the system reports no usable set
// and as the source of the Korean table.

#include <string>
#include <string_view>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor {

class BuiltinLayouts {
public:
    // Every layout of the catalogue, in catalogue order. The objects live for the whole run,
    // so the same id always gives the same object.
    static const std::vector<LayoutRef>& all();

    // The catalogue layout with this id, or null.
    static LayoutRef byId(std::string_view id);

    // en, ru-mac, ru: the set used when start-up could not build a converter.
    static std::vector<LayoutRef> defaultSet();

    // The catalogue layouts whose language is one of `languages`, in catalogue order: the
    // fallback when the system reports no usable set but names its input languages.
    static std::vector<LayoutRef> forLanguages(const std::vector<std::string>& languages);
};

}  // namespace vantor
