#pragma once
// One event the host sends on "vantor/key_events", before it becomes a channel map.

#include <cstdint>
#include <optional>
#include <string>

#include "contracts/key_events_contract.h"
#include "runtime/value.h"

namespace vantor {

using HostEventKind = contracts::key_events::EventKind;

struct HostModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;

    bool any() const { return shift || control || alt || meta; }
    bool operator==(const HostModifiers&) const = default;
};

struct HostEvent {
    HostEventKind kind = HostEventKind::click;
    int keycode = 0;
    int scan = 0;  // 0xE000 + code for extended keys
    bool repeat = false;
    bool down = false;
    std::u16string chars;
    HostModifiers modifiers;
    bool capsLock = false;
    std::optional<std::uint32_t> held;
    // This word-ending key started a provisional typing capture, which app ends at once when
    // it has nothing to edit.
    bool capturing = false;
    std::string message;  // of a diag event; never typed text
    std::int64_t hwnd = 0;
    std::int32_t object = 0;
    std::int32_t child = 0;

    // The map sent on "vantor/key_events".
    runtime::Value toValue() const;

    bool operator==(const HostEvent&) const = default;
};

}  // namespace vantor
