#include <memory>

#include "host/x11/layout_language.h"
#include "host/x11/xkb_keymap.h"
#include "keyboard_layout_kit/builtin_layouts.h"
#include "keyboard_layout_kit/system_layout_report.h"
#include "tools/shared/xkb_layout_source.h"

namespace vantor::tools {

namespace {

// Names reach xkbcommon's file lookup: only letters, digits, '_' and '-', with at most one
// "(variant)" of the same characters, so a name can never become a path.
bool plainXkbName(const std::string& name) {
    bool inVariant = false;
    bool variantClosed = false;
    std::size_t partLength = 0;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (variantClosed) return false;
        if (plain) {
            ++partLength;
        } else if (c == '(' && !inVariant && partLength > 0) {
            inVariant = true;
            partLength = 0;
        } else if (c == ')' && inVariant && partLength > 0) {
            variantClosed = true;
        } else {
            return false;
        }
    }
    return !name.empty() && name.size() <= 64 && (!inVariant || variantClosed);
}

}  // namespace

LayoutRef xkbLayout(const std::string& name) {
    if (!plainXkbName(name)) return nullptr;
    const auto keymap = x11::XkbKeymap::fromLayoutNames(name);
    if (!keymap || keymap->groupCount() != 1) return nullptr;
    // The same path as a layout the host reports: its language decides the script.
    const SystemLayoutEntry entry{x11::LayoutLanguage::windowsLangId(name), keymap->chars(0, false),
                                  keymap->chars(0, true),
                                  keymap->deadKeys(0, x11::XkbKeymap::userComposeLocale())};
    const std::vector<LayoutRef> layouts = SystemLayoutReport::toLayouts({entry});
    if (layouts.empty()) return nullptr;
    KeyboardLayout layout = *layouts.front();
    layout.id = name;
    layout.name = keymap->groupName(0);
    return std::make_shared<const KeyboardLayout>(std::move(layout));
}

LayoutRef layoutNamed(const std::string& id) {
    LayoutRef layout = BuiltinLayouts::byId(id);
    return layout ? layout : xkbLayout(id);
}

}  // namespace vantor::tools
