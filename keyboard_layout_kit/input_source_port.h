#pragma once
// What switching the system's keyboard layout needs from the operating system. The Win32 port
// wraps GetKeyboardLayoutList, GetForegroundWindow and PostMessageW; tests use a fake.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

class InputSourcePort {
public:
    virtual ~InputSourcePort() = default;
    InputSourcePort() = default;
    InputSourcePort(const InputSourcePort&) = delete;
    InputSourcePort& operator=(const InputSourcePort&) = delete;

    // The installed layout handles in the system's order (a Windows HKL: the language
    // identifier in its low word). A failing system call throws std::exception.
    virtual std::vector<std::uint64_t> installedLayouts() = 0;

    // The foreground window, or nothing when there is none.
    virtual std::optional<std::uint64_t> foregroundWindow() = 0;

    // Asks `window` to switch its input language to `layout` (WM_INPUTLANGCHANGEREQUEST with
    // wParam 0 and lParam the handle) without waiting for it to act.
    virtual void postInputLanguageChangeRequest(std::uint64_t window, std::uint64_t layout) = 0;

    // The languages of the enabled input sources, where the platform can tell; Windows cannot.
    virtual std::vector<std::string> enabledLanguages() { return {}; }
};

}  // namespace vantor
