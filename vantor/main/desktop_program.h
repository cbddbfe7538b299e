#pragma once
// Vantor on a desktop, without its screens: the host (the platform's backend served by the
// shared host channels, the file-open queue, the spell-check plug-in) and app (journal,
// settings, automation client, key events, spell service, layout fixer) in one process, on
// one event loop, talking only through the channels, as they would across a process border.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_spell_kit/app_spell_check_service.h"
#include "app_spell_kit/system_spell_backend.h"
#include "host/common/file_open_handler.h"
#include "host/common/host_channels.h"
#include "host/common/host_config.h"
#include "host/common/notifications_handler.h"
#include "host/common/platform_desktop.h"
#include "host/common/taskbar_theme_handler.h"
#include "keyboard_layout_kit/keyboard_input_source.h"
#include "runtime/event_loop.h"
#include "runtime/messenger.h"
#include "tessel/tessel.h"
#include "vantor/core/key_events/key_event_stream.h"
#include "vantor/fixer/layout_fixer.h"
#include "vantor/main/hud_fixer_adapter.h"
#include "vantor/main/program_fixer_services.h"
#include "vantor/services/app_log/app_log.h"
#include "vantor/services/automation/automation.h"
#include "vantor/services/automation/automation_input_source.h"
#include "vantor/services/file_open/file_open.h"
#include "vantor/services/hud/hud.h"
#include "vantor/services/key_sounds/embedded_sound_assets.h"
#include "vantor/services/key_sounds/key_sounds.h"
#include "vantor/services/notifications/app_notifications.h"
#include "vantor/services/notifications/elevated_notice.h"
#include "vantor/services/notifications/typo_intro.h"
#include "vantor/settings/app_settings.h"
#include "vantor/settings/prefs_file_guard.h"

namespace vantor {

class DesktopProgram {
public:
    struct Options {
        HostConfig host;
        std::vector<std::string> args;
        // The system's preferred locales, most preferred first (the notices' language when the
        // user set none).
        std::vector<std::string> systemLanguages;
        // Whether administrator-window mode can be used here (the elevated-window notice says so).
        std::function<bool()> adminModeAvailable;
    };

    // Everything below is created and used on `loop`'s thread.
    DesktopProgram(runtime::EventLoop& loop, Options options);
    // The shutdown order: the fixer stops, the host releases a held key, stops listening and
    // carries out queued edits, the desktop connections close, the journal is written.
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // Serves the host's channels over `desktop`, which the program keeps until it ends.
    void connect(std::unique_ptr<PlatformDesktop> desktop);
    // The start-up sequence; the fixer runs when it has finished.
    runtime::Task<void> start();
    // A later start asked for the window (an empty path) or handed over a dictionary file.
    void activate(const std::string& path);
    // The self-test's own typing is overlooked for `ms`.
    void ignoreInjectedFor(std::int64_t ms);
    // Serves app's notices where the desktop can show them; a click on one goes back to app.
    void serveNotifications(NotificationsHandler::ShowFn show);
    void notificationClicked();
    // Serves whether the taskbar is light; `settingsChanged` when the desktop's settings change.
    void serveTaskbarTheme(TaskbarThemeHandler::ReadFn read);
    void settingsChanged(std::u16string_view area);
    // The desktop's session changed (locked, unlocked, switched): modifiers it lost are released.
    void sessionChanged();

    LayoutFixer* fixer() { return fixer_.get(); }
    AppLog& journal() { return journal_; }
    // For the screens, which the entry builds once start() has finished.
    AppSettings& settings() { return settings_; }
    Automation& automation() { return automation_; }
    AppNotifications& notifications() { return notifications_; }
    KeySounds& keySounds() { return keySounds_; }
    // Dictionary files to import (arguments, later starts), and app's end of the channels.
    FileOpen& fileOpen() { return fileOpen_; }
    runtime::Messenger& appMessenger() { return link_.app(); }
    // For host channels a platform serves beside the shared ones.
    runtime::Messenger& hostMessenger() { return link_.host(); }
    // Shows the window when a later start asks for it; until set, such a request only logs.
    void setRevealWindow(std::function<void(const std::string& reason)> reveal) {
        revealWindow_ = std::move(reveal);
    }

private:
    runtime::EventLoop& loop_;
    Options options_;
    std::optional<PrefsFileRepair> repair_;
    AppLog journal_;
    runtime::LocalMessengerLink link_;

    // Host side.
    std::unique_ptr<PlatformDesktop> desktop_;
    std::unique_ptr<HostChannels> host_;
    std::unique_ptr<FileOpenHandler> fileOpenHost_;
    std::unique_ptr<NotificationsHandler> notificationsHost_;
    std::unique_ptr<TaskbarThemeHandler> taskbarThemeHost_;
    std::unique_ptr<Tessel> spellPlugin_;

    // App side.
    AppSettings settings_;
    Automation automation_{link_.app()};
    KeyEventStream keyEvents_{link_.app()};
    AutomationInputSource inputSourcePort_{automation_};
    KeyboardInputSource inputSource_;
    AppSpellCheckService spell_{link_.app()};
    SystemSpellBackend spellBackend_{spell_};
    FileOpen fileOpen_{link_.app()};
    Hud hud_;
    HudFixerAdapter fixerHud_{hud_};
    EmbeddedSoundAssets soundAssets_;
    KeySounds keySounds_{loop_, automation_, settings_, soundAssets_};
    AppNotifications notifications_{link_.app(), settings_};
    TypoIntro typoIntro_;
    ElevatedNotice elevatedNotice_;
    ProgramFixerServices fixerServices_{typoIntro_, elevatedNotice_};
    std::unique_ptr<LayoutFixer> fixer_;
    std::function<void(const std::string&)> revealWindow_;
};

}  // namespace vantor
