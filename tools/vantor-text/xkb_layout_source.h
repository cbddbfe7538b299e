#pragma once
// Layouts by XKB name ("us", "ru", "ua", "de(neo)"), compiled from the installed
// xkeyboard-config, for --layouts, --from and --to when no built-in layout has the name. The
// build picks the implementation: without libxkbcommon every name is unknown.

#include <string>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor::text_tool {

// Null when the name is not a plain XKB layout name or xkeyboard-config does not have it.
LayoutRef xkbLayout(const std::string& name);

}  // namespace vantor::text_tool
