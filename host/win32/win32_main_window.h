#pragma once
// The program's main window on Windows: hidden (the screens are Qt's), it owns the tray icon
// and its menu, takes the copy-data hand-over of a later start, hears session changes, and
// ends the program's loop when it is destroyed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantor::win32 {

class Win32MainWindow {
public:
    static constexpr unsigned kTrayMessage = 0x401;  // the first user message
    static constexpr unsigned kTrayIconId = 1;

    // An entry without text is a separator; one without an action is greyed.
    struct MenuEntry {
        std::u16string text;
        std::function<void()> action;
    };
    struct Handlers {
        std::function<void(const std::u16string& path)> fileHandedOver;
        std::function<void()> sessionChanged;
        // The desktop's settings changed; the area that changed ("ImmersiveColorSet", ...).
        std::function<void(const std::u16string& area)> settingsChanged;
        std::function<void()> balloonClicked;
        // The tray menu's entries, asked each time it opens.
        std::function<std::vector<MenuEntry>()> trayMenu;
        // The menu closed without a choice: the foreground it took goes back.
        std::function<void()> trayMenuDismissed;
        std::function<void()> destroyed;
    };

    // `windowClass`: the class a later start looks for.
    Win32MainWindow(const wchar_t* windowClass, Handlers handlers);
    ~Win32MainWindow();
    Win32MainWindow(const Win32MainWindow&) = delete;
    Win32MainWindow& operator=(const Win32MainWindow&) = delete;

    bool ok() const { return window_ != nullptr; }
    void* handle() const { return window_; }
    // Adds the tray icon with its tooltip; false when the shell did not take it.
    bool showTrayIcon(const std::u16string& tooltip);
    // A balloon on the tray icon (title cut to 63 units, body to 255); whether the shell took it.
    bool showBalloon(const std::u16string& title, const std::u16string& body);
    void destroy();

private:
    static std::intptr_t __stdcall windowProc(void* window, unsigned message, std::uintptr_t w,
                                              std::intptr_t l);
    std::intptr_t handle(unsigned message, std::uintptr_t w, std::intptr_t l, bool& handled);
    void popUpMenu();

    Handlers handlers_;
    void* window_ = nullptr;
    bool trayIcon_ = false;
};

}  // namespace vantor::win32
