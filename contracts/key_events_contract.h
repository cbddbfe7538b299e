#pragma once
// "vantor/key_events": the event stream from the host's keyboard, mouse and focus watch to
// app. Each event is one map whose "type" names its kind; the other keys are listed here.
// The host writes these maps and app reads them: both sides use this header and nothing else.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace vantor::contracts::key_events {

inline constexpr std::string_view kChannel = "vantor/key_events";

enum class EventKind : std::uint8_t {
    keyDown,
    modifier,
    click,
    appChanged,
    focusChanged,
    permissionLost,
    diag
};

// Every kind with its wire name. A "type" that names none of them reads as a click.
inline constexpr std::array<std::pair<EventKind, std::string_view>, 7> kEventKinds = {{
    {EventKind::keyDown, "keyDown"},
    {EventKind::modifier, "modifier"},
    {EventKind::click, "click"},
    {EventKind::appChanged, "appChanged"},
    {EventKind::focusChanged, "focusChanged"},
    {EventKind::permissionLost, "permissionLost"},
    {EventKind::diag, "diag"},
}};

constexpr std::string_view nameOf(EventKind kind) {
    for (const auto& [k, name] : kEventKinds)
        if (k == kind) return name;
    return "click";
}

constexpr std::optional<EventKind> kindNamed(std::string_view name) {
    for (const auto& [kind, n] : kEventKinds)
        if (n == name) return kind;
    return std::nullopt;
}

// Map keys.
namespace key {
inline constexpr const char* type = "type";          // string: the event kind
inline constexpr const char* keycode = "keycode";    // int: virtual-key code (keyDown, modifier)
inline constexpr const char* scan = "scan";          // int: scan code, 0xE000 + code when extended
inline constexpr const char* repeat = "repeat";      // bool: auto-repeat of a held key
inline constexpr const char* chars = "chars";        // string: what the key types in the active layout
inline constexpr const char* capsLock = "capsLock";  // bool: Caps Lock is on
inline constexpr const char* shift = "shift";        // bool modifier flags of keyDown and modifier
inline constexpr const char* control = "control";
inline constexpr const char* alt = "alt";
inline constexpr const char* meta = "meta";
inline constexpr const char* held = "held";            // int: the id of the hold on this Tab or Enter
inline constexpr const char* capturing = "capturing";  // bool: the host began capturing typing at this key
inline constexpr const char* down = "down";            // bool: a modifier's press or release
inline constexpr const char* message = "message";      // string: a diag line, never typed text
inline constexpr const char* hwnd = "hwnd";            // int64: focus identity of focusChanged:
inline constexpr const char* object = "object";        // the window, the object and the child
inline constexpr const char* child = "child";          // element that has the focus
}  // namespace key

}  // namespace vantor::contracts::key_events
