#pragma once
// Keyboard layouts: the installed ones, their character tables, and switching the foreground
// window's layout (asked for here; the host confirms it by watching the active layout).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "keyboard_layout_kit/keyboard_layout.h"

namespace vantor {

// An installed layout as "listKeyboardLayouts" reports it.
struct InstalledLayoutInfo {
    std::string id;
    std::u16string name;
    std::int32_t langId = 0;  // Windows language identifier: the primary language in its low 10 bits

    bool operator==(const InstalledLayoutInfo&) const = default;
};

// The character table of one installed layout as "systemLayouts" reports it: 47 units each,
// and the dead keys with the letters each composes with.
struct LayoutCharTable {
    std::int32_t langId = 0;
    std::u16string chars;
    std::u16string shiftChars;
    std::vector<DeadKey> deadKeys{};
};

class LayoutBackend {
public:
    LayoutBackend() = default;
    virtual ~LayoutBackend() = default;
    LayoutBackend(const LayoutBackend&) = delete;
    LayoutBackend& operator=(const LayoutBackend&) = delete;

    virtual std::vector<InstalledLayoutInfo> installedLayouts() = 0;
    // The foreground window's layout first, the others in the system's order.
    virtual std::vector<LayoutCharTable> layoutTables() = 0;

    virtual bool canSwitchLayouts() const = 0;
    // The foreground window's layout id; nothing when there is no foreground window.
    virtual std::optional<std::string> activeLayout() = 0;
    // Asks for the switch; it takes effect later, or never.
    virtual void requestLayout(const std::string& id) = 0;
};

}  // namespace vantor
