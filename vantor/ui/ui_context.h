#pragma once
// What the screens stand on: the program's settings and services, the texts of the current
// language, and the main window's navigation. Handed to every screen by reference.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/event_loop.h"
#include "vantor/l10n/app_localizations.h"
#include "vantor/services/hotkeys/hotkey_text.h"
#include "vantor/settings/app_settings.h"
#include "vantor/ui/model/admin_windows_row.h"

namespace vantor {
class Automation;
class AppLogger;
class AutoStart;
class CompetitorWatch;
class UpdateOffers;
}  // namespace vantor

namespace vantor::ui {

struct UiServices {
    UiServices(runtime::EventLoop& loopToUse, AppSettings& settingsToUse)
        : loop(loopToUse), settings(settingsToUse) {}

    runtime::EventLoop& loop;
    AppSettings& settings;
    Automation* automation = nullptr;  // none in screen tests: lists of running apps are empty
    AppLogger* logger = nullptr;       // none: the log screen shows an empty journal
    std::function<void()> quit;        // the program's clean shutdown
    std::function<void(HotkeyAction)> runOperation;
    // The installed keyboard layouts (id and name), in the host's order; answers later.
    std::function<void(std::function<void(std::vector<std::pair<std::string, std::string>>)>)> listLayouts;
    // The running applications (id and name), for the excluded-apps choice; answers later.
    std::function<void(std::function<void(std::vector<std::pair<std::string, std::string>>)>)>
        listRunningApps;
    std::function<void()> openLogFolder;     // none when there is no journal folder
    UpdateOffers* updates = nullptr;         // none: no update row, Ctrl+Shift+U does nothing
    CompetitorWatch* competitors = nullptr;  // none: no warning
    AutoStart* autostart = nullptr;          // none: the switch only stores the setting
    // Plays a layout's click once, as a preview of a newly chosen sound.
    std::function<void(const std::string& layoutId)> previewSound;
    // The administrator-window mode, where the host has it (Windows): its last known state
    // (answered at once: the section asks on every redraw), and switching it. None on other
    // systems: the Behavior section has no such row.
    std::function<AdminWindowsState()> adminWindowsStatus;
    std::function<AdminWindowsApplied(bool enabled)> applyAdminWindows;
    // Opens an address (a web page, a store link); false when nothing could take it. None: the
    // system's own opener.
    std::function<bool(const std::string& url)> openUrl;
    // The user clicked a notice the tray icon showed. None: the click does nothing.
    std::function<void()> notificationClicked;
    // What the program made for the screens alone (the services above point into it).
    std::shared_ptr<void> owned;
};

std::array<LayoutSwitchHotkey, 5> currentHotkeys(const AppSettings& settings);

}  // namespace vantor::ui
