#include "keyboard_layout_kit/builtin_layouts.h"
#include "tools/shared/xkb_layout_source.h"

namespace vantor::tools {

// Built without libxkbcommon: only the built-in layouts exist.
LayoutRef xkbLayout(const std::string&) {
    return nullptr;
}

LayoutRef layoutNamed(const std::string& id) {
    return BuiltinLayouts::byId(id);
}

}  // namespace vantor::tools
