#pragma once
// A key going down or up, as the hotkey detectors see it.

#include <optional>

#include "keyboard_layout_kit/key_codes.h"

namespace vantor {

struct KeyTransition {
    bool down = false;
    std::optional<LogicalKey> logicalKey;
    std::optional<PhysicalKey> physicalKey;

    bool operator==(const KeyTransition&) const = default;
};

}  // namespace vantor
