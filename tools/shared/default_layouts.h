#pragma once
// The layouts vantor-text and the accuracy evaluator choose among unless --layouts names others:
// the engine's own fallback set, so both tools show what the program does when it knows no
// better, and the evaluator measures what vantor-text does.

#include <string>

#include "keyboard_layout_kit/builtin_layouts.h"

namespace vantor::tools {

// The default set as --layouts would name it: "en,ru-mac,ru".
inline std::string defaultLayoutIds() {
    std::string ids;
    for (const LayoutRef& layout : BuiltinLayouts::defaultSet()) {
        if (!ids.empty()) ids += ',';
        ids += layout->id;
    }
    return ids;
}

}  // namespace vantor::tools
