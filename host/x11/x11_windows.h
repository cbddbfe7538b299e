#pragma once
// Windows and processes on X11: the active window's WM_CLASS and process (from _NET_WM_PID
// and /proc), the programs with windows, every other process. Password fields and the caret
// come from the accessibility service when the desktop has one; without it the backend says
// that it cannot check instead of answering "no".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/common/hud_placement.h"
#include "host/common/window_backend.h"
#include "host/x11/accessibility_reader.h"
#include "host/x11/x11_connection.h"

namespace vantor::x11 {

class X11Windows final : public WindowBackend {
public:
    // `accessibility` may be null: then password fields cannot be checked.
    X11Windows(const std::string& displayName, AccessibilityReader* accessibility = nullptr);

    // The active window (the input focus when no window manager says), 0 when there is none.
    std::uint64_t activeWindow();
    // Whether a WM_CLASS names a terminal emulator.
    static bool isTerminalClass(std::string_view resClass);

    std::optional<ForegroundFacts> foregroundWindow() override;
    std::vector<std::u16string> windowExecutables() override;
    std::vector<std::u16string> processExecutables() override;

    bool canCheckPasswordField() const override { return accessibility_ && accessibility_->available(); }
    std::optional<bool> passwordFieldFocused() override;
    std::u16string selectedText() override { return {}; }

    void rememberForegroundWindow() override;
    bool restoreForegroundWindow(const DiagFn& diag) override;
    bool prepareTrayMenu(const DiagFn& diag) override;
    bool releaseTrayMenu(const DiagFn& diag) override;

    AdminWindowsState adminWindowsStatus() override { return admin_; }
    void setAdminWindows(bool enabled) override {
        admin_.enabled = enabled;
        admin_.error = 0;
    }
    std::int64_t relaunchApp() override;

    // The caret of the foreground program's focused element, in screen coordinates.
    std::optional<HudRect> focusedCaret();

private:
    // The window itself or the nearest ancestor that carries WM_CLASS.
    std::uint64_t clientOf(std::uint64_t window);
    std::optional<int> pidOf(std::uint64_t window);
    // The process of the active window, when it says.
    std::optional<int> foregroundPid();

    X11Connection connection_;
    AccessibilityReader* accessibility_;
    std::uint64_t remembered_ = 0;
    AdminWindowsState admin_;
};

}  // namespace vantor::x11
