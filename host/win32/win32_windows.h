#pragma once
// Windows, processes and the focused field on Windows: who owns the foreground and at what
// integrity level, which programs have windows, whether the focus is a password edit, and the
// foreground hand-over around the tray menu through an invisible anchor window.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "host/common/window_backend.h"
#include "host/win32/admin_windows.h"
#include "host/win32/ui_automation.h"

namespace vantor::win32 {

class Win32Windows final : public WindowBackend {
public:
    // `mainWindow` (an HWND) is never remembered; `admin` answers the administrator-window mode.
    Win32Windows(void* mainWindow, AdminWindows admin);
    ~Win32Windows() override;
    Win32Windows(const Win32Windows&) = delete;
    Win32Windows& operator=(const Win32Windows&) = delete;

    std::optional<ForegroundFacts> foregroundWindow() override;
    std::vector<std::u16string> windowExecutables() override;
    std::vector<std::u16string> processExecutables() override;
    bool canCheckPasswordField() const override { return true; }
    std::optional<bool> passwordFieldFocused() override;
    std::u16string selectedText() override { return uia_.focusedSelection(); }
    void rememberForegroundWindow() override;
    bool restoreForegroundWindow(const DiagFn& diag) override;
    bool prepareTrayMenu(const DiagFn& diag) override;
    bool releaseTrayMenu(const DiagFn& diag) override;
    AdminWindowsState adminWindowsStatus() override { return admin_.status(); }
    void setAdminWindows(bool enabled) override { admin_.setEnabled(enabled); }
    std::int64_t relaunchApp() override { return admin_.relaunch(); }

    // On every foreground change (the desktop's win-event hook): the window to return to after
    // the tray menu, and, while the keyboard is watched, the window to restore.
    void foregroundChanged(void* window, bool remember);
    // Called when the tray menu gave the foreground back to the window it came from.
    void onTrayReturn(std::function<void()> returned) { trayReturned_ = std::move(returned); }

    // The file name of the program that owns `window`, empty when it cannot be read.
    static std::u16string executableOf(void* window);
    static std::u16string classOf(void* window);

private:
    void remember(void* window);
    bool isTrayClass(void* window) const;

    void* mainWindow_;
    AdminWindows admin_;
    UiAutomation uia_;
    std::function<void()> trayReturned_;
    void* anchor_ = nullptr;
    void* lastOther_ = nullptr;
    void* returnTarget_ = nullptr;
    void* remembered_ = nullptr;
    bool ownTokenRead_ = false;
    std::int32_t ownIntegrity_ = -1;
    bool ownUiAccess_ = false;
};

}  // namespace vantor::win32
