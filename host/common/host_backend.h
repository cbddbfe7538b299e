#pragma once
// What a platform gives the host's shared logic: key state, synthetic input, injection jobs,
// clipboard, layouts and windows. The Win32, X11 and simulated desktops each implement it;
// the hold, capture, queue and channel handlers above it are shared.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/common/host_input.h"

namespace vantor {

// The four queued edits. A job carries the key delay that was current when it was queued.
struct TypeTextJob {
    std::u16string text;
};
struct BackspaceJob {
    int count = 0;
};
struct CopyJob {};
struct PasteJob {};

struct InjectionJob {
    std::variant<TypeTextJob, BackspaceJob, CopyJob, PasteJob> edit;
    int keyDelayMs = 3;
    bool unicodeOnly = false;  // type every character as a Unicode packet, never by its key
};

// An installed layout as "listKeyboardLayouts" reports it.
struct InstalledLayoutInfo {
    std::string id;
    std::u16string name;
};

// The character table of one installed layout as "systemLayouts" reports it: 47 units each.
struct LayoutCharTable {
    std::int32_t langId = 0;
    std::u16string chars;
    std::u16string shiftChars;
};

// Facts about the foreground window; absent when there is none.
struct ForegroundFacts {
    std::u16string executable;  // file name of the owning process, empty when unreadable
    std::u16string className;
    std::int32_t integrity = -1;
    std::int32_t ownIntegrity = -1;
    bool uiAccess = false;
    bool elevated = false;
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

class HostBackend {
public:
    virtual ~HostBackend() = default;
    HostBackend() = default;
    HostBackend(const HostBackend&) = delete;
    HostBackend& operator=(const HostBackend&) = delete;

    // Keyboard state and synthetic input.
    virtual bool asyncKeyDown(int vk) const = 0;
    virtual bool capsLockOn() const = 0;
    // The characters a key gives in the foreground window's layout; empty for a dead key.
    virtual std::u16string charsOfKey(int vk, int scan, bool shift, bool capsLock) = 0;
    virtual void sendInput(const InputBatch& batch) = 0;
    // Key click of a typed key (the key-sound feature).
    virtual void keySound(int) {}

    // Injection jobs. `startJob` runs the job off the main flow and calls `done` on the loop
    // when it has finished; `finishRunningJob` waits for the running one (its `done` is then
    // never called); `runJobNow` runs a job to its end before returning.
    virtual void startJob(const InjectionJob& job, std::function<void()> done) = 0;
    virtual void finishRunningJob() = 0;
    virtual void runJobNow(const InjectionJob& job) = 0;

    // Clipboard.
    virtual std::optional<std::u16string> readClipboardText() = 0;
    virtual bool writeClipboardText(const std::u16string& text) = 0;
    virtual std::int32_t clipboardSequence() const = 0;

    // Layouts.
    virtual std::vector<InstalledLayoutInfo> installedLayouts() = 0;
    virtual std::vector<LayoutCharTable> layoutTables() = 0;

    // Windows and processes.
    virtual std::optional<ForegroundFacts> foregroundWindow() = 0;
    // Executable names of the programs with a visible, unowned, titled, uncloaked top-level
    // window of another process, in enumeration order (duplicates allowed).
    virtual std::vector<std::u16string> windowExecutables() = 0;
    // Executable names of all other processes, in snapshot order.
    virtual std::vector<std::u16string> processExecutables() = 0;
    virtual bool passwordFieldFocused() = 0;
    virtual std::u16string selectedText() = 0;
    virtual void rememberForegroundWindow() = 0;
    virtual bool restoreForegroundWindow(const DiagFn& diag) = 0;
    virtual bool prepareTrayMenu(const DiagFn& diag) = 0;
    virtual bool releaseTrayMenu(const DiagFn& diag) = 0;

    // Administrator-window mode.
    virtual AdminWindowsState adminWindowsStatus() = 0;
    // Stores the setting and clears its last error.
    virtual void setAdminWindows(bool enabled) = 0;
    // Starts the host program again; 0 when started, else a system error code.
    virtual std::int64_t relaunchApp() = 0;

    // Hints and sounds.
    virtual void showHud(const std::u16string&) {}
    virtual void playKeySound(const std::string&) {}
};

}  // namespace vantor
