#pragma once
// One event from the host's keyboard, mouse and focus watch, as app reads it from the map
// that arrives on "vantor/key_events".

#include <cstdint>
#include <optional>
#include <string>

#include "contracts/key_events_contract.h"
#include "keyboard_layout_kit/key_codes.h"
#include "runtime/value.h"

namespace vantor {

using NativeEventType = contracts::key_events::EventKind;

// Which element has the keyboard focus: the window, and the object and child inside it. Parts
// the host did not send are absent. Compared whole: a hop away and back is the same identity.
struct FocusIdentity {
    std::optional<std::int64_t> hwnd;
    std::optional<std::int64_t> object;
    std::optional<std::int64_t> child;

    // "hwnd=1234 obj=-4 child=0" (absent parts as null), for traces.
    std::string describe() const;
    bool operator==(const FocusIdentity&) const = default;
};

struct ModifierState {
    bool alt = false;
    bool control = false;
    bool meta = false;
    bool shift = false;

    bool operator==(const ModifierState&) const = default;
};

struct NativeKeyEvent {
    NativeEventType type = NativeEventType::click;
    std::int64_t keycode = 0;  // Windows virtual-key code
    std::int64_t scan = 0;     // scan code, 0xE000 + code for extended keys
    std::u16string text;       // typed characters or the diagnostic message
    bool repeat = false;
    std::optional<std::int64_t> heldId;  // the host holds this key until app releases it
    bool capturing = false;              // the host began capturing the keys typed after this one
    bool down = false;                   // press or release of a modifier
    bool capsLock = false;
    ModifierState modifiers;
    FocusIdentity focus;  // of a focusChanged

    // Builds the record from the host's map. Missing entries take their defaults; an entry of
    // the wrong wire type makes the map unreadable (nothing).
    static std::optional<NativeKeyEvent> fromMap(const runtime::Value::Map& map);

    std::optional<LogicalKey> logicalKey() const { return logicalKeyOfVirtualKey(keycode); }
    std::optional<PhysicalKey> physicalKey() const { return physicalKeyOfScanCode(scan); }

    bool operator==(const NativeKeyEvent&) const = default;
};

}  // namespace vantor
