#pragma once
// The "Work in administrator windows" row of the Behavior section. The mode exists only where
// the host says it can run with UI access (Windows); elsewhere the row is not there at all.

#include <cstdint>

namespace vantor::ui {

struct AdminWindowsState {
    bool available = false;  // the host can run in that mode here
    bool enabled = false;    // the user switched it on
    bool active = false;     // the running host has UI access
    std::int64_t error = 0;  // the mode's last system error code, 0 for none
    bool operator==(const AdminWindowsState&) const = default;
};

// What switching it did: the host restarts itself (the program quits), or an error code.
struct AdminWindowsApplied {
    std::int64_t error = 0;
    bool relaunching = false;
    bool operator==(const AdminWindowsApplied&) const = default;
};

class AdminWindowsRow {
public:
    static bool shown(const AdminWindowsState& state) { return state.available; }
    // Switched on, but the running program does not have it: the subtitle gives the code.
    static bool inactive(const AdminWindowsState& state) { return state.enabled && !state.active; }
    // A value other than the one in effect takes a restart, which the user confirms first.
    static bool needsRestart(bool newValue, const AdminWindowsState& state) {
        return newValue != state.active;
    }
};

}  // namespace vantor::ui
