#include "tools/vantor-text/xkb_layout_source.h"

namespace vantor::text_tool {

// Built without libxkbcommon: only the built-in layouts exist.
LayoutRef xkbLayout(const std::string&) {
    return nullptr;
}

}  // namespace vantor::text_tool
