#pragma once
// Layouts by XKB name ("us", "ru", "ua", "de(neo)", "am(phonetic)"), compiled from the installed
// xkeyboard-config, for the tools' --layouts when no built-in layout has the name: the tables the
// X11 host reports to the fixer. The build picks the implementation: without libxkbcommon every
// name is unknown.

#include <string>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor::tools {

// Null when the name is not a plain XKB layout name or xkeyboard-config does not have it.
LayoutRef xkbLayout(const std::string& name);

// A built-in layout by id, else an XKB layout of that name; null when neither exists.
LayoutRef layoutNamed(const std::string& id);

}  // namespace vantor::tools
