#pragma once
// The program's face: the settings window and the tray icon, in the language the settings
// choose (right to left for Hebrew, Arabic and Persian), rebuilt when that language or the
// theme changes. The program's entry sees no Qt through this header.

#include <memory>
#include <optional>
#include <string>

#include "runtime/observable.h"
#include "vantor/services/tray/tray_menu.h"
#include "vantor/ui/ui_context.h"

namespace vantor {
class AppNotifications;
}

namespace vantor::ui {

class MainWindow;

class UiShell {
public:
    explicit UiShell(UiServices services);
    ~UiShell();
    UiShell(const UiShell&) = delete;
    UiShell& operator=(const UiShell&) = delete;

    // The window shows at start on the first start (unless started at sign-in) and after a
    // relaunch; otherwise only the tray icon does.
    void start(bool showWindow);
    void reveal(const std::string& reason);
    // Text the add-to-replacements hotkey captured opens the replacement list with it.
    void followReplacementRequests(runtime::Observable<std::optional<std::u16string>>& request);

    // A dictionary file the program was asked to open goes to the import (which asks first).
    void followFileOpens(runtime::Observable<std::optional<std::string>>& pending);
    // A click on a notification opens what that notification was about.
    void followNotificationClicks(AppNotifications& notifications);
    // Shows a notice from the tray icon; false when this desktop cannot.
    bool showNotification(const std::string& title, const std::string& body);

    // The window, and the tray menu as it stands, for tests.
    MainWindow& window();
    const std::vector<TrayMenuItem>& trayItems() const;
    bool trayAttention() const;

    // The languages the system prefers, most preferred first.
    static std::vector<std::string> systemLanguages();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantor::ui
