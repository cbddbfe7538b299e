#pragma once
// The records the automation client returns.

#include <cstdint>
#include <string>

namespace vantor {

// Who owns the foreground window.
struct ForegroundWindowInfo {
    std::u16string className;
    bool elevated = false;
    std::u16string id;      // lower-cased executable file name
    std::u16string name;    // executable name without its extension
    std::u16string rights;  // "il=0x3000 own=0x2000 uiAccess", empty when unknown
    bool terminal = false;  // a terminal window: Ctrl+C interrupts its program

    bool operator==(const ForegroundWindowInfo&) const = default;
};

// A running program, or an installed keyboard layout: identity and display name.
struct AppEntry {
    std::u16string id;
    std::u16string name;

    bool operator==(const AppEntry&) const = default;
};

struct FocusedText {
    std::int32_t selLen = 0;
    std::int32_t selStart = 0;
    std::u16string text;

    bool operator==(const FocusedText&) const = default;
};

enum class SelectionState : std::uint8_t { unknown, empty, nonEmpty };

}  // namespace vantor
