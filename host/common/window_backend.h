#pragma once
// Windows, processes and the focused element: who owns the foreground, what runs, whether the
// focus is a password field, and handing the foreground to the tray menu and back.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

// Facts about the foreground window; absent when there is none.
struct ForegroundFacts {
    std::u16string executable;  // file name of the owning process, empty when unreadable
    std::u16string className;
    std::int32_t integrity = -1;
    std::int32_t ownIntegrity = -1;
    bool uiAccess = false;
    bool elevated = false;
    bool terminal = false;  // a terminal: Ctrl+C interrupts the program that runs in it
};

// Administrator-window mode: the stored setting, its last error and what the system allows.
struct AdminWindowsState {
    bool available = false;  // the UI-access executable is present
    bool active = false;     // this process has UI access
    bool enabled = false;    // the stored setting
    std::int64_t error = 0;  // the last hand-over error

    bool operator==(const AdminWindowsState&) const = default;
};

using DiagFn = std::function<void(const std::string&)>;

class WindowBackend {
public:
    WindowBackend() = default;
    virtual ~WindowBackend() = default;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    virtual std::optional<ForegroundFacts> foregroundWindow() = 0;
    // Executable names of the programs with a visible, unowned, titled top-level window of
    // another process, in enumeration order (duplicates allowed).
    virtual std::vector<std::u16string> windowExecutables() = 0;
    // Executable names of all other processes, in snapshot order.
    virtual std::vector<std::u16string> processExecutables() = 0;

    // Whether the focused element is a password field; nothing when the check itself failed
    // (no answer in time, an error), which callers must not read as "no". A backend that cannot
    // check at all says so through canCheckPasswordField().
    virtual bool canCheckPasswordField() const = 0;
    virtual std::optional<bool> passwordFieldFocused() = 0;
    // The focused element's selected text through accessibility; empty when unreadable.
    virtual std::u16string selectedText() = 0;

    virtual void rememberForegroundWindow() = 0;
    virtual bool restoreForegroundWindow(const DiagFn& diag) = 0;
    virtual bool prepareTrayMenu(const DiagFn& diag) = 0;
    virtual bool releaseTrayMenu(const DiagFn& diag) = 0;

    virtual AdminWindowsState adminWindowsStatus() = 0;
    // Stores the setting and clears its last error.
    virtual void setAdminWindows(bool enabled) = 0;
    // Starts the host program again; 0 when started, else a system error code.
    virtual std::int64_t relaunchApp() = 0;
};

}  // namespace vantor
