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

namespace vantor {
class Automation;
class AppLogger;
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
    std::function<void()> openLogFolder;  // none when there is no journal folder
};

std::array<LayoutSwitchHotkey, 5> currentHotkeys(const AppSettings& settings);

}  // namespace vantor::ui
